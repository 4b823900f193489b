#include "ui/common/framedwindow.h"

#include "core/common/recordfile.h"
#include "ui/common/fontsubstitutions.h"
#include "ui/common/windowframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace n7v {

FramedWindow::FramedWindow(WindowContext& context, const NamedFrame& frame, QWidget* parent, QWidget* owner,
    Qt::WindowFlags flags, Background background)
    : QWidget(owner, flags)
    , context_(context)
    , lockedParent_(parent)
{
    setObjectName(frame.name);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(windowsfont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    imghaikei = new QLabel(this);
    imghaikei->lower();
    lblwriteerror = new QLabel(this);
    // A light box of its own, readable on any play background.
    lblwriteerror->setStyleSheet(
        QStringLiteral("color: #a00000; background: #fffbe6; border: 1px solid #a00000; padding: 2px"));
    lblwriteerror->setWordWrap(true);
    lblwriteerror->hide();
    applyframe(context_, *this, parent, frame.row);
    if (background == standardBackground) applyhaikei(*this, *imghaikei);
}

void FramedWindow::Form_Unload()
{
    if (lockedParent_) unlockparent(*lockedParent_, *this);
}

void FramedWindow::setcancelbutton(QPushButton* button)
{
    // Only this window's own keys: not those of the frame or of a window beside it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, button, &QPushButton::click);
}

void FramedWindow::cancel()
{
    Form_Unload();
    close();
}

void FramedWindow::setfirstfocus(QWidget* control)
{
    firstfocus_ = control;
    control->setFocus();
}

void FramedWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A full-size window shows inside the frame, whose focus may still lie elsewhere.
    if (firstfocus_) firstfocus_->setFocus(Qt::OtherFocusReason);
}

void FramedWindow::showwriteerror(const QString& error)
{
    showmessage(QStringLiteral("設定を保存できませんでした。") + error);
}

void FramedWindow::showreadproblem(const QString& path, int problems)
{
    if (problems == 0) return;
    const QString what = (problems & RecordReader::missingFile) ? QStringLiteral("が見つからないため")
                                                                : QStringLiteral("が壊れているため");
    showmessage(path + what + QStringLiteral("、初期設定を表示しています。決定で保存し直します。"));
}

void FramedWindow::showmessage(const QString& text)
{
    lblwriteerror->setText(text);
    // As tall as the text needs (a long file path wraps), with two pixels more so that the
    // last line's descent stays clear of the border, from the bottom edge up.
    const int boxWidth = width() / 2;
    const int boxHeight = std::min(lblwriteerror->heightForWidth(boxWidth) + 2, height() / 3);
    lblwriteerror->setGeometry(8, height() - boxHeight - 4, boxWidth, boxHeight);
    lblwriteerror->show();
    lblwriteerror->raise();
}

void FramedWindow::hidemessage() { lblwriteerror->hide(); }

void FramedWindow::closesaved()
{
    emit saved();
    Form_Unload();
    close();
}

void FramedWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
    if (!closedOnce_) {
        closedOnce_ = true;
        emit closed();
    }
}

// A focused button that is not a dialog's default passes Enter on: it presses the button.
void FramedWindow::keyPressEvent(QKeyEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && button && isAncestorOf(button)) return button->click();
    QWidget::keyPressEvent(event);
}

}  // namespace n7v
