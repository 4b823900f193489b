#pragma once
// The finger-chart editor: whether the game window shows its keyboard guide, the
// colour of every key (the finger that types it) and of the legend swatches, the
// hand boundary of each keyboard row, and the free legend captions and message of a
// chart the player may also use elsewhere. OK rewrites keyhairetu.ini; the game
// window's guide shows the chart the next time it opens. A full-size window over
// the title window, which it locks while open.
//
//   auto* w = new frmkeygaido(context, title);       // title: the window it locks
//   connect(w, &FramedWindow::saved, ...);   // after OK wrote the file
//   w->show();
#include "core/common/settings.h"
#include "ui/common/framedwindow.h"

#include <QLine>
#include <QList>
#include <QMap>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace n7v {

class FillLabel;

class frmkeygaido : public FramedWindow {
    Q_OBJECT
public:
    frmkeygaido(WindowContext& context, QWidget* title);

    // The clickable key and legend labels by slot of keyhairetu.ini.
    QMap<int, FillLabel*> lblkey;
    std::array<QPushButton*, handRowCount + 1> cmdl{};  // rows 1 to 5
    std::array<QPushButton*, handRowCount + 1> cmdr{};
    QRadioButton* opkeygaido1;
    QRadioButton* opkeygaido0;
    QLineEdit* txt1;
    QLineEdit* txt2;
    QLineEdit* txt3;
    QLineEdit* txt4;
    QLineEdit* txt5;
    QLineEdit* txtmessage;
    QPushButton* cmddesire;
    QPushButton* cmdreturn;

    // The nine lines of the hand boundary in twips: the verticals of rows 1 to 5,
    // then the connectors between rows 1-2, 2-3, 3-4 and 4-5.
    QList<QLine> linekey() const;

    void Form_Load();
    void opkeygaido1_Click();
    void opkeygaido0_Click();
    void lblkey_Click(int index);
    void cmdl_Click(int index);
    void cmdr_Click(int index);
    void cmddesire_Click();
    void paintkeys();

private:
    void buildcontrols();
    void buildkeys();
    void buildlegend();
    void buildboundarybuttons();
    void addkey(int slot, const QString& caption, int left, int top, int width = 375, int height = 375);
    std::array<QLineEdit*, gaidoTextCount + 1> captionboxes() const;

    KeyhairetuSettings chart_;
    QWidget* boundaryview_ = nullptr;
};

}  // namespace n7v
