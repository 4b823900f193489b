#include "core/game/recordtransaction.h"

#include "core/common/fileops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <future>
#include <mutex>
#include <vector>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

// One change of a folder at a time in this process: a reader that finds a
// journal must not carry it out while the save that wrote it is still at work.
std::recursive_mutex& changelock()
{
    static std::recursive_mutex lock;
    return lock;
}

const QString journalName = u"records.journal"_s;
const QString movedMarkerName = u"records.journal.moved"_s;  // the first half of the renames is done
const QString temporarySuffix = u".writing"_s;
const QString movingSuffix = u".moving"_s;
const QByteArray journalHeader = "n7v record journal 1";

// The temporaries all lie in the mode folder, so that a change interrupted
// before its commit point is cleaned up without listing the rank folders.
QString temporaryname(const QString& relative) { return QString(relative).replace(u'/', u' ') + temporarySuffix; }

QByteArray encodepath(const QString& path) { return QUrl::toPercentEncoding(path); }
QString decodepath(const QByteArray& text) { return QUrl::fromPercentEncoding(text); }

// A journal is a file like any other in the data folder: one naming a path
// outside its mode folder was not written by a save and is not carried out.
bool insidefolder(const QString& relative)
{
    return !relative.isEmpty() && !QDir::isAbsolutePath(relative) && !relative.split(u'/').contains(u".."_s);
}

}  // namespace

// The planned change as the journal holds it; every path is below the mode folder.
struct RecordJournal {
    struct Append {
        QString path;
        qint64 size = 0;  // of the file before the change
        QByteArray bytes;
    };
    struct Pair {
        QString first;
        QString second;
    };
    QList<Append> appends;
    QList<Pair> moves;  // from, to
    QList<Pair> removals;  // folder, pattern
    QList<Pair> rewrites;  // temporary, target

    qint64 steps() const { return appends.size() + 2 * moves.size() + removals.size() + rewrites.size(); }

    QByteArray text() const
    {
        QByteArray out = journalHeader + '\n';
        for (const Append& a : appends)
            out += "append\t" + encodepath(a.path) + '\t' + QByteArray::number(a.size) + '\t' + a.bytes.toBase64()
                + '\n';
        const auto pairs = [&out](const char* kind, const QList<Pair>& list) {
            for (const Pair& p : list) out += kind + ('\t' + encodepath(p.first)) + '\t' + encodepath(p.second) + '\n';
        };
        pairs("move", moves);
        pairs("remove", removals);
        pairs("rewrite", rewrites);
        out += "end\t" + QByteArray::number(steps()) + '\n';
        return out;
    }

    // False for a journal that is not whole: it was then never committed.
    bool parse(const QByteArray& text)
    {
        const QList<QByteArray> lines = text.split('\n');
        if (lines.isEmpty() || lines.first() != journalHeader) return false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> f = lines.at(i).split('\t');
            if (f.first() == "end") return f.size() == 2 && f.at(1) == QByteArray::number(steps());
            if (f.first() == "append" && f.size() == 4) {
                bool ok = false;
                appends.append({decodepath(f.at(1)), f.at(2).toLongLong(&ok), QByteArray::fromBase64(f.at(3))});
                if (!ok || !insidefolder(appends.last().path)) return false;
                continue;
            }
            if (f.size() != 3) return false;
            const Pair pair{decodepath(f.at(1)), decodepath(f.at(2))};
            if (!insidefolder(pair.first) || (f.first() != "remove" && !insidefolder(pair.second))) return false;
            if (f.first() == "move")
                moves.append(pair);
            else if (f.first() == "remove")
                removals.append(pair);
            else if (f.first() == "rewrite")
                rewrites.append(pair);
            else
                return false;
        }
        return false;
    }
};

namespace {

// Carries out a committed journal. Every step can be done again after an
// interruption with the same result: the history is cut back to its old size
// before the row is appended; the renumbering goes through names of their own
// (".moving"), and a marker, made durable once the first half is done, keeps a
// second run from moving a file that already stands at its new name.
class Replay {
public:
    Replay(const QString& folder, const RecordJournal& journal, const std::function<void(qint64, qint64)>& progress)
        : folder_(folder)
        , journal_(journal)
        , progress_(progress)
    {
    }

    bool run(QString* error)
    {
        for (const RecordJournal::Append& a : journal_.appends) {
            if (!appenddurablyat(folder_ + a.path, a.size, a.bytes, error)) return false;
            step();
        }
        const QString marker = folder_ + movedMarkerName;
        if (!QFile::exists(marker)) {
            if (!moveall(firsthalf, error)) return false;
            for (const RecordJournal::Pair& r : journal_.removals) {
                if (!removematching(folder_ + r.first, r.second)) return failed(error, r.first);
                touched_.insert(folder_ + r.first);
                step();
            }
            if (!synctouched() || !writedurably(marker, QByteArray(), error) || !syncfolder(folder_))
                return failed(error, movedMarkerName);
        } else {
            done_ += journal_.moves.size() + journal_.removals.size();
        }
        if (!moveall(secondHalf, error)) return false;
        for (const RecordJournal::Pair& r : journal_.rewrites)
            if (!rename(r.first, r.second, error)) return false;
        if (!synctouched()) return failed(error, folder_);
        // The journal goes first: without it the marker means nothing.
        if (!QFile::remove(folder_ + journalName) || !syncfolder(folder_)) return failed(error, journalName);
        QFile::remove(marker);
        return true;
    }

private:
    enum Half { firsthalf, secondHalf };

    // The renames of one half are independent of each other; those of each
    // folder run on a thread of their own, as a folder's renames wait for one another.
    bool moveall(Half half, QString* error)
    {
        QMap<QString, QList<const RecordJournal::Pair*>> byFolder;
        for (const RecordJournal::Pair& m : journal_.moves) byFolder[m.second.section(u'/', 0, -2)].append(&m);
        std::vector<std::future<QString>> moved;
        for (const auto& moves : std::as_const(byFolder)) {
            moved.push_back(std::async(std::launch::async, [this, half, &moves] {
                for (const RecordJournal::Pair* m : moves) {
                    const QString from = half == firsthalf ? m->first : m->second + movingSuffix;
                    const QString to = half == firsthalf ? m->second + movingSuffix : m->second;
                    // A source that is gone was moved by an earlier run.
                    if (!renamereplacing(folder_ + from, folder_ + to) && errno != ENOENT)
                        return folder_ + from + u": "_s + fileerrortext(errno);
                    step();
                }
                return QString();
            }));
        }
        for (const QString& folder : byFolder.keys()) touched_.insert(folder_ + folder);
        QString problem;
        for (auto& done : moved)
            if (const QString p = done.get(); problem.isEmpty()) problem = p;
        if (problem.isEmpty()) return true;
        if (error) *error = problem;
        return false;
    }

    // A source that is gone was moved by an earlier run.
    bool rename(const QString& from, const QString& to, QString* error)
    {
        if (!renamereplacing(folder_ + from, folder_ + to) && errno != ENOENT) return failed(error, from);
        touched_.insert(QFileInfo(folder_ + to).path());
        step();
        return true;
    }

    bool synctouched()
    {
        touched_.insert(folder_);
        bool synced = true;
        for (const QString& dir : std::as_const(touched_)) synced = syncfolder(dir) && synced;
        touched_.clear();
        return synced;
    }

    void step()
    {
        const qint64 done = ++done_;
        if (progress_ && (done % 1024 == 0 || done == journal_.steps())) progress_(done, journal_.steps());
    }

    bool failed(QString* error, const QString& path) const
    {
        if (error && error->isEmpty()) *error = folder_ + path + u": "_s + fileerrortext(errno);
        return false;
    }

    QString folder_;
    const RecordJournal& journal_;
    const std::function<void(qint64, qint64)>& progress_;
    QSet<QString> touched_;
    std::atomic<qint64> done_ = 0;
};

// What an earlier way of saving could leave behind: a record file set aside as
// ".previous" while its replacement was being renamed into place.
void restoresetaside(const QString& folder)
{
    QDir dir(folder);
    for (const QString& name : dir.entryList({u"*.previous"_s}, QDir::Files)) {
        const QString target = name.chopped(QStringLiteral(".previous").size());
        if (dir.exists(target))
            dir.remove(name);
        else
            renamereplacing(folder + name, folder + target);
    }
}

}  // namespace

RecordTransaction::RecordTransaction(QString folder)
    : folder_(std::move(folder))
{
}

void RecordTransaction::rewrite(const QString& path, const QByteArray& bytes) { rewrites_.append({path, bytes}); }

void RecordTransaction::append(const QString& path, const QByteArray& bytes) { appends_.append({path, bytes}); }

void RecordTransaction::move(const QString& from, const QString& to) { moves_.append({from, to}); }

void RecordTransaction::removeall(const QString& folder, const QString& pattern)
{
    removals_.append({folder, pattern});
}

QString RecordTransaction::relative(const QString& path) const
{
    Q_ASSERT(path.startsWith(folder_));
    return path.mid(folder_.size());
}

bool RecordTransaction::commit()
{
    const std::lock_guard lock(changelock());
    error_.clear();
    if (!recoverrecords(folder_, &error_)) return false;
    RecordJournal journal;
    if (!writetemporaries() || !planjournal(journal) || !writejournal(journal)) {
        removetemporaries();
        return false;
    }
    // Past the commit point: a failure from here on is finished by recoverrecords().
    return Replay(folder_, journal, progress_).run(&error_);
}

bool RecordTransaction::writetemporaries()
{
    for (const Content& content : std::as_const(rewrites_))
        if (!writedurably(folder_ + temporaryname(relative(content.path)), content.bytes, &error_)) return false;
    if (syncfolder(folder_)) return true;
    error_ = folder_ + u": "_s + fileerrortext(errno);
    return false;
}

bool RecordTransaction::planjournal(RecordJournal& journal)
{
    for (const Content& content : std::as_const(appends_)) {
        const QFileInfo file(content.path);
        if (!file.isFile()) {
            error_ = content.path + u": "_s + fileerrortext(ENOENT);
            return false;
        }
        journal.appends.append({relative(content.path), file.size(), content.bytes});
    }
    // A rename into a folder that is gone would look like one already done, so
    // every folder is checked before the change is committed.
    const auto parent = [](const QString& path) { return path.left(path.lastIndexOf(u'/') + 1); };
    QSet<QString> folders;
    for (const Move& m : std::as_const(moves_)) folders.insert(parent(m.to));
    for (const Content& content : std::as_const(rewrites_)) folders.insert(parent(content.path));
    for (const QString& folder : std::as_const(folders)) {
        if (!QFileInfo(folder.isEmpty() ? u"."_s : folder).isDir()) {
            error_ = folder + u": "_s + fileerrortext(ENOENT);
            return false;
        }
    }
    for (const Move& m : std::as_const(moves_)) journal.moves.append({relative(m.from), relative(m.to)});
    for (const Move& r : std::as_const(removals_)) journal.removals.append({relative(r.from), r.to});
    for (const Content& content : std::as_const(rewrites_))
        journal.rewrites.append({temporaryname(relative(content.path)), relative(content.path)});
    return true;
}

// The rename of the whole journal into place, flushed with its folder, is the commit point.
bool RecordTransaction::writejournal(const RecordJournal& journal)
{
    const QString written = folder_ + journalName + temporarySuffix;
    QFile::remove(folder_ + movedMarkerName);  // left by a change that had finished
    if (!writedurably(written, journal.text(), &error_)) return false;
    if (!renamereplacing(written, folder_ + journalName) || !syncfolder(folder_)) {
        error_ = folder_ + journalName + u": "_s + fileerrortext(errno);
        QFile::remove(folder_ + journalName);
        return false;
    }
    return true;
}

void RecordTransaction::removetemporaries()
{
    for (const Content& content : std::as_const(rewrites_))
        QFile::remove(folder_ + temporaryname(relative(content.path)));
    QFile::remove(folder_ + journalName + temporarySuffix);
}

bool recordsawaitrecovery(const QString& folder) { return QFileInfo::exists(folder + journalName); }

bool recoverrecords(const QString& folder, QString* error, const std::function<void(qint64, qint64)>& progress)
{
    const std::lock_guard lock(changelock());
    QFile file(folder + journalName);
    if (const FileOpened opened = openregularfile(file); opened != FileOpened::cannotOpen) {
        RecordJournal journal;
        // A journal that is not whole was never renamed into place by a
        // finished write; only a damaged disk leaves one, and then nothing is guessed.
        if (opened == FileOpened::notRegular || !journal.parse(file.readAll())) {
            if (error) *error = u"記録の保存が途中で止まり、その記録「%1」も壊れています。"_s.arg(folder + journalName);
            return false;
        }
        file.close();
        QString detail;
        if (!Replay(folder, journal, progress).run(&detail)) {
            if (error) *error = u"途中で止まった記録の保存を完了できませんでした。（%1）"_s.arg(detail);
            return false;
        }
        return true;
    }
    // Nothing was committed: whatever a change had begun to write is dropped.
    QDir dir(folder);
    for (const QString& name : dir.entryList({u"*"_s + temporarySuffix}, QDir::Files)) dir.remove(name);
    dir.remove(movedMarkerName);
    restoresetaside(folder);
    return true;
}

}  // namespace n7v
