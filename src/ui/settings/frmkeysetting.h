#pragma once
// The romaji spelling window: for each of 18 kana groups, the spelling the game
// window shows first. It reads keyview.ini when it opens, keeps the 40 flags while
// the player clicks, and rewrites the file on OK; Cancel and the close box write
// nothing. The title window is locked while it is open.
#include "ui/common/framedwindow.h"
#include "ui/settings/keyviewoptions.h"

#include <QList>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace n7v {

class frmkeysetting : public FramedWindow {
    Q_OBJECT
public:
    // `parent`: the title window, locked while this window is open.
    frmkeysetting(WindowContext& context, QWidget* parent);

    QLabel* Label1;
    QList<QGroupBox*> frames;  // in the order of keyviewgroups()
    QRadioButton *opka, *opca, *opsi, *opshi, *opci, *opse, *opce, *opti, *opchi, *optu, *optsu, *opfu, *ophu, *opn,
        *opnn, *opnnxn, *opxn, *opji, *opzi, *opsha, *opsya, *opja, *opzya, *opjya, *optya, *opcya, *opcha, *opfa,
        *opfwa, *opwi, *opwhi, *opqa, *opqwa, *opkwa, *opqi, *opqwi, *opxa, *opla, *optt, *opxtu, *opltu;
    QList<QLabel*> notes;
    QPushButton* cmddesire;
    QPushButton* cmdreturn;

    // The flags as read and as changed by clicks (flag k is element k - 1).
    KeyviewFlags keyviewflags{};

    void Form_Load();
    // The click of option button `option` (an index into keyviewoptions()).
    void op_Click(int option);
    void cmddesire_Click();

    // The option buttons in the order of keyviewoptions().
    QList<QRadioButton*> optionbuttons() const { return optionbuttons_; }

private:
    void buildframes();
    QList<QRadioButton*> optionbuttons_;
};

}  // namespace n7v
