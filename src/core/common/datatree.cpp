/*
 * Creates whatever part of the data tree is missing from built-in defaults: the settings folder
 * and its default files, each mode's folder with its rank folders and first record files, and the
 * data files taken from embedded resources. TreeBuilder skips any path already present and adds
 * each path to either the created list or the problems list of one DataTreeReport. One failure
 * never stops the rest. createMissingDataTree registers the resources first, runs the steps in
 * order and hands back the report, which summary turns into one message for the window.
 */
#include "core/common/datatree.h"

#include "core/common/codepage.h"
#include "core/common/modetable.h"
#include "core/common/passwords.h"
#include "core/common/resetstate.h"
#include "core/common/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped here at file scope.
static void initFreshDataResources() { Q_INIT_RESOURCE(freshdata); }

namespace n7v {

namespace {

// Every method returns early when its path is already present, so running the build again reports
// only what it made this time.
class TreeBuilder {
public:
    DataTreeReport report;

    void folder(const QString& path)
    {
        // An existing folder is neither touched nor reported; a file standing where the folder
        // belongs makes mkpath fail and is reported as a problem.
        if (QFileInfo(path).isDir()) return;
        if (QDir().mkpath(path))
            report.created << path;
        else
            report.problems << path + QStringLiteral(": the folder could not be created");
    }

    // Opened as new only, so an existing file is never touched; a file that
    // could not be written whole is removed again rather than left half-written.
    void file(const QString& path, const QByteArray& bytes)
    {
        if (QFileInfo::exists(path)) return;
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            report.problems << path + QStringLiteral(": ") + out.errorString();
            return;
        }
        const bool written = out.write(bytes) == bytes.size() && out.flush();
        out.close();
        if (written) {
            report.created << path;
        } else {
            report.problems << path + QStringLiteral(": ") + out.errorString();
            out.remove();
        }
    }

    // writeDefaults is called only when nothing is at `path`, and fills in the error text through
    // its pointer when it fails.
    void settingsFile(const QString& path, const std::function<bool(QString*)>& writeDefaults)
    {
        if (QFileInfo::exists(path)) return;
        QString error;
        if (writeDefaults(&error))
            report.created << path;
        else
            report.problems << path + QStringLiteral(": ") + error;
    }
};

// A resource that cannot be opened gives empty bytes, which file() then writes out and reports as
// an empty created file.
QByteArray resource(const QString& name)
{
    QFile file(QStringLiteral(":/freshdata/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sample word file is kept as UTF-8 text; on disk it is code page 932 with CR LF.
QByteArray sampleWordFile()
{
    QString text = QString::fromUtf8(resource(QStringLiteral("jisakusample.txt")));
    // CR LF becomes LF first, so a line already ending in CR LF does not become CR CR LF:
    // "a\r\nb\n" becomes "a\nb\n" and then "a\r\nb\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    return encodeCp932(text);
}

void createSettings(TreeBuilder& tree)
{
    tree.folder(settingsPath::folder);
    tree.settingsFile(settingsPath::romakana, [](QString* e) { return writeRomakana({}, e); });
    tree.settingsFile(settingsPath::timesetting, [](QString* e) { return writeTimeSetting({}, e); });
    tree.settingsFile(settingsPath::mini, [](QString* e) { return writeMini({}, e); });
    tree.settingsFile(settingsPath::keyview, [](QString* e) { return writeKeyview({}, e); });
    tree.settingsFile(settingsPath::windowsiti, [](QString* e) { return writeWindowsiti({}, e); });
    tree.settingsFile(settingsPath::haikei, [](QString* e) { return writeHaikei({}, e); });
    tree.settingsFile(settingsPath::jisakusetting, [](QString* e) { return writeJisakuSetting({}, e); });
    tree.settingsFile(settingsPath::keyhairetu, [](QString* e) { return writeKeyhairetu({}, e); });
    tree.settingsFile(settingsPath::animesetting, [](QString* e) { return writeAnimeSetting({}, e); });
    tree.settingsFile(passwordIniPath, [](QString* e) { return writePasswordIni({}, e); });
}

bool holdsAnyRecordFile(const QString& folder)
{
    for (const ResetFile& file : resetStateFiles())
        if (QFileInfo::exists(folder + file.name)) return true;
    return false;
}

void createModeFolder(TreeBuilder& tree, const QString& folder)
{
    // Checked before any folder is made. A mode folder holding even one record file still gets its
    // missing rank folders, but no fresh record files beside the old ones.
    const bool untouched = !holdsAnyRecordFile(folder);
    tree.folder(folder);
    for (const QString& rankFolder : rankFolders) tree.folder(folder + rankFolder);
    if (!untouched) return;
    for (const ResetFile& file : resetStateFiles()) tree.file(folder + file.name, file.bytes);
}

void createDataFiles(TreeBuilder& tree)
{
    tree.folder(QStringLiteral("data/data/"));
    tree.file(dataFilePath::titlePicture, resource(QStringLiteral("title.gif")));
    tree.file(dataFilePath::endingTune, resource(QStringLiteral("gekkou.mid")));
    tree.file(sampleWordFilePath, sampleWordFile());
}

}  // namespace

// Empty when nothing failed; otherwise the first problem, and for three problems the added line
// says 2 more.
QString DataTreeReport::summary() const
{
    if (problems.isEmpty()) return QString();
    QString text = QStringLiteral("data フォルダの一部を作成できませんでした。\n") + problems.first();
    if (problems.size() > 1) text += QStringLiteral("\nほかに %1 件の問題があります。").arg(problems.size() - 1);
    return text;
}

DataTreeReport createMissingDataTree()
{
    // Must come before any resource() call, which reads from the registered resources.
    initFreshDataResources();
    TreeBuilder tree;
    createSettings(tree);
    for (const mode& m : modetable()) createModeFolder(tree, m.folder);
    createDataFiles(tree);
    return tree.report;
}

}  // namespace n7v
