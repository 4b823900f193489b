#include "platform/dialogs.h"

#include "platform/colours.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QStringList>

namespace n7v {

namespace {

Dialogs* installedDialogs = nullptr;

// "*.jpg" as "*.[jJ][pP][gG]": letters match either case, everything else as written.
QString anycase(const QString& pattern)
{
    QString spelled;
    for (const QChar c : pattern) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        spelled += lower == upper ? QString(c) : QStringLiteral("[%1%2]").arg(lower, upper);
    }
    return spelled;
}

}  // namespace

QString qtfilefilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << anycase(pattern.trimmed());
        if (patterns.isEmpty()) continue;
        entries << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return entries.join(QStringLiteral(";;"));
}

QString QtDialogs::openfile(QWidget* parent, const QString& filter, const QString& fileName)
{
    // Every path of the program is relative to the current directory: it is the
    // same after the dialog whatever the dialog does.
    const QString kept = QDir::currentPath();
    QFileDialog dialog(parent);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(qtfilefilter(filter));
    // A relative path names a file below the current directory, where the dialog
    // also starts when the box is empty.
    const QFileInfo current(fileName.isEmpty() ? kept : fileName);
    dialog.setDirectory(fileName.isEmpty() ? kept : current.absolutePath());
    if (!fileName.isEmpty()) dialog.selectFile(current.fileName());
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    QString result = chosen ? dialog.selectedFiles().constFirst() : fileName;
    QDir::setCurrent(kept);
    return result;
}

std::optional<qint64> QtDialogs::choosecolour(QWidget* parent, qint64 current)
{
    const QColor chosen
        = QColorDialog::getColor(colourfromnumber(current), parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid()) return std::nullopt;
    return numberfromcolour(chosen);
}

std::optional<QString> QtDialogs::choosefont(QWidget* parent, const QString& current)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, QFont(current), parent, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok) return std::nullopt;
    return chosen.family();
}

Dialogs& appdialogs()
{
    static QtDialogs qtDialogs;
    return installedDialogs ? *installedDialogs : qtDialogs;
}

void setappdialogs(Dialogs* dialogs) { installedDialogs = dialogs; }

}  // namespace n7v
