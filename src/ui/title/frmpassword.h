#pragma once
// The password screen: twelve rows of speed goals; a row whose goals the saved records
// meet shows its password, and a password typed into the box and confirmed with OK
// unlocks its item and is stored in password.ini. Edited records cover the table.
//
// It locks the title window while open and reports through signals, which the title
// connects to update its own buttons:
//
//   auto* window = new frmpassword(context, *title);
//   connect(window, &frmpassword::passwordaccepted, title, &frmtitle::applypassword);
//   connect(window, &frmpassword::passwordsreset, title, &frmtitle::lockpasswordbuttons);
//   window->show();
#include "core/common/passwords.h"
#include "ui/common/framedwindow.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace n7v {

class frmpassword : public FramedWindow {
    Q_OBJECT
public:
    frmpassword(WindowContext& context, QWidget& title);

    QLabel* Label27;
    QLineEdit* txtpassword;
    QPushButton* cmdok;
    QLabel* lblpassok;
    QLabel* Label28;
    QLabel* Label31;
    QLabel* Label29;
    QLabel* Label5;
    QLabel* Label4;
    QLabel* Label15;
    QFrame* Shape1;
    QFrame* Shape2;
    QLabel* Label26;
    QLabel* Label25;
    QLabel* Label34;
    QLabel* lblhatena;
    std::array<QLabel*, passwordCount + 1> lblpassword{};  // elements 1 to 12
    QLabel* lblfusei;
    QPushButton* cmdpassderite;
    QPushButton* cmdending;
    QPushButton* cmdreturn;

    // Item and goal labels of the rows.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label20;
    QLabel* Label21;
    QLabel* Label22;
    QLabel* Label23;
    QLabel* Label24;
    QLabel* Label30;
    QLabel* Label32;
    QLabel* Label33;
    QLabel* Label35;
    QLabel* Label36;
    QLabel* Label37;
    QLabel* Label38;
    QLabel* Label39;

    // The entries held since the load, as password.ini stores them.
    PasswordEntries passentry;

    void Form_Load();
    void lblpassword_Click(int index);
    void cmdok_Click();
    void cmdpassderite_Click();
    void cmdending_Click();

signals:
    // Password `k` was entered and stored: its item is available from now on.
    void passwordaccepted(int k);
    // password.ini was emptied: the items the passwords unlocked are locked again.
    void passwordsreset();

private:
    void buildcontrols();
    void buildtable();
    void showsavefailure(const QString& error);
};

}  // namespace n7v
