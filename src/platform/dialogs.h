#pragma once
// The three modal dialogs the settings windows use: open a file, choose a colour,
// choose a font. Windows reach them through appdialogs(), so a test installs a
// scripted stand-in (tests/platform/scripteddialogs.h) and never sees a real dialog.
//
//   // Open file: the box keeps its text on Cancel and the handler carries on.
//   txthaikeiimage->setText(appdialogs().openfile(this, pictureFilter, txthaikeiimage->text()));
//   // Colour and font: nothing to do on Cancel.
//   if (const auto colour = appdialogs().choosecolour(this, backcolor)) ...
//   if (const auto family = appdialogs().choosefont(this, fontenglish)) ...
//
// Filters are written in the "text|pattern|text|pattern|" form the settings windows
// name them in, patterns of one entry separated by ";" ("*.bmp;*.dib").
// Colours are numbers: blue x 65536 + green x 256 + red.
#include <QString>
#include <QtGlobal>

#include <optional>

class QWidget;

namespace n7v {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The path the path box should show afterwards: the full path of the chosen file,
    // or `fileName` unchanged on Cancel. The current directory is the same afterwards.
    virtual QString openfile(QWidget* parent, const QString& filter, const QString& fileName) = 0;
    // The chosen colour, or nothing on Cancel. `current` is shown first.
    virtual std::optional<qint64> choosecolour(QWidget* parent, qint64 current) = 0;
    // The chosen font's family name (size and style are not asked for), or nothing on
    // Cancel. `current` is shown first.
    virtual std::optional<QString> choosefont(QWidget* parent, const QString& current) = 0;
};

// Qt's own file, colour and font dialogs.
class QtDialogs final : public Dialogs {
public:
    QString openfile(QWidget* parent, const QString& filter, const QString& fileName) override;
    std::optional<qint64> choosecolour(QWidget* parent, qint64 current) override;
    std::optional<QString> choosefont(QWidget* parent, const QString& current) override;
};

// A "text|pattern|..." filter in Qt's "text (patterns);;..." syntax. Each pattern is
// spelled so that it matches whatever the case of the file name ("*.jpg" also finds
// "PHOTO.JPG"); the dialog hides the spelled-out patterns and shows the texts.
QString qtfilefilter(const QString& filter);

// The dialogs the program uses unless a test installs others.
Dialogs& appdialogs();
void setappdialogs(Dialogs* dialogs);  // nullptr restores Qt's dialogs

}  // namespace n7v
