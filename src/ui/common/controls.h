#pragma once
// Placing controls by the twips of a window's layout, and the VB-like defaults
// windows expect of them: Enter presses the focused button (autoDefault), labels
// are transparent and size to their text unless given a size.
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringView>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace n7v {

// Standard button size of the layouts, in twips.
constexpr int buttonWidthTwips = 1815;
constexpr int buttonHeightTwips = 375;

void placetwips(QWidget& control, double left, double top, double width, double height);
void movetwips(QWidget& control, double left, double top);

QPushButton* makebutton(QWidget* parent, const QString& caption, double left, double top,
    double width = buttonWidthTwips, double height = buttonHeightTwips);
// The button of that object name among `buttons`; nullptr when none has it.
QPushButton* buttonnamed(const QList<QPushButton*>& buttons, QStringView name);
// A label at (left, top); sized to its text when width and height are 0.
QLabel* makelabel(QWidget* parent, const QString& text, double left, double top, double width = 0, double height = 0);
// `font`, or a smaller size of it (down to 6 pixels) where `fits` says the text
// does not fit in it.
QFont shrunktofit(QFont font, const std::function<bool(const QFont&)>& fits);
// Shrinks a button's type where its width cannot hold its caption.
void fitbuttoncaption(QPushButton& button);
// A label that holds a value for other windows and is never shown.
QLabel* makehiddenlabel(QWidget* parent, const QString& name);
// Where a label draws its text: its contents less its margin and less its indent, which
// for a framed label without an indent of its own is half an "x" on the aligned side.
QRect labeltextroom(const QLabel& label);
// Sets a label's text; where the label's box cannot hold the text in the type the
// label was designed with (on one line, or wrapped where the label wraps), the
// type shrinks until it does, so a figure or caption is never cut.
void setfittedtext(QLabel& label, const QString& text);

}  // namespace n7v
