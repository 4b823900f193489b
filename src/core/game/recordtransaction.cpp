#include "core/game/recordtransaction.h"

#include "core/common/fileops.h"
#include "core/common/numbertext.h"
#include "core/game/journalnames.h"
#include "core/game/recordjournal.h"
#include "core/game/recordsweeper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <future>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

std::atomic<void (*)()> stepHook = nullptr;

// Set once the program is ending: what the next start can resume (the stand-ins
// and the renumbering of per-rank copies) stops after the step at hand
// (endrecordwork).
std::atomic<bool> programEnding = false;
const QString leftForNextStart = u"終了するため、記録の整理は次の起動で続けます"_s;
const QString queuedForNextStart = u"終了するため、この記録の保存は次の起動で続けます"_s;

QString absolutefolder(const QString& folder)
{
    return QDir::cleanPath(QFileInfo(folder.isEmpty() ? u"."_s : folder).absoluteFilePath());
}

bool present(const QString& path) { return entryat(path) != Entry::missing; }

// A name no folder set aside before has had.
QString asidenamefor(const QString& folder, const QString& rankfolder)
{
    static std::atomic<qint64> made = 0;
    for (;;) {
        QString name = asidename(rankfolder, QDateTime::currentMSecsSinceEpoch(), ++made);
        if (!present(folder + name)) return name;
    }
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

// Writes a stand-in where no file is: never through a link, never over a file.
bool createstandin(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Carries out a committed journal. Every step can be done again after an
// interruption with the same result: the history is cut back to its old size
// before the row is appended; a rename whose source is gone was done; a folder
// whose name to set aside is taken was set aside; a stand-in is written only
// where no copy is, and only before the journal becomes the tail, when no copy
// has moved yet. The renumbering of a rank folder goes from the highest rank
// down, each copy renamed once onto the name its successor left, so that an
// interrupted run leaves exactly one gap, at the copy moved last, and the next
// run goes on below it; the new game's copy takes the lowest name once every
// move is done.
//
// Once the program is ending (or `stop` is asked), the stand-ins and the
// renumbering stop after the step at hand: the journal or the tail stays in
// place, and the next start goes on from where they stopped. The files of the
// mode folder itself are always placed in full: they are a few, and a reader or a
// change queued behind finds them whole.
class Replay {
public:
    Replay(const QString& folder, const RecordJournal& journal, const std::function<void(qint64, qint64)>& progress,
        std::stop_token stop = {})
        : folder_(folder)
        , journal_(journal)
        , progress_(progress)
        , stop_(std::move(stop))
    {
    }

    // The files of the mode folder itself, the folders emptied, every rewrite that
    // does not wait for a renumbering and the stand-ins, on the disk; then the
    // journal becomes the tail, or goes.
    bool land(QString* error) { return place(error) && writestandins(error) && flush(error) && settle(error); }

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

    // The copies missing among those to renumber get their stand-ins, so that the
    // renumbering meets no gap but the one it leaves itself. Each renumbered folder
    // is looked through on a thread of its own (a long ranking's folder takes a
    // while to list). Their names go to the disk with the next flush; what a
    // stand-in holds stands for a game that is not there, whole or cut.
    bool writestandins(QString* error)
    {
        std::vector<std::future<QString>> written;
        for (const RecordJournal::Shift& s : journal_.shifts)
            written.push_back(std::async(std::launch::async, [this, &s] { return writestandinsof(s); }));
        return succeeded(firstproblem(written), error);
    }

    // Puts what was done since the last flush on the disk: the folders touched and
    // the files appended to, flushed side by side.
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
        if (!succeeded(firstproblem(shifted), error)) return false;
        for (const RecordJournal::Pair& r : journal_.rewrites)
            if (journal_.aftershifts(r) && !rename(r.first, r.second, error)) return false;
        if (!flushtouched({}, error)) return false;
        recordstep();
        if (!QFile::remove(folder_ + tailName)) return failed(error, tailName);
        recordstep();
        if (!syncfolder(folder_)) return failed(error, tailName);
        return true;
    }

    // Whether a step was left to the next start.
    bool stopped() const { return stopped_; }

private:
    // An empty text, or why appending a row failed.
    QString appendrows()
    {
        for (const RecordJournal::Append& a : journal_.appends) {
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
            if (!setaside(e.first, e.second)) return failed(error, e.first);
            step();
        }
        for (const RecordJournal::Pair& r : journal_.rewrites)
            if (!journal_.aftershifts(r) && !rename(r.first, r.second, error)) return false;
        return true;
    }

    // True once the program is ending (or `stop` is asked), for each step that
    // could be left to the next start: the step is not taken.
    bool stopping()
    {
        if (!programEnding && !stop_.stop_requested()) return false;
        stopped_ = true;
        return true;
    }

    bool setaside(const QString& folder, const QString& aside)
    {
        touched_.insert(modefolder());
        if (!present(folder_ + aside) && entryat(folder_ + folder) == Entry::folder) {
            recordstep();
            if (!renamereplacing(folder_ + folder, folder_ + aside)) return false;
        }
        if (entryat(folder_ + folder) == Entry::folder) return true;
        recordstep();
        return QDir().mkdir(folder_ + folder);
    }

    // An empty text, or why a stand-in could not be written. Journals of the
    // formats before carry none: their saves wrote them before the commit point.
    QString writestandinsof(const RecordJournal::Shift& s)
    {
        if (!s.standin) return QString();
        const QString stem = folder_ + s.stem;
        const std::vector<qint64> copies = rankspresent(stem, s.first, s.last);
        auto next = copies.begin();
        for (qint64 rank = s.first; rank <= s.last; ++rank) {
            if (next != copies.end() && *next == rank) {
                ++next;
                continue;
            }
            if (stopping()) return leftForNextStart;
            recordstep();
            if (!createstandin(rankedfilename(stem, rank), *s.standin))
                return fileerror(rankedfilename(stem, rank), errno);
            const std::lock_guard guard(touchedLock_);
            touched_.insert(QFileInfo(stem).path());
        }
        return QString();
    }

    // An empty text, or why a move failed.
    QString shift(const RecordJournal::Shift& s, bool fresh)
    {
        const QString placed = folder_ + s.placed;
        const QString target = folder_ + rankedfilename(s.stem, s.first);
        if (!present(placed)) return QString();  // placed after every move: done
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
        return succeeded(problem, error);
    }

    void step()
    {
        const qint64 done = ++done_;
        if (progress_ && (done % 1024 == 0 || done == journal_.steps())) progress_(done, journal_.steps());
    }

    static bool succeeded(const QString& problem, QString* error)
    {
        if (problem.isEmpty()) return true;
        if (error && error->isEmpty()) *error = problem;
        return false;
    }

    bool failed(QString* error, const QString& path) const
    {
        if (error && error->isEmpty()) *error = fileerror(folder_ + path, errno);
        return false;
    }

    QString folder_;
    const RecordJournal& journal_;
    const std::function<void(qint64, qint64)>& progress_;
    std::stop_token stop_;
    std::mutex touchedLock_;
    QSet<QString> touched_;
    std::atomic<qint64> done_ = 0;
    std::atomic<bool> stopped_ = false;
};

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

// How the carrying out of what a change cut short left went. `stopped`: left for
// the next start, the program ending; the mode folder's files are whole, and only
// stand-ins or a renumbering are still to do.
enum class Carried { done, stopped, failed };

Carried carriedout(bool done, bool stopped, const QString& detail, QString* error)
{
    if (done) return Carried::done;
    if (error) *error = unfinished(detail);
    return stopped ? Carried::stopped : Carried::failed;
}

// Reads the journal or tail `name` left in the folder, under the same checks as
// the change that wrote it made before its commit point.
bool readleftover(const QString& folder, const QString& name, RecordJournal& journal, QString* error)
{
    if (!readjournal(folder + name, journal, error)) return false;
    if (const QString problem = journalproblem(folder, journal, CopiesChecked::yes); !problem.isEmpty()) {
        if (error) *error = unfinished(problem);
        return false;
    }
    return true;
}

// Lands a journal a change cut short left in the folder.
Carried landleftover(
    const QString& folder, QString* error, const Progress& progress = {}, const std::stop_token& stop = {})
{
    if (!present(folder + journalName)) return Carried::done;
    RecordJournal journal;
    if (!readleftover(folder, journalName, journal, error)) return Carried::failed;
    if (!appendsfit(folder, journal)) {
        if (error) *error = damagedjournal(folder + journalName);
        return Carried::failed;
    }
    Replay replay(folder, journal, progress, stop);
    QString detail;
    const bool landed = replay.land(&detail);
    return carriedout(landed, replay.stopped(), detail, error);
}

// Finishes the renumbering a change cut short left in the folder.
Carried finishleftovertail(const QString& folder, QString* error, const Progress& progress, const std::stop_token& stop)
{
    if (!present(folder + tailName)) return Carried::done;
    // Nothing of it would be done: the folder need not be listed for its checks.
    if (programEnding || stop.stop_requested()) return carriedout(false, true, leftForNextStart, error);
    RecordJournal journal;
    if (!readleftover(folder, tailName, journal, error)) return Carried::failed;
    Replay replay(folder, journal, progress, stop);
    QString detail;
    const bool finished = replay.finishtail(&detail, false);
    return carriedout(finished, replay.stopped(), detail, error);
}

// A change queued behind a renumbering becomes the journal once that is done, to
// be carried out as one: true when one did.
bool promotequeued(const QString& folder, QString* error)
{
    RecordJournal queued;
    if (!present(folder + queuedName) || !readleftover(folder, queuedName, queued, error)) return false;
    recordstep();
    if (renamereplacing(folder + queuedName, folder + journalName) && (recordstep(), syncfolder(folder))) return true;
    if (error) *error = unfinished(fileerror(folder + queuedName, errno));
    return false;
}

// The message for a tail or a queued change left in the folder that cannot be
// carried out, with which of them; empty when there is none, or each is whole.
// Its copies are not listed: a reader only warns the player before a game.
std::pair<QString, QString> damagedleftover(const QString& folder)
{
    for (const QString& name : {tailName, queuedName}) {
        RecordJournal journal;
        QString error;
        if (readjournal(folder + name, journal, &error)) {
            if (const QString problem = journalproblem(folder, journal, CopiesChecked::no); !problem.isEmpty())
                error = unfinished(problem);
        }
        if (!error.isEmpty()) return {error, name};
    }
    return {};
}

// Nothing was committed: whatever a change had begun to write is dropped (but
// for what a tail or a queued change still has to put in place). What an earlier
// way of saving could leave behind goes too: a record file set aside as
// ".previous" while its replacement was renamed into place is put back, and the
// marker of its renumbering halves is removed.
void dropuncommitted(const QString& folder)
{
    QSet<QString> pending;
    for (const QString& name : {tailName, queuedName}) {
        if (RecordJournal journal; readjournal(folder + name, journal, nullptr)) {
            for (const RecordJournal::Pair& r : journal.rewrites) pending.insert(r.first);
            for (const RecordJournal::Shift& s : journal.shifts) pending.insert(s.placed);
        } else if (present(folder + name)) {
            return;  // a damaged one may still need any of them: its message stands until it is looked at
        }
    }
    QDir dir(folder);
    // Whatever stands under a temporary's name goes but a folder, which no change
    // makes: a link, whatever it points at (even nothing), and a pipe, which would
    // hold the write of the temporary for ever. The temporary is written afresh.
    const QStringList temporaries = dir.entryList({u"*"_s + temporarySuffix, u"*"_s + queuedSuffix},
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : temporaries)
        if (!pending.contains(name) && entryat(folder + name) != Entry::folder) dir.remove(name);
    dir.remove(u"records.journal.moved"_s);
    for (const QString& name : dir.entryList({u"*.previous"_s}, QDir::Files)) {
        const QString target = name.chopped(QStringLiteral(".previous").size());
        if (dir.exists(target))
            dir.remove(name);
        else if (entryat(folder + name) == Entry::file)
            renamereplacing(folder + name, folder + target);
    }
}

}  // namespace

// The writer's (and, for a change of the per-rank copies, the tailer's) hold on
// a folder. Taking it finishes what a change cut short left: its journal (while no
// reader reads) and, for the copies, its tail, and then a change queued behind
// that tail.
class RecordHold {
public:
    // `progress` follows the rolling forward of what a change cut short left.
    // `stop` leaves it for the next start.
    RecordHold(const QString& folder, bool rankcopies, const Progress& progress = {}, const std::stop_token& stop = {})
        : folder_(folder)
        , gate_(gateof(folder))
        , rankcopies_(rankcopies)
    {
        AtWork::instance().begin();
        const std::thread::id me = std::this_thread::get_id();
        std::unique_lock guard(gate_.lock);
        // A change queued behind a renumbering lands before any other, by whoever
        // changes the folder next: that one takes the copies too. A thread that
        // already holds the copies (reading them) may change them.
        gate_.changed.wait(guard, [this, me] {
            if (gate_.writer != std::thread::id() || gate_.landing) return false;
            rankcopies_ = rankcopies_ || present(folder_ + queuedName);
            return !rankcopies_ || gate_.tailer == std::thread::id() || gate_.tailer == me;
        });
        gate_.writer = me;
        ownstail_ = rankcopies_ && gate_.tailer != me;
        if (ownstail_) gate_.tailer = me;
        writer_ = true;
        guard.unlock();
        carryoutleftovers(progress, stop);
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
    // Not ok only because the program is ending: what is left is whole, the mode
    // folder's files among it, and the next start carries it out.
    bool leftfornextstart() const { return leftfornextstart_; }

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
    void carryoutleftovers(const Progress& progress, const std::stop_token& stop)
    {
        for (;;) {
            if (present(folder_ + journalName)) {
                landing(true);
                const Carried landed = landleftover(folder_, &error_, progress, stop);
                landing(false);
                if (!carried(landed, journalName)) return;
            } else {
                dropuncommitted(folder_);
            }
            if (!rankcopies_ || !carried(finishleftovertail(folder_, &error_, progress, stop), tailName)) return;
            if (!promotequeued(folder_, &error_)) {
                if (!error_.isEmpty()) damagedfile_ = queuedName;
                return;
            }
        }
    }

    bool carried(Carried how, const QString& name)
    {
        leftfornextstart_ = how == Carried::stopped;
        if (how == Carried::failed) damagedfile_ = name;
        return how == Carried::done;
    }

    QString folder_;
    Gate& gate_;
    bool rankcopies_;
    bool ownstail_ = false;  // took the copies (and gives them back)
    bool writer_ = false;
    QString error_;
    QString damagedfile_;  // the journal, tail or queued change that could not be carried out
    bool leftfornextstart_ = false;
};

QString rankedfilename(const QString& stem, qint64 rank) { return stem + Str(rank) + u".dat"_s; }

void setrecordstephook(void (*hook)()) { stepHook = hook; }

void recordstep()
{
    if (void (*hook)() = stepHook) hook();
}

bool recordworkending() { return programEnding; }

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
    // What was left for the next start as the program ends comes first: the change
    // is queued behind it, its game kept for the next start to save, rather than
    // lost. The mode folder's files it is staged on are whole.
    const bool queued = !hold.ok() && hold.leftfornextstart() && !present(folder_ + queuedName);
    if (!hold.ok() && !queued) {
        error_ = hold.error();
        return false;
    }
    if (stage_ && !stage_(*this)) return false;
    suffix_ = queued ? queuedSuffix : temporarySuffix;
    RecordJournal journal;
    const QString& name = queued ? queuedName : journalName;
    if (!planjournal(journal) || !writetemporaries(journal, name) || !commitjournal(name)) {
        removetemporaries(name);
        return false;
    }
    if (queued) {
        error_ = queuedForNextStart;
        return false;
    }
    // Past the commit point: a failure from here on is finished by the next reader or writer.
    // The new contents are on the disk under their temporary names, and a long
    // ranking's files are megabytes the renumbering behind them has no use for.
    for (Content& content : rewrites_) content.bytes = QByteArray();
    Replay replay(folder_, journal, progress_);
    hold.landing(true);
    const bool placed = replay.place(&error_);
    hold.landing(false);
    if (!placed) return false;
    // The files hold the new set for any reader, and the journal finishes it after a
    // kill or a power cut: the window may read them while they are flushed.
    if (landed_) landed_();
    if (!replay.writestandins(&error_) || !replay.flush(&error_) || !replay.settle(&error_)) return false;
    hold.releasewriter();
    if (!journal.shifts.isEmpty()) replay.finishtail(&error_, true);
    return true;
}

// The new contents and the journal are written and flushed side by side with
// their folder; the journal is not committed before all of them and their names
// are on the disk.
bool RecordTransaction::writetemporaries(const RecordJournal& journal, const QString& name)
{
    std::vector<DurableFile> files;
    for (const Content& content : std::as_const(rewrites_))
        files.push_back({folder_ + temporaryname(relative(content.path), suffix_), content.bytes});
    for (const Shift& s : std::as_const(shifts_))
        files.push_back({folder_ + temporaryname(relative(rankedfilename(s.stem, s.first)), suffix_), s.placed});
    files.push_back({folder_ + name + temporarySuffix, journal.text()});
    return writedurablytogether(files, folder_, &error_);
}

// Everything the change touches is looked at before its commit point, so that
// nothing stops it half way once committed; the stand-ins of missing copies are
// left to the carrying out, where the next start can finish them.
bool RecordTransaction::planjournal(RecordJournal& journal)
{
    for (const Content& content : std::as_const(appends_))
        journal.appends.append({relative(content.path), QFileInfo(content.path).size(), content.bytes});
    for (const QString& folder : std::as_const(empties_)) {
        const QString emptied = relative(folder);
        journal.empties.append({emptied, asidenamefor(folder_, emptied)});
    }
    for (const Content& content : std::as_const(rewrites_))
        journal.rewrites.append({temporaryname(relative(content.path), suffix_), relative(content.path)});
    for (const Shift& s : std::as_const(shifts_)) {
        journal.shifts.append({relative(s.stem), s.first, s.last,
            temporaryname(relative(rankedfilename(s.stem, s.first)), suffix_), s.standin});
    }
    error_ = journalproblem(folder_, journal, CopiesChecked::yes);
    return error_.isEmpty();
}

// The rename of the whole journal into place, flushed with its folder, is the commit point.
bool RecordTransaction::commitjournal(const QString& name)
{
    recordstep();
    if (!renamereplacing(folder_ + name + temporarySuffix, folder_ + name) || !syncfolder(folder_)) {
        error_ = fileerror(folder_ + name, errno);
        QFile::remove(folder_ + name);
        return false;
    }
    return true;
}

void RecordTransaction::removetemporaries(const QString& name)
{
    for (const Content& content : std::as_const(rewrites_))
        QFile::remove(folder_ + temporaryname(relative(content.path), suffix_));
    for (const Shift& s : std::as_const(shifts_))
        QFile::remove(folder_ + temporaryname(relative(rankedfilename(s.stem, s.first)), suffix_));
    QFile::remove(folder_ + name + temporarySuffix);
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
        if (present(folder_ + journalName)) {
            // Left by a change cut short: its files of the mode folder are put in place here.
            gate.writer = me;
            gate.beginlanding(guard);
            guard.unlock();
            const Carried landed = landleftover(folder_, &error_);
            guard.lock();
            gate.writer = std::thread::id();
            gate.endlanding();
            if (landed != Carried::done) {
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
    // The per-rank copies are not read here, but a damaged tail or queued change
    // would refuse the next save: the player hears of it now, as of a damaged
    // journal, not after a game.
    if (const auto [problem, file] = damagedleftover(folder_); !problem.isEmpty()) {
        error_ = problem;
        damagedfile_ = file;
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

bool recoverrecords(const QString& folder, QString* error, const Progress& progress, const std::stop_token& stop)
{
    const RecordHold hold(folder, true, progress, stop);
    if (!hold.ok() && error) *error = hold.error();
    return hold.ok();
}

bool recordsawaitrecovery(const QString& folder)
{
    Gate& gate = gateof(folder);
    const std::lock_guard guard(gate.lock);
    return gate.writer == std::thread::id() && (present(folder + journalName) || present(folder + queuedName));
}

bool rankcopiespending(const QString& folder)
{
    Gate& gate = gateof(folder);
    const std::lock_guard guard(gate.lock);
    return gate.tailer != std::thread::id() || present(folder + tailName) || present(folder + journalName)
        || present(folder + queuedName);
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
