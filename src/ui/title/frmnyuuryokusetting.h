#pragma once
// The input method window: romaji or JIS kana input, saved in romakana.ini on OK,
// which also updates the title window's input-method label.
#include "ui/common/smallwindow.h"

#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;

namespace n7v {

class frmnyuuryokusetting : public SmallWindow {
    Q_OBJECT
public:
    frmnyuuryokusetting();

    QLabel* Label1;
    QRadioButton* oproma;
    QLabel* Label2;
    QRadioButton* opkana;
    QLabel* Label3;
    QPushButton* cmddesire;
    QPushButton* cmdreturn;

    // The value read at opening, changed by the options, written by OK.
    QString nyuuryoku;

    void Form_Load();
    void oproma_Click();
    void opkana_Click();
    void cmddesire_Click();
    void cmdreturn_Click();
};

}  // namespace n7v
