#include "core/game/recordtransaction.h"

#include "core/common/fileops.h"
#include "core/common/numbertext.h"
#include "core/game/journalnames.h"
#include "core/game/recordsweeper.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <dirent.h>
#include <fcntl.h>
#include <future>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

const QString journalName = u"records.journal"_s;
const QString tailName = u"records.tail"_s;  // a committed change whose per-rank copies are still to renumber
const QByteArray journalHeader = "n7v record journal 3";
// Journals of the format before, without a checksum, may still be left by a save
// of an earlier version cut short: they are carried out under the same name rules.
const QByteArray previousJournalHeader = "n7v record journal 2";
// A save's journal names some twenty files and holds one history row; a file far
// larger than that was not written by a save.
constexpr qint64 journalSizeLimit = 1 << 20;
// Far beyond any ranking, and small enough that no count of steps overflows.
constexpr qint64 rankLimit = qint64(1) << 40;

std::atomic<void (*)()> stepHook = nullptr;

// Set once the program is ending: what the next start resumes from a journal or a
// tail stops after the step at hand (endrecordwork).
std::atomic<bool> programEnding = false;
const QString leftForNextStart = u"終了するため、記録の整理は次の起動で続けます"_s;

QByteArray encodepath(const QString& path) { return QUrl::toPercentEncoding(path); }
QString decodepath(const QByteArray& text) { return QUrl::fromPercentEncoding(text); }

// "dakenkeyrank" for "dakenkeyrank/dakenkey 3.dat", "" for a file of the mode folder itself.
QString folderof(const QString& relative) { return relative.section(u'/', 0, -2); }

QString absolutefolder(const QString& folder)
{
    return QDir::cleanPath(QFileInfo(folder.isEmpty() ? u"."_s : folder).absoluteFilePath());
}

// A name no folder set aside before has had.
QString asidenamefor(const QString& folder, const QString& rankfolder)
{
    static std::atomic<qint64> made = 0;
    for (;;) {
        QString name = asidename(rankfolder, QDateTime::currentMSecsSinceEpoch(), ++made);
        if (!QFileInfo::exists(folder + name)) return name;
    }
}

// Whether a listed entry is a file itself, not a link, a folder or anything else.
bool isplainfile(DIR* dir, const dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_REG;
    struct stat info { };
    return ::fstatat(::dirfd(dir), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

// The ranks from first to last whose numbered files stem + Str(rank) + ".dat"
// exist, in order, from one listing of their folder: asking for each file of a
// long ranking apart takes a call to the system per rank. `notfile`, when given,
// gets the path of one of them that is not a file of its own (a link, a folder).
std::vector<qint64> rankspresent(const QString& stem, qint64 first, qint64 last, QString* notfile = nullptr)
{
    std::vector<qint64> present;
    const QByteArray prefix = QFile::encodeName(QFileInfo(stem).fileName()) + ' ';
    DIR* dir = ::opendir(QFile::encodeName(QFileInfo(stem).path()).constData());
    if (!dir) return present;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix) || !name.endsWith(".dat")) continue;
        const QByteArrayView digits = name.sliced(prefix.size(), name.size() - prefix.size() - 4);
        qint64 rank = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rank);
        const bool plain = !digits.isEmpty() && digits.front() >= '0' && digits.front() <= '9'
            && (digits.size() == 1 || digits.front() != '0');  // as Str writes it
        if (!plain || error != std::errc() || end != digits.data() + digits.size() || rank < first || rank > last)
            continue;
        present.push_back(rank);
        if (notfile && !isplainfile(dir, *entry)) *notfile = rankedfilename(stem, rank);
    }
    ::closedir(dir);
    std::sort(present.begin(), present.end());
    return present;
}

// A whole number as the journal writes it: digits only, no sign, no blank.
bool journalnumber(const QByteArray& text, qint64& number)
{
    bool ok = false;
    number = text.toLongLong(&ok);
    return ok && number >= 0 && QByteArray::number(number) == text;
}

// ---- who is at work on a folder in this process ----

// A writer holds a folder's journal from before its commit point until the mode
// folder's files hold the new set; while it replaces them (landing) no reader
// reads them. A tailer renumbers the per-rank copies; nothing else touches them
// meanwhile. Readers of the mode folder's files share it with both.
struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    std::thread::id writer;
    std::thread::id tailer;
    bool landing = false;
    bool landingwanted = false;  // a writer waits for the readers to finish: no new one starts
    int readers = 0;

    // Called with the lock held: waits for the readers to finish, then keeps new ones out.
    void beginlanding(std::unique_lock<std::mutex>& guard)
    {
        landingwanted = true;
        changed.wait(guard, [this] { return readers == 0; });
        landingwanted = false;
        landing = true;
    }
    void endlanding()
    {
        landing = false;
        changed.notify_all();
    }
    bool readable() const { return !landing && !landingwanted; }
};

// The changes (and recoveries) at work in this process, so that the program can
// wait for them before it ends.
struct AtWork {
    std::mutex lock;
    std::condition_variable ended;
    int changes = 0;

    static AtWork& instance()
    {
        static AtWork atwork;
        return atwork;
    }
    void begin()
    {
        const std::lock_guard guard(lock);
        ++changes;
    }
    void end()
    {
        const std::lock_guard guard(lock);
        if (--changes == 0) ended.notify_all();
    }
};

Gate& gateof(const QString& folder)
{
    static std::mutex gatesLock;
    static std::map<QString, std::unique_ptr<Gate>> gates;
    const std::lock_guard guard(gatesLock);
    std::unique_ptr<Gate>& gate = gates[absolutefolder(folder)];
    if (!gate) gate = std::make_unique<Gate>();
    return *gate;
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
    struct Shift {
        QString stem;
        qint64 first = 0;
        qint64 last = 0;
        QString placed;  // the temporary that becomes rank `first`
    };
    QList<Append> appends;
    QList<Pair> empties;  // folder, the name it is set aside under
    QList<Pair> rewrites;  // temporary, target
    QList<Shift> shifts;

    qint64 entries() const { return appends.size() + empties.size() + rewrites.size() + shifts.size(); }
    qint64 steps() const
    {
        qint64 steps = appends.size() + empties.size() + rewrites.size();
        for (const Shift& s : shifts) steps += s.last - s.first + 2;
        return steps;
    }
    // A rewrite into a folder whose copies are renumbered lands after the renumbering.
    bool aftershifts(const Pair& rewrite) const
    {
        const QString folder = folderof(rewrite.second);
        for (const Shift& s : shifts)
            if (folderof(s.stem) == folder) return true;
        return false;
    }

    QByteArray text() const
    {
        QByteArray out = journalHeader + '\n';
        for (const Append& a : appends)
            out += "append\t" + encodepath(a.path) + '\t' + QByteArray::number(a.size) + '\t' + a.bytes.toBase64()
                + '\n';
        for (const Pair& e : empties) out += "empty\t" + encodepath(e.first) + '\t' + encodepath(e.second) + '\n';
        for (const Pair& r : rewrites) out += "rewrite\t" + encodepath(r.first) + '\t' + encodepath(r.second) + '\n';
        for (const Shift& s : shifts)
            out += "shift\t" + encodepath(s.stem) + '\t' + QByteArray::number(s.first) + '\t'
                + QByteArray::number(s.last) + '\t' + encodepath(s.placed) + '\n';
        out += "end\t" + QByteArray::number(entries()) + '\t' + checksum(out) + '\n';
        return out;
    }

    // False for a journal that a save did not write whole: one cut short was never
    // committed, and one whose checksum does not match its entries was damaged on
    // the disk, where a changed digit of a rank could overwrite a game's copies.
    // A journal is a header, entries and an end line, each ending with a line feed;
    // anything after the end line was not written by a save.
    bool parse(const QByteArray& text)
    {
        const QList<QByteArray> lines = text.split('\n');
        if (lines.size() < 3 || !lines.last().isEmpty()) return false;
        const bool current = lines.first() == journalHeader;
        if (!current && lines.first() != previousJournalHeader) return false;
        const QByteArray& endline = lines.at(lines.size() - 2);
        const QList<QByteArray> end = endline.split('\t');
        if (end.first() != "end" || end.size() != (current ? 3 : 2)) return false;
        if (current && end.at(2) != checksum(QByteArrayView(text).chopped(endline.size() + 1))) return false;
        for (qsizetype i = 1; i < lines.size() - 2; ++i)
            if (!parseentry(lines.at(i).split('\t'))) return false;
        return end.at(1) == QByteArray::number(entries());
    }

private:
    static QByteArray checksum(QByteArrayView written)
    {
        return QCryptographicHash::hash(written, QCryptographicHash::Sha256).toHex();
    }

    // Each entry names only what a save or a deletion writes (journalnames.h), and
    // no more of it than one writes: the history row once, each folder set aside
    // once, each file rewritten once, each set of copies renumbered once.
    bool parseentry(const QList<QByteArray>& f)
    {
        const QByteArray& kind = f.first();
        if (kind == "append" && f.size() == 4) return parseappend(f);
        if (kind == "shift" && f.size() == 5) return parseshift(f);
        if (f.size() != 3) return false;
        const Pair pair{decodepath(f.at(1)), decodepath(f.at(2))};
        if (kind == "empty" && isasidename(pair.first, pair.second)) {
            if (std::any_of(empties.begin(), empties.end(), [&](const Pair& e) { return e.first == pair.first; }))
                return false;
            empties.append(pair);
            return true;
        }
        if (kind == "rewrite" && isrecordfilename(pair.second) && pair.first == temporaryname(pair.second)) {
            if (std::any_of(rewrites.begin(), rewrites.end(), [&](const Pair& r) { return r.second == pair.second; }))
                return false;
            rewrites.append(pair);
            return true;
        }
        return false;
    }

    bool parseappend(const QList<QByteArray>& f)
    {
        Append a{decodepath(f.at(1)), 0, {}};
        const auto bytes = QByteArray::fromBase64Encoding(f.at(3), QByteArray::AbortOnBase64DecodingErrors);
        if (!appends.isEmpty() || a.path != historyName || !journalnumber(f.at(2), a.size) || !bytes) return false;
        a.bytes = *bytes;
        appends.append(a);
        return true;
    }

    bool parseshift(const QList<QByteArray>& f)
    {
        Shift s{decodepath(f.at(1)), 0, 0, decodepath(f.at(4))};
        if (!isrankfilestem(s.stem) || !journalnumber(f.at(2), s.first) || !journalnumber(f.at(3), s.last)
            || s.first < 1 || s.first > s.last || s.last > rankLimit
            || s.placed != temporaryname(rankedfilename(s.stem, s.first)))
            return false;
        // A second renumbering of the same copies would move each of them twice.
        if (std::any_of(shifts.begin(), shifts.end(), [&](const Shift& other) { return other.stem == s.stem; }))
            return false;
        shifts.append(s);
        return true;
    }
};

namespace {

// Waits for every one of the pending steps; the problem of the first that failed
// (in their order), or an empty text when none did.
QString firstproblem(std::vector<std::future<QString>>& pending)
{
    QString problem;
    for (auto& done : pending)
        if (const QString p = done.get(); problem.isEmpty()) problem = p;
    return problem;
}

// A file to write and flush to the disk.
struct DurableFile {
    QString path;
    QByteArray bytes;
};

// The folder flushed to the disk: an empty text, or why it was not.
QString flushfolder(const QString& folder)
{
    recordstep();
    return syncfolder(folder) ? QString() : fileerror(folder, errno);
}

// Writes every file of `folder` and flushes each to the disk, each on a thread of
// its own, and beside them the folder, once every file has its name there: flushes
// that wait side by side are committed by the disk together, where one after
// another each waits for a commit of its own, and on a busy disk those waits are
// most of a save. True once every file and its name are on the disk; otherwise
// false with the message of the first that failed.
bool writedurablytogether(const std::vector<DurableFile>& files, const QString& folder, QString* error)
{
    std::latch named(std::ptrdiff_t(files.size()));
    std::vector<std::future<QString>> written;
    written.reserve(files.size() + 1);
    for (const DurableFile& file : files) {
        written.push_back(std::async(std::launch::async, [&file, &named] {
            recordstep();
            QString problem;
            const bool durable = writedurably(file.path, file.bytes, &problem, [&named] { named.count_down(); });
            return durable ? QString() : problem;
        }));
    }
    // Started last: had a file's thread failed to start, nothing would wait for its name.
    written.push_back(std::async(std::launch::async, [&folder, &named] {
        named.wait();
        return flushfolder(folder);
    }));
    const QString problem = firstproblem(written);
    if (problem.isEmpty()) return true;
    *error = problem;
    return false;
}

// Flushes every folder and every file to the disk side by side, as above: an
// empty text, or the message of the first that failed.
QString flushtogether(const QSet<QString>& folders, const QStringList& files)
{
    std::vector<std::future<QString>> flushed;
    flushed.reserve(folders.size() + files.size());
    for (const QString& folder : folders)
        flushed.push_back(std::async(std::launch::async, [&folder] { return flushfolder(folder); }));
    for (const QString& file : files) {
        flushed.push_back(std::async(std::launch::async, [&file] {
            recordstep();
            return syncfile(file) ? QString() : fileerror(file, errno);
        }));
    }
    return firstproblem(flushed);
}

// Carries out a committed journal. Every step can be done again after an
// interruption with the same result: the history is cut back to its old size
// before the row is appended; a rename whose source is gone was done; a folder
// whose name to set aside is taken was set aside. The renumbering of a rank
// folder goes from the highest rank down, each copy renamed once onto the name
// its successor left, so that an interrupted run leaves exactly one gap, at the
// copy moved last, and the next run goes on below it; the new game's copy takes
// the lowest name once every move is done.
//
// Once the program is ending (or `stop` is asked), a journal or a tail that a
// change cut short left (`leftover`) stops after the step at hand, and so does any
// renumbering: each stays in place, and the next start goes on from where it
// stopped. A change just committed lands in full: it is short, and its window is
// told the truth.
class Replay {
public:
    Replay(const QString& folder, const RecordJournal& journal, const std::function<void(qint64, qint64)>& progress,
        bool leftover, std::stop_token stop = {})
        : folder_(folder)
        , journal_(journal)
        , progress_(progress)
        , leftover_(leftover)
        , stop_(std::move(stop))
    {
    }

    // The files of the mode folder itself, the folders emptied and every rewrite
    // that does not wait for a renumbering, on the disk; then the journal becomes
    // the tail, or goes.
    bool land(QString* error) { return place(error) && flush(error) && settle(error); }

    // The history rows appended, the folders emptied and the rewrites that land
    // with the mode folder renamed into place, none of it flushed yet: a reader of
    // the mode folder's files then finds the new set, and the journal, still in
    // place, carries it out again after a kill or a power cut. Every step past the
    // commit point is done again after an interruption, so these need no order
    // among them.
    bool place(QString* error)
    {
        if (const QString problem = appendrows(); !problem.isEmpty()) {
            if (error) *error = problem;
            return false;
        }
        return placefiles(error);
    }

    // Puts what place() did on the disk: the folders it touched and the files it
    // appended to, flushed side by side.
    bool flush(QString* error)
    {
        QStringList appended;
        for (const RecordJournal::Append& a : journal_.appends) appended.append(folder_ + a.path);
        return flushtouched(appended, error);
    }

    // With the new set on the disk the journal goes (or becomes the tail), and that
    // is flushed; then the folders set aside are swept.
    bool settle(QString* error)
    {
        recordstep();
        const bool done = journal_.shifts.isEmpty() ? QFile::remove(folder_ + journalName)
                                                    : renamereplacing(folder_ + journalName, folder_ + tailName);
        if (!done) return failed(error, journalName);
        recordstep();
        if (!syncfolder(folder_)) return failed(error, journalName);
        for (const RecordJournal::Pair& e : journal_.empties)
            RecordSweeper::instance().sweep(absolutefolder(folder_ + e.second));
        return true;
    }

    // The renumbering and the rewrites behind it; then the tail goes. `fresh`: the
    // tail has not been started before, so no gap needs looking for.
    bool finishtail(QString* error, bool fresh)
    {
        std::vector<std::future<QString>> shifted;
        for (const RecordJournal::Shift& s : journal_.shifts)
            shifted.push_back(std::async(std::launch::async, [this, &s, fresh] { return shift(s, fresh); }));
        if (const QString problem = firstproblem(shifted); !problem.isEmpty()) {
            if (error) *error = problem;
            return false;
        }
        for (const RecordJournal::Pair& r : journal_.rewrites)
            if (journal_.aftershifts(r) && !rename(r.first, r.second, error)) return false;
        if (!flushtouched({}, error)) return false;
        recordstep();
        if (!QFile::remove(folder_ + tailName)) return failed(error, tailName);
        recordstep();
        if (!syncfolder(folder_)) return failed(error, tailName);
        return true;
    }

private:
    // An empty text, or why appending a row failed.
    QString appendrows()
    {
        for (const RecordJournal::Append& a : journal_.appends) {
            if (leftover_ && stopping()) return leftForNextStart;
            recordstep();
            QString problem;
            if (!appendat(folder_ + a.path, a.size, a.bytes, &problem)) return problem;
            step();
        }
        return QString();
    }

    // The folders emptied and the rewrites that land with the mode folder.
    bool placefiles(QString* error)
    {
        for (const RecordJournal::Pair& e : journal_.empties) {
            if (leftfornextstart(error) || !setaside(e.first, e.second)) return failed(error, e.first);
            step();
        }
        for (const RecordJournal::Pair& r : journal_.rewrites)
            if (!journal_.aftershifts(r) && (leftfornextstart(error) || !rename(r.first, r.second, error)))
                return false;
        return true;
    }

    bool stopping() const { return programEnding || stop_.stop_requested(); }

    // True (with its reason) once the program is ending, for a change cut short.
    bool leftfornextstart(QString* error) const
    {
        if (!leftover_ || !stopping()) return false;
        if (error && error->isEmpty()) *error = leftForNextStart;
        return true;
    }

    bool setaside(const QString& folder, const QString& aside)
    {
        touched_.insert(modefolder());
        if (!QFileInfo::exists(folder_ + aside) && QFileInfo(folder_ + folder).isDir()) {
            recordstep();
            if (!renamereplacing(folder_ + folder, folder_ + aside)) return false;
        }
        if (QFileInfo(folder_ + folder).isDir()) return true;
        recordstep();
        return QDir().mkdir(folder_ + folder);
    }

    // An empty text, or why a move failed.
    QString shift(const RecordJournal::Shift& s, bool fresh)
    {
        const QString placed = folder_ + s.placed;
        const QString target = folder_ + rankedfilename(s.stem, s.first);
        if (!QFileInfo::exists(placed)) return QString();  // placed after every move: done
        qint64 from = s.last;
        if (!fresh) from = std::min(from, firstgap(s) - 1);
        for (qint64 rank = from; rank >= s.first; --rank) {
            if (stopping()) return leftForNextStart;
            const QString source = folder_ + rankedfilename(s.stem, rank);
            recordstep();
            if (!renamereplacing(source, folder_ + rankedfilename(s.stem, rank + 1)) && errno != ENOENT)
                return fileerror(source, errno);
            step();
        }
        recordstep();
        if (!renamereplacing(placed, target) && errno != ENOENT) return fileerror(target, errno);
        step();
        const std::lock_guard guard(touchedLock_);
        touched_.insert(QFileInfo(target).path());
        return QString();
    }

    // The lowest rank of the range whose file is gone (last + 1 when none is).
    qint64 firstgap(const RecordJournal::Shift& s) const
    {
        qint64 gap = s.first;
        for (const qint64 rank : rankspresent(folder_ + s.stem, s.first, s.last)) {
            if (rank != gap) break;
            ++gap;
        }
        return gap;
    }

    // A source that is gone was moved by an earlier run.
    bool rename(const QString& from, const QString& to, QString* error)
    {
        recordstep();
        if (!renamereplacing(folder_ + from, folder_ + to) && errno != ENOENT) return failed(error, from);
        const std::lock_guard guard(touchedLock_);
        touched_.insert(QFileInfo(folder_ + to).path());
        step();
        return true;
    }

    // The mode folder named as a rename into it names its folder, so that it is flushed once.
    QString modefolder() const { return QDir::cleanPath(folder_); }

    // The folders touched since the last flush, and `files`, flushed side by side.
    bool flushtouched(const QStringList& files, QString* error)
    {
        touched_.insert(modefolder());
        const QString problem = flushtogether(touched_, files);
        touched_.clear();
        if (problem.isEmpty()) return true;
        if (error && error->isEmpty()) *error = problem;
        return false;
    }

    void step()
    {
        const qint64 done = ++done_;
        if (progress_ && (done % 1024 == 0 || done == journal_.steps())) progress_(done, journal_.steps());
    }

    bool failed(QString* error, const QString& path) const
    {
        if (error && error->isEmpty()) *error = fileerror(folder_ + path, errno);
        return false;
    }

    QString folder_;
    const RecordJournal& journal_;
    const std::function<void(qint64, qint64)>& progress_;
    bool leftover_;
    std::stop_token stop_;
    std::mutex touchedLock_;
    QSet<QString> touched_;
    std::atomic<qint64> done_ = 0;
};

QString damagedjournal(const QString& path)
{
    return u"記録の保存が途中で止まり、その記録「%1」も壊れています。"_s.arg(path);
}

bool readjournal(const QString& path, RecordJournal& journal, QString* error)
{
    QFile file(path);
    const FileOpened opened = openregularfile(file);
    if (opened == FileOpened::cannotOpen) return false;
    // A journal that is not whole was never renamed into place by a finished
    // write; only a damaged disk leaves one, and then nothing is guessed.
    if (opened == FileOpened::yes && file.size() <= journalSizeLimit && journal.parse(file.read(journalSizeLimit)))
        return true;
    if (error) *error = damagedjournal(path);
    return false;
}

// A history row is appended where the file ended before the change; a run cut
// short may have written part of it, or all of it more than once. Anything else
// past that point was not written by this journal, and cutting the file back
// would remove records.
// What lies past that point is compared a block at a time: it may be anything.
bool appendfits(const QString& path, const RecordJournal::Append& append)
{
    QFile file(path);
    if (openregularfile(file) != FileOpened::yes || file.size() < append.size || !file.seek(append.size)) return false;
    if (append.bytes.isEmpty()) return file.size() == append.size;
    constexpr qint64 blockBytes = qint64(64) * 1024;
    qint64 compared = 0;
    for (QByteArray block; !(block = file.read(blockBytes)).isEmpty();) {
        for (const char c : std::as_const(block))
            if (c != append.bytes[compared++ % append.bytes.size()]) return false;
    }
    return true;
}

bool appendsfit(const QString& folder, const RecordJournal& journal)
{
    for (const RecordJournal::Append& a : journal.appends)
        if (!appendfits(folder + a.path, a)) return false;
    return true;
}

QString unfinished(const QString& detail)
{
    return u"途中で止まった記録の保存を完了できませんでした。（%1）"_s.arg(detail);
}

using Progress = std::function<void(qint64, qint64)>;

// Lands a journal a change cut short left in the folder. True when there is none.
bool landleftover(
    const QString& folder, QString* error, const Progress& progress = {}, const std::stop_token& stop = {})
{
    RecordJournal journal;
    if (!readjournal(folder + journalName, journal, error)) return !QFileInfo::exists(folder + journalName);
    if (!appendsfit(folder, journal)) {
        if (error) *error = damagedjournal(folder + journalName);
        return false;
    }
    QString detail;
    if (Replay(folder, journal, progress, true, stop).land(&detail)) return true;
    if (error) *error = unfinished(detail);
    return false;
}

// The message for a tail left in the folder that cannot be carried out; empty when
// there is none, or it is whole.
QString damagedtail(const QString& folder)
{
    RecordJournal tail;
    QString error;
    readjournal(folder + tailName, tail, &error);
    return error;
}

// Finishes the renumbering a change cut short left in the folder. True when there is none.
bool finishleftovertail(const QString& folder, QString* error, const Progress& progress, const std::stop_token& stop)
{
    RecordJournal journal;
    if (!readjournal(folder + tailName, journal, error)) return !QFileInfo::exists(folder + tailName);
    QString detail;
    if (Replay(folder, journal, progress, true, stop).finishtail(&detail, false)) return true;
    if (error) *error = unfinished(detail);
    return false;
}

// Nothing was committed: whatever a change had begun to write is dropped (but
// for what a tail still has to put in place). What an earlier way of saving could
// leave behind goes too: a record file set aside as ".previous" while its
// replacement was renamed into place is put back, and the marker of its
// renumbering halves is removed.
void dropuncommitted(const QString& folder)
{
    QSet<QString> pending;
    if (RecordJournal tail; readjournal(folder + tailName, tail, nullptr)) {
        for (const RecordJournal::Pair& r : tail.rewrites) pending.insert(r.first);
        for (const RecordJournal::Shift& s : tail.shifts) pending.insert(s.placed);
    } else if (QFileInfo::exists(folder + tailName)) {
        return;  // a damaged tail may still need any of them: its message stands until it is looked at
    }
    QDir dir(folder);
    // A link left under a temporary's name goes too, even one that points nowhere:
    // the temporary is written afresh, never through it.
    for (const QString& name : dir.entryList({u"*"_s + temporarySuffix}, QDir::Files | QDir::System))
        if (!pending.contains(name)) dir.remove(name);
    dir.remove(u"records.journal.moved"_s);
    for (const QString& name : dir.entryList({u"*.previous"_s}, QDir::Files)) {
        const QString target = name.chopped(QStringLiteral(".previous").size());
        if (dir.exists(target))
            dir.remove(name);
        else
            renamereplacing(folder + name, folder + target);
    }
}

}  // namespace

// The writer's (and, for a change of the per-rank copies, the tailer's) hold on
// a folder. Taking it finishes what a change cut short left: its journal (while no
// reader reads) and, for the copies, its tail.
class RecordHold {
public:
    // `progress` follows the rolling forward of what a change cut short left.
    // `stop` leaves it for the next start.
    RecordHold(const QString& folder, bool rankcopies, const std::function<void(qint64, qint64)>& progress = {},
        const std::stop_token& stop = {})
        : folder_(folder)
        , gate_(gateof(folder))
        , rankcopies_(rankcopies)
    {
        AtWork::instance().begin();
        const std::thread::id me = std::this_thread::get_id();
        std::unique_lock guard(gate_.lock);
        // A thread that already holds the copies (reading them) may change them too.
        gate_.changed.wait(guard, [this, me] {
            return gate_.writer == std::thread::id() && !gate_.landing
                && (!rankcopies_ || gate_.tailer == std::thread::id() || gate_.tailer == me);
        });
        gate_.writer = me;
        ownstail_ = rankcopies_ && gate_.tailer != me;
        if (ownstail_) gate_.tailer = me;
        writer_ = true;
        if (QFileInfo::exists(folder_ + journalName)) {
            gate_.beginlanding(guard);
            guard.unlock();
            const bool landed = landleftover(folder_, &error_, progress, stop);
            guard.lock();
            gate_.endlanding();
            if (!landed) {
                damagedfile_ = journalName;
                return;
            }
        } else {
            dropuncommitted(folder_);
        }
        guard.unlock();
        if (rankcopies_ && !finishleftovertail(folder_, &error_, progress, stop)) damagedfile_ = tailName;
    }
    ~RecordHold()
    {
        releasewriter();
        if (ownstail_) {
            const std::lock_guard guard(gate_.lock);
            gate_.tailer = std::thread::id();
            gate_.changed.notify_all();
        }
        AtWork::instance().end();
    }
    RecordHold(const RecordHold&) = delete;
    RecordHold& operator=(const RecordHold&) = delete;

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    const QString& damagedfile() const { return damagedfile_; }

    // While the mode folder's files are replaced: no reader reads them.
    void landing(bool on)
    {
        std::unique_lock guard(gate_.lock);
        if (on)
            gate_.beginlanding(guard);
        else
            gate_.endlanding();
    }
    // Other changes of the mode folder's files may start; the copies stay held.
    void releasewriter()
    {
        if (!writer_) return;
        writer_ = false;
        const std::lock_guard guard(gate_.lock);
        gate_.writer = std::thread::id();
        gate_.changed.notify_all();
    }

private:
    QString folder_;
    Gate& gate_;
    bool rankcopies_;
    bool ownstail_ = false;  // took the copies (and gives them back)
    bool writer_ = false;
    QString error_;
    QString damagedfile_;  // the journal or the tail that could not be carried out
};

QString rankedfilename(const QString& stem, qint64 rank) { return stem + Str(rank) + u".dat"_s; }

void setrecordstephook(void (*hook)()) { stepHook = hook; }

void recordstep()
{
    if (void (*hook)() = stepHook) hook();
}

RecordTransaction::RecordTransaction(QString folder)
    : folder_(std::move(folder))
{
}

void RecordTransaction::rewrite(const QString& path, const QByteArray& bytes) { rewrites_.append({path, bytes}); }

void RecordTransaction::append(const QString& path, const QByteArray& bytes) { appends_.append({path, bytes}); }

void RecordTransaction::shiftup(
    const QString& stem, qint64 first, qint64 last, const QByteArray& placed, const QByteArray& standin)
{
    if (first > last)
        rewrite(rankedfilename(stem, first), placed);
    else
        shifts_.append({stem, first, last, placed, standin});
}

void RecordTransaction::empty(const QString& folder) { empties_.append(folder); }

QString RecordTransaction::relative(const QString& path) const
{
    Q_ASSERT(path.startsWith(folder_));
    return path.mid(folder_.size());
}

bool RecordTransaction::touchesrankcopies() const
{
    if (stage_ || !shifts_.isEmpty() || !empties_.isEmpty()) return true;
    for (const Content& content : rewrites_)
        if (relative(content.path).contains(u'/')) return true;
    return false;
}

bool RecordTransaction::commit()
{
    error_.clear();
    RecordHold hold(folder_, touchesrankcopies());
    if (!hold.ok()) {
        error_ = hold.error();
        return false;
    }
    if (stage_ && !stage_(*this)) return false;
    RecordJournal journal;
    if (!planjournal(journal) || !writenewfiles(journal) || !commitjournal()) {
        removetemporaries();
        return false;
    }
    // Past the commit point: a failure from here on is finished by the next reader or writer.
    // The new contents are on the disk under their temporary names, and a long
    // ranking's files are megabytes the renumbering behind them has no use for.
    for (Content& content : rewrites_) content.bytes = QByteArray();
    Replay replay(folder_, journal, progress_, false);
    hold.landing(true);
    const bool placed = replay.place(&error_);
    hold.landing(false);
    if (!placed) return false;
    // The files hold the new set for any reader, and the journal finishes it after a
    // kill or a power cut: the window may read them while they are flushed.
    if (landed_) landed_();
    if (!replay.flush(&error_) || !replay.settle(&error_)) return false;
    hold.releasewriter();
    if (!journal.shifts.isEmpty()) replay.finishtail(&error_, true);
    return true;
}

// A copy missing among those to renumber gets its stand-in first, so that the
// renumbering meets no gap but the one it leaves itself. Each renumbered folder is
// looked through on a thread of its own (a long ranking's folder takes a while to
// list). An empty text, or why a stand-in could not be written.
QString RecordTransaction::writestandins() const
{
    std::vector<std::future<QString>> written;
    for (const Shift& s : shifts_)
        written.push_back(std::async(std::launch::async, [&s] { return writestandinsof(s); }));
    return firstproblem(written);
}

// The copies the renumbering moves, and the one it replaces after the last, must
// be files: a rename of a folder or onto one would stop the renumbering half way,
// past the commit point, with the change never to be carried out.
QString RecordTransaction::writestandinsof(const Shift& s)
{
    const QString folder = QFileInfo(s.stem).path();
    QString notfile;
    const std::vector<qint64> present = rankspresent(s.stem, s.first, s.last + 1, &notfile);
    if (!notfile.isEmpty()) return entryerror(notfile, entryat(notfile));
    auto next = present.begin();
    bool wrote = false;
    QString problem;
    for (qint64 rank = s.first; rank <= s.last; ++rank) {
        if (next != present.end() && *next == rank) {
            ++next;
            continue;
        }
        recordstep();
        if (!writedurably(rankedfilename(s.stem, rank), s.standin, &problem)) return problem;
        wrote = true;
    }
    recordstep();
    if (wrote && !syncfolder(folder)) return fileerror(s.stem, errno);
    return QString();
}

// The stand-ins, the new contents and the journal are written side by side: none
// of them needs another on the disk first, and all are there before the journal
// is committed.
bool RecordTransaction::writenewfiles(const RecordJournal& journal)
{
    std::future<QString> standins = std::async(std::launch::async, [this] { return writestandins(); });
    QString temporariesProblem;
    const bool written = writetemporaries(journal, &temporariesProblem);
    if (const QString problem = standins.get(); !problem.isEmpty()) {
        error_ = problem;
        return false;
    }
    error_ = temporariesProblem;
    return written;
}

// The new contents and the journal are written and flushed side by side with
// their folder; the journal is not committed before all of them and their names
// are on the disk.
bool RecordTransaction::writetemporaries(const RecordJournal& journal, QString* error) const
{
    std::vector<DurableFile> files;
    for (const Content& content : std::as_const(rewrites_))
        files.push_back({folder_ + temporaryname(relative(content.path)), content.bytes});
    for (const Shift& s : std::as_const(shifts_))
        files.push_back({folder_ + temporaryname(relative(rankedfilename(s.stem, s.first))), s.placed});
    files.push_back({folder_ + journalName + temporarySuffix, journal.text()});
    return writedurablytogether(files, folder_, error);
}

// Everything the change touches is looked at before its commit point, so that
// nothing stops it half way once committed: a rename into a folder that is gone
// would look like one already done, and a link where a record folder or file
// belongs would take the change out of the mode folder (or fail it there). The
// names themselves are looked at, never what a link points at.
QString RecordTransaction::notasexpected() const
{
    const auto problem = [](const QString& path, std::initializer_list<Entry> expected) {
        const Entry found = entryat(path);
        return std::find(expected.begin(), expected.end(), found) == expected.end() ? entryerror(path, found)
                                                                                    : QString();
    };
    QStringList problems;
    for (const Content& content : appends_) problems << problem(content.path, {Entry::file});
    QSet<QString> folders;
    for (const Shift& s : shifts_) folders.insert(QFileInfo(s.stem).path());
    for (const Content& content : rewrites_) {
        problems << problem(content.path, {Entry::missing, Entry::file});
        if (!empties_.contains(QFileInfo(content.path).path() + u'/')) folders.insert(QFileInfo(content.path).path());
    }
    folders.remove(folder_.chopped(1));  // the mode folder itself lies where the player put it
    for (const QString& folder : folders) problems << problem(folder, {Entry::folder});
    for (const QString& folder : empties_) problems << problem(folder.chopped(1), {Entry::missing, Entry::folder});
    problems.removeAll(QString());
    return problems.isEmpty() ? QString() : problems.first();
}

bool RecordTransaction::planjournal(RecordJournal& journal)
{
    error_ = notasexpected();
    if (!error_.isEmpty()) return false;
    for (const Content& content : std::as_const(appends_))
        journal.appends.append({relative(content.path), QFileInfo(content.path).size(), content.bytes});
    for (const QString& folder : std::as_const(empties_)) {
        const QString emptied = relative(folder);
        journal.empties.append({emptied, asidenamefor(folder_, emptied)});
    }
    for (const Content& content : std::as_const(rewrites_))
        journal.rewrites.append({temporaryname(relative(content.path)), relative(content.path)});
    for (const Shift& s : std::as_const(shifts_))
        journal.shifts.append(
            {relative(s.stem), s.first, s.last, temporaryname(relative(rankedfilename(s.stem, s.first)))});
    return true;
}

// The rename of the whole journal into place, flushed with its folder, is the commit point.
bool RecordTransaction::commitjournal()
{
    recordstep();
    if (!renamereplacing(folder_ + journalName + temporarySuffix, folder_ + journalName) || !syncfolder(folder_)) {
        error_ = fileerror(folder_ + journalName, errno);
        QFile::remove(folder_ + journalName);
        return false;
    }
    return true;
}

void RecordTransaction::removetemporaries()
{
    for (const Content& content : std::as_const(rewrites_))
        QFile::remove(folder_ + temporaryname(relative(content.path)));
    for (const Shift& s : std::as_const(shifts_))
        QFile::remove(folder_ + temporaryname(relative(rankedfilename(s.stem, s.first))));
    QFile::remove(folder_ + journalName + temporarySuffix);
}

RecordAccess::RecordAccess(const QString& folder, Scope scope)
    : folder_(folder)
{
    if (scope == wholeset) {
        // The copies stay held until the read is done; changes of the other files may go on.
        hold_ = std::make_unique<RecordHold>(folder_, true);
        error_ = hold_->error();
        damagedfile_ = hold_->damagedfile();
        hold_->releasewriter();
        return;
    }
    Gate& gate = gateof(folder_);
    std::unique_lock guard(gate.lock);
    const std::thread::id me = std::this_thread::get_id();
    for (;;) {
        gate.changed.wait(guard, [&] { return gate.readable() || gate.writer == me; });
        if (gate.writer != std::thread::id()) break;
        if (QFileInfo::exists(folder_ + journalName)) {
            // Left by a change cut short: its files of the mode folder are put in place here.
            gate.writer = me;
            gate.beginlanding(guard);
            guard.unlock();
            const bool landed = landleftover(folder_, &error_);
            guard.lock();
            gate.writer = std::thread::id();
            gate.endlanding();
            if (!landed) {
                damagedfile_ = journalName;
                return;
            }
            continue;
        }
        dropuncommitted(folder_);  // no writer is at work: what one began and left is dropped
        break;
    }
    ++gate.readers;
    counted_ = true;
    guard.unlock();
    // The per-rank copies are not read here, but a damaged tail would refuse the next
    // save: the player hears of it now, as of a damaged journal, not after a game.
    if (const QString problem = damagedtail(folder_); !problem.isEmpty()) {
        error_ = problem;
        damagedfile_ = tailName;
    }
}

RecordAccess::~RecordAccess()
{
    if (!counted_) return;
    Gate& gate = gateof(folder_);
    const std::lock_guard guard(gate.lock);
    --gate.readers;
    gate.changed.notify_all();
}

bool recoverrecords(const QString& folder, QString* error, const std::function<void(qint64, qint64)>& progress,
    const std::stop_token& stop)
{
    const RecordHold hold(folder, true, progress, stop);
    if (!hold.ok() && error) *error = hold.error();
    return hold.ok();
}

bool recordsawaitrecovery(const QString& folder)
{
    Gate& gate = gateof(folder);
    const std::lock_guard guard(gate.lock);
    return gate.writer == std::thread::id() && QFileInfo::exists(folder + journalName);
}

bool rankcopiespending(const QString& folder)
{
    Gate& gate = gateof(folder);
    const std::lock_guard guard(gate.lock);
    return gate.tailer != std::thread::id() || QFileInfo::exists(folder + tailName)
        || QFileInfo::exists(folder + journalName);
}

void endrecordwork(std::chrono::milliseconds patience)
{
    AtWork& atwork = AtWork::instance();
    std::unique_lock guard(atwork.lock);
    const auto nonelefttodo = [&atwork] { return atwork.changes == 0; };
    atwork.ended.wait_for(guard, patience, nonelefttodo);
    programEnding = true;
    atwork.ended.wait(guard, nonelefttodo);
}

QStringList setasidefolders(const QString& folder)
{
    QStringList paths;
    // A link is not a folder set aside, whatever its name: what it points at is not ours to remove.
    for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        if (isasidename(name)) paths.append(folder + name);
    return paths;
}

}  // namespace n7v
