#pragma once
// The input method window: romaji or JIS kana input, saved in romakana.ini on OK and
// reported to the owner (`saved`), which shows it in its own label.
#include "core/common/inputmethod.h"
#include "core/common/settings.h"
#include "ui/common/smallwindow.h"

#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace n7v {

class frmnyuuryokusetting : public SmallWindow {
    Q_OBJECT
public:
    // `title` is the window it locks.
    frmnyuuryokusetting(WindowContext& context, QWidget* title);

    QLabel* Label1;
    QRadioButton* oproma;
    QLabel* Label2;
    QRadioButton* opkana;
    QLabel* Label3;
    QPushButton* cmddesire;
    QPushButton* cmdreturn;

    // The file read at opening, changed by the options, written by OK: a text that
    // names no input method is written back as it was unless an option is clicked.
    RomakanaSettings romakana;

    void Form_Load();
    void oproma_Click();
    void opkana_Click();
    void cmddesire_Click();

signals:
    // OK saved the input method (none: the file keeps a text that names none).
    void inputmethodsaved(std::optional<InputMethod> nyuuryoku);
};

}  // namespace n7v
