#include "ui/records/frmscorederite.h"

#include "core/game/resetstate.h"
#include "ui/common/controls.h"
#include "ui/common/offthread.h"
#include "ui/records/bringtofront.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace n7v {

namespace {
constexpr int widthTwips = 3750;
constexpr int heightTwips = 1530;
}  // namespace

frmscorederite::frmscorederite(WindowContext& context, const ModeChoice& choice, QWidget* ranking)
    : SmallWindow(context, frameof<frmscorederite>(), ranking, widthTwips, heightTwips)
    , folder(choice.lblfolder)
{
    // A plain white window: no play background.
    imghaikei->hide();
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The question's box reaches down to the buttons: a message that the records could
    // not be deleted names a whole path, and its type shrinks until it shows whole there.
    Label1 = makelabel(this, QStringLiteral(u"本当に成績を削除しますか？"), 240, 240, 3270, 660);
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
    if (deleting_) return;
    deleting_ = true;
    cmddesire->setEnabled(false);
    cmdreturn->setEnabled(false);
    setfittedtext(*Label1, QStringLiteral(u"成績を削除しています…"));
    const QString absolute = QDir(folder).absolutePath() + u'/';
    runoffthread<QString>(
        this,
        [absolute] {
            QString error;
            return resetrecordset(absolute, &error) ? QString() : error;
        },
        [this](const QString& error) { resetdone(error); });
}

void frmscorederite::resetdone(const QString& error)
{
    deleting_ = false;
    if (error.isEmpty()) {
        emit deleted();
        Form_Unload();
        close();
        return;
    }
    setfittedtext(*Label1, QStringLiteral(u"成績を削除できませんでした。") + error);
    Label1->setToolTip(error);
    cmddesire->setEnabled(true);
    cmdreturn->setEnabled(true);
}

// Closing while the records are being reset would leave the ranking window unaware of it.
void frmscorederite::closeEvent(QCloseEvent* event)
{
    if (deleting_) return event->ignore();
    SmallWindow::closeEvent(event);
}

void frmscorederite::cmdreturn_Click()
{
    Form_Unload();
    close();
}

}  // namespace n7v
