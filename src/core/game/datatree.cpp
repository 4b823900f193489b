#include "core/game/datatree.h"

#include "core/common/codepage.h"
#include "core/common/fileops.h"
#include "core/common/modetable.h"
#include "core/common/settingsfiles.h"
#include "core/game/recordtransaction.h"
#include "core/game/resetstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <future>
#include <optional>
#include <vector>

static void initfreshdataresources() { Q_INIT_RESOURCE(freshdata); }

namespace n7v {

namespace {

const QString buildingSuffix = QStringLiteral(".building");

class TreeBuilder {
public:
    DataTreeReport report;

    void folder(const QString& path)
    {
        if (QFileInfo(path).isDir()) return;
        QString error;
        if (makefolders(path, &error))
            report.created << path;
        else
            failed(error);  // it names the folder
    }

    // Written whole under a temporary name and renamed into place, so a kill
    // leaves no file or the whole one; an existing file is never touched. The
    // bytes are made only for a missing file: every start passes here.
    void file(const QString& path, const std::function<QByteArray()>& bytes)
    {
        file(path, [&](QString* error) { return writefilereplacing(path, bytes(), error); });
    }

    // The same for a file `write` writes (a settings file with its defaults).
    void file(const QString& path, const std::function<bool(QString*)>& write)
    {
        if (QFileInfo::exists(path)) return;
        QString error;
        if (write(&error))
            report.created << path;
        else
            failed(error);  // it names the file
    }

    void failed(const QString& path, const QString& error) { failed(path + QStringLiteral(": ") + error); }
    void failed(const QString& problem) { report.problems << problem; }
};

QByteArray resource(const QString& name)
{
    QFile file(QStringLiteral(":/freshdata/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sample word file is kept as UTF-8 text; on disk it is code page 932 with CR LF.
QByteArray samplewordfile()
{
    QString text = QString::fromUtf8(resource(QStringLiteral("jisakusample.txt")));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    return encodecp932(text);
}

void createsettings(TreeBuilder& tree)
{
    tree.folder(settingsPath::folder);
    foreachsettingsfile(
        [&tree](const auto& file) { tree.file(file.path, [&file](QString* e) { return file.write({}, e); }); });
}

// The mode folder without its trailing slash, as rename() wants it.
QString bare(const QString& folder) { return folder.chopped(1); }

// A mode folder in the empty state of a reset mode, built under a temporary
// name beside its place and renamed into place whole: a kill leaves no folder
// or the whole one, never a folder that later reads as damaged. Its files and
// folders are flushed to the disk before the rename, as a save flushes its
// temporaries, so that a power cut cannot leave the renamed folder holding
// empty or cut files.
void buildmodefolder(TreeBuilder& tree, const QString& folder)
{
    const QString building = bare(folder) + buildingSuffix + u'/';
    removetree(bare(building));
    QString error;  // it names the folder or file of the mode that failed
    for (const QString& rankFolder : rankFolders)
        if (!makefolders(building + rankFolder, &error)) return tree.failed(error);
    for (const ResetFile& file : resetstatefiles())
        if (!writedurably(building + file.name, file.bytes, &error)) return tree.failed(error);
    for (const QString& rankFolder : rankFolders)
        if (!syncfolder(building + rankFolder)) return tree.failed(folder, fileerrortext(errno));
    if (!syncfolder(building) || !renamereplacing(bare(building), bare(folder)))
        return tree.failed(folder, fileerrortext(errno));
    syncfolder(QFileInfo(bare(folder)).path());
    tree.report.created << folder;
}

// Whether a record file is missing or shorter than its empty state: without
// one, the folder is no start cut short, whatever its files hold. Told from the
// sizes alone, since every start looks at every mode folder.
bool somerecordfilemissingorshort(const QString& folder)
{
    return std::ranges::any_of(resetstatefiles(), [&folder](const ResetFile& file) {
        const QFileInfo present(folder + file.name);
        return !present.exists() || present.size() < file.bytes.size();
    });
}

// What a fresh start cut short may have left: record files that are each
// missing or a beginning of their empty state, and no save under way. A folder
// holding anything else holds real records.
bool onlyanunfinishedfreshstart(const QString& folder)
{
    if (recordsawaitrecovery(folder) || !somerecordfilemissingorshort(folder)) return false;
    bool unfinished = false;
    for (const ResetFile& file : resetstatefiles()) {
        const QString present = folder + file.name;
        if (!QFile::exists(present)) {
            unfinished = true;
            continue;
        }
        const std::optional<QByteArray> bytes = readregularfile(present, file.bytes.size());
        if (!bytes || !file.bytes.startsWith(*bytes)) return false;
        unfinished = unfinished || bytes->size() < file.bytes.size();
    }
    return unfinished;
}

// Completes a mode folder that exists; a missing one is built whole by buildmodefolder().
void completemodefolder(TreeBuilder& tree, const QString& folder)
{
    for (const QString& rankFolder : rankFolders) tree.folder(folder + rankFolder);
    if (!onlyanunfinishedfreshstart(folder)) return;
    // Completed as one change, like a deletion of the mode's records.
    QString error;
    if (resetrecordset(folder, &error))
        tree.report.created << folder;
    else
        tree.failed(folder, error);
}

// A save killed before its rename leaves its temporary (ours end in ".saving";
// those of earlier versions end in six random letters and digits, as in
// "haikei.ini.jEUWGa"), and a first start killed before a mode folder was in
// place leaves the folder it was building.
void removestaletemporaries()
{
    static const QRegularExpression earlierTemporary(
        QStringLiteral("^[a-z]+\\.ini\\.(?=.*[A-Z])(?=.*[a-z])[A-Za-z0-9]{6}$"));
    for (const QString& folder : {settingsPath::folder, QStringLiteral("data/data/")}) {
        QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (isreplacingtemporary(name) || earlierTemporary.match(name).hasMatch()) dir.remove(name);
    }
    // A link among them is unlinked: what it points at is not ours.
    QDir data(QStringLiteral("data"));
    for (const QString& name : data.entryList({u'*' + buildingSuffix}, QDir::Dirs | QDir::NoDotAndDotDot))
        removetree(data.filePath(name));
}

void createdatafiles(TreeBuilder& tree)
{
    tree.folder(QStringLiteral("data/data/"));
    tree.file(dataFilePath::titlePicture, [] { return resource(QStringLiteral("title.gif")); });
    tree.file(dataFilePath::endingTune, [] { return resource(QStringLiteral("gekkou.mid")); });
    tree.file(sampleWordFilePath, samplewordfile);
}

// A piece whose folder is missing writes and flushes, beside the other pieces; one whose
// folder exists is only looked over, in turn, as at every start after the first.
std::launch launchfor(const QString& folder)
{
    return QFileInfo::exists(bare(folder)) ? std::launch::deferred : std::launch::async;
}

// One piece of the tree, built with a report of its own, on a thread of its own when `how` says so.
std::future<DataTreeReport> piece(std::launch how, std::function<void(TreeBuilder&)> build)
{
    return std::async(how, [build = std::move(build)] {
        TreeBuilder tree;
        build(tree);
        return tree.report;
    });
}

}  // namespace

QString DataTreeReport::summary() const
{
    if (problems.isEmpty()) return QString();
    QString text = QStringLiteral("data フォルダの一部を作成できませんでした。\n") + problems.first();
    if (problems.size() > 1) text += QStringLiteral("\nほかに %1 件の問題があります。").arg(problems.size() - 1);
    return text;
}

DataTreeReport createmissingdatatree()
{
    initfreshdataresources();
    removestaletemporaries();
    // Each piece waits for the disk many times, one flush after another; built side by
    // side, their flushes share the disk's commits, so that a first start waits about as
    // long as for one mode folder. Folders that exist are looked over in turn. The
    // report keeps the order below whatever order the pieces end in.
    std::vector<std::future<DataTreeReport>> pieces;
    pieces.push_back(piece(launchfor(settingsPath::folder), createsettings));
    for (const mode& m : modetable()) {
        const auto build = QFileInfo::exists(bare(m.folder)) ? completemodefolder : buildmodefolder;
        pieces.push_back(
            piece(launchfor(m.folder), [build, folder = m.folder](TreeBuilder& tree) { build(tree, folder); }));
    }
    pieces.push_back(piece(launchfor(QStringLiteral("data/data/")), createdatafiles));
    DataTreeReport report;
    for (auto& built : pieces) {
        const DataTreeReport own = built.get();
        report.created << own.created;
        report.problems << own.problems;
    }
    return report;
}

}  // namespace n7v
