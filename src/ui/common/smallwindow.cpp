#include "ui/common/smallwindow.h"

#include "platform/twips.h"
#include "ui/common/frametable.h"
#include "ui/common/windowframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace n7v {

SmallWindow::SmallWindow(QStringView name, QWidget* parent, int widthTwips, int heightTwips)
    : QWidget(dialogowner(),
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
    , lockedParent_(parent)
{
    setObjectName(name.toString());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pxSize(widthTwips, heightTwips));
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    imghaikei = new QLabel(this);
    imghaikei->lower();
    lblwriteerror = new QLabel(this);
    lblwriteerror->setStyleSheet(QStringLiteral("color: #c00000"));
    lblwriteerror->setWordWrap(true);
    lblwriteerror->hide();
    applyframe(*this, parent, name);
    applyhaikei(*this, *imghaikei);
}

void SmallWindow::Form_Unload()
{
    if (lockedParent_) unlockparent(*lockedParent_);
}

void SmallWindow::setcancelbutton(QPushButton* button)
{
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, button, &QPushButton::click);
}

void SmallWindow::showwriteerror(const QString& error)
{
    lblwriteerror->setText(QStringLiteral("設定を保存できませんでした。") + error);
    lblwriteerror->setGeometry(8, height() - 44, width() / 2, 40);
    lblwriteerror->show();
    lblwriteerror->raise();
}

void SmallWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

// A focused button that is not a dialog's default passes Enter on: it presses the button.
void SmallWindow::keyPressEvent(QKeyEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && button && isAncestorOf(button)) return button->click();
    QWidget::keyPressEvent(event);
}

}  // namespace n7v
