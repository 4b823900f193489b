#pragma once
// Dialogs that answer from a script instead of showing anything. Constructing one
// installs it as the program's dialogs; destroying it puts Qt's dialogs back, so a
// fixture member covers a whole test.
//
//   ScriptedDialogs dialogs;
//   dialogs.colours << 255;                  // the next colour dialog chooses red
//   dialogs.fonts << std::nullopt;           // the next font dialog is cancelled
//   window.cmdbackcolor->click();
//   EXPECT_EQ(dialogs.log, QStringList{"colour 8404992"});
//
// Answers are taken in order; a dialog whose list is empty is cancelled. The open
// file dialog answers with the path given, or on Cancel with the path it was shown.
#include "platform/dialogs.h"

#include <QList>
#include <QStringList>

namespace n7v {

struct ScriptedDialogs final : Dialogs {
    ScriptedDialogs() { setappdialogs(this); }
    ~ScriptedDialogs() override { setappdialogs(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    QString openfile(QWidget*, const QString& filter, const QString& fileName) override
    {
        log << QStringLiteral("open %1 %2").arg(fileName, filter);
        return take(files).value_or(fileName);
    }
    std::optional<qint64> choosecolour(QWidget*, qint64 current) override
    {
        log << QStringLiteral("colour %1").arg(current);
        return take(colours);
    }
    std::optional<QString> choosefont(QWidget*, const QString& current) override
    {
        log << QStringLiteral("font %1").arg(current);
        return take(fonts);
    }

    QList<std::optional<QString>> files;
    QList<std::optional<qint64>> colours;
    QList<std::optional<QString>> fonts;
    // One line per dialog shown: "open <path shown> <filter>", "colour <shown>", "font <shown>".
    QStringList log;

private:
    template <typename T> static std::optional<T> take(QList<std::optional<T>>& answers)
    {
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};

}  // namespace n7v
