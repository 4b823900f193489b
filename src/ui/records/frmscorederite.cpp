#include "ui/records/frmscorederite.h"

#include "core/common/resetstate.h"
#include "ui/common/controls.h"
#include "ui/records/bringtofront.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace n7v {

namespace {
constexpr int widthTwips = 3750;
constexpr int heightTwips = 1530;
}  // namespace

frmscorederite::frmscorederite(WindowContext& context, const ModeChoice& choice, QWidget* ranking)
    : SmallWindow(context, u"frmscorederite", ranking, widthTwips, heightTwips)
    , folder(choice.lblfolder)
{
    // A plain white window: no play background.
    imghaikei->hide();
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    Label1 = makelabel(this, QStringLiteral(u"本当に成績を削除しますか？"), 240, 240, 3270, 600);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Cancel first in the tab order: it holds the focus, so Enter cancels.
    cmdreturn = makebutton(this, QStringLiteral(u"キャンセル(&C)"), 2040, 960, 1335, 375);
    cmddesire = makebutton(this, QStringLiteral(u"決定(&O)"), 360, 960, 1335, 375);
    setTabOrder(cmdreturn, cmddesire);
    connect(cmddesire, &QPushButton::clicked, this, &frmscorederite::cmddesire_Click);
    connect(cmdreturn, &QPushButton::clicked, this, &frmscorederite::cmdreturn_Click);
}

void frmscorederite::Show()
{
    bringtofront(*this, cmdreturn);
    QApplication::beep();
}

void frmscorederite::cmddesire_Click()
{
    QString error;
    if (!resetrecordset(folder, &error)) {
        Label1->setText(QStringLiteral(u"成績を削除できませんでした。") + error);
        Label1->setToolTip(error);
        return;
    }
    emit deleted();
    Form_Unload();
    close();
}

void frmscorederite::cmdreturn_Click()
{
    Form_Unload();
    close();
}

}  // namespace n7v
