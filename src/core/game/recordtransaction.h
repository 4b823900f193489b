#pragma once
// Writes several record files of one mode folder as one change that survives a
// kill or a power cut at any instant: afterwards the folder holds exactly the
// old files or exactly the new ones.
//
//   RecordTransaction change(folder);
//   change.rewrite(folder + "temp.dat", bytes);            // whole new content
//   change.append(folder + "allrireki.dat", rowBytes);     // the history only
//   change.shiftup(folder + "dakenkeyrank/dakenkey", 3, 40, copy, emptyLine);
//                                                          // ranks 3..40 one down, `copy` at 3
//   change.empty(folder + "dakenkeyrank/");                // the folder emptied
//   change.stageunderlock([&](RecordTransaction& c) { ... });
//                                                          // staging that reads the files first
//   change.onlanded([] { ... });                           // the mode folder's files hold the new set
//   if (!change.commit()) show(change.errorstring());
//
//   RecordAccess read(folder, RecordAccess::mainfiles);    // while the files of the folder are read
//
// commit() writes every new content to a temporary file in the mode folder, and
// beside them a journal of the planned changes (recordjournal.h), and flushes them
// and their folder to the disk side by side; a failure there removes them and
// changes nothing. Before that, every folder and file the change touches is checked
// to be a real folder or file, never a link. Then it renames the journal into
// place: that rename, flushed with its folder, is the commit point. From there on
// the change is carried out from the journal: first the files of the mode folder
// itself are renamed into place and the history row appended (readers of them wait
// meanwhile, so that they see the old set or the new one); then onlanded runs while
// stand-ins are written for per-rank copies missing among those to renumber, and
// all is flushed; only once it is on the disk does the journal go; then the
// per-rank copies are renumbered (shiftup), with the rest of the journal under the
// name records.tail; a reader of the copies waits for that or finishes it. A folder
// emptied is set aside under a name of the journal's and removed behind the change
// (recordsweeper.h). A change cut short by a kill is finished by the next reader or
// writer of the folder, after the same checks as before its commit point, and that
// may itself be cut short and run again any number of times.
//
// A change that would wait, as the program ends, on what is left for the next
// start (a renumbering, or the stand-ins before one) is not lost with it: it is
// committed as records.queued, with temporaries of its own, and carried out after
// what it waited on, by the next start.
#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

namespace n7v {

struct RecordJournal;
class RecordHold;

class RecordTransaction {
public:
    // Every path staged must lie below `folder` (which ends with a slash).
    explicit RecordTransaction(QString folder);

    void rewrite(const QString& path, const QByteArray& bytes);
    void append(const QString& path, const QByteArray& bytes);
    // The numbered files stem + Str(rank) + ".dat" of ranks first .. last each move
    // one rank up, the highest first (replacing the file of rank last + 1), and
    // `placed` becomes the file of rank first. A file missing among them is replaced
    // by `standin` (past the commit point) before it moves. With first > last,
    // `placed` is just written.
    void shiftup(const QString& stem, qint64 first, qint64 last, const QByteArray& placed, const QByteArray& standin);
    // Replaces a subfolder of the mode folder by an empty one.
    void empty(const QString& folder);
    // Staging that depends on what the files hold: runs once the folder is held for
    // this change, before anything is written. False cancels the change (commit()
    // then fails; the stage keeps its own reason).
    void stageunderlock(std::function<bool(RecordTransaction&)> stage) { stage_ = std::move(stage); }

    // Called with the steps done and the steps in all while the change is carried
    // out, from the thread doing it (or from a thread of its own).
    void onprogress(std::function<void(qint64 done, qint64 total)> progress) { progress_ = std::move(progress); }
    // Called on the committing thread once the files of the mode folder itself hold
    // the new set for any reader, before they are flushed to the disk (the journal
    // finishes them after a kill or a power cut) and before the per-rank copies are
    // renumbered.
    void onlanded(std::function<void()> landed) { landed_ = std::move(landed); }

    // True once the new set is committed and the mode folder's files hold it. False
    // with the reason otherwise; as the program ends, the change may be queued for
    // the next start instead (the reason says so).
    bool commit();
    QString errorstring() const { return error_; }

private:
    struct Content {
        QString path;
        QByteArray bytes;
    };
    struct Shift {
        QString stem;
        qint64 first = 0;
        qint64 last = 0;
        QByteArray placed;
        QByteArray standin;
    };

    bool touchesrankcopies() const;
    bool planjournal(RecordJournal& journal);
    // `name`: the journal's, records.journal or records.queued.
    bool writetemporaries(const RecordJournal& journal, const QString& name);
    bool commitjournal(const QString& name);
    void removetemporaries(const QString& name);
    QString relative(const QString& path) const;

    QString folder_;
    QString suffix_;  // of the temporaries: temporarySuffix, or queuedSuffix for a change queued
    QList<Content> rewrites_;
    QList<Content> appends_;
    QList<Shift> shifts_;
    QList<QString> empties_;
    std::function<bool(RecordTransaction&)> stage_;
    std::function<void(qint64, qint64)> progress_;
    std::function<void()> landed_;
    QString error_;
};

// The name of a numbered per-rank file: stem + Str(rank) + ".dat" ("dakenkey 12.dat").
QString rankedfilename(const QString& stem, qint64 rank);

// Holds a mode folder steady while its records are read. An unfinished change of
// the folder is finished first (by this thread, or by the one at work on it).
// `mainfiles`: the files of the mode folder itself; readers share the folder and
// wait only while a change replaces those files. `wholeset`: the per-rank copies
// too; waits for a renumbering still under way, and no change starts while held.
class RecordAccess {
public:
    enum Scope { mainfiles, wholeset };
    RecordAccess(const QString& folder, Scope scope);
    ~RecordAccess();
    RecordAccess(const RecordAccess&) = delete;
    RecordAccess& operator=(const RecordAccess&) = delete;

    // False (with a message) when an unfinished change could not be finished, or its
    // tail could not be: the folder's records must then not be used.
    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    // "records.journal", "records.tail" or "records.queued": the one that could not be carried out.
    const QString& damagedfile() const { return damagedfile_; }

private:
    QString folder_;
    bool counted_ = false;  // among the readers of the mode folder's files
    std::unique_ptr<RecordHold> hold_;  // of the whole set
    QString error_;
    QString damagedfile_;
};

// Finishes or undoes a change of the mode folder that was interrupted, per-rank
// copies included: rolls it forward when its journal was committed, otherwise
// removes what it had begun to write. Cheap when there is nothing to do. False
// (with a message) when the journal cannot be carried out. `progress` is called
// as the rolling forward goes, like a commit's. Once `stop` is asked the rolling
// forward stops after the step at hand (false), and the next reader, writer or
// start goes on from there.
bool recoverrecords(const QString& folder, QString* error = nullptr,
    const std::function<void(qint64 done, qint64 total)>& progress = {}, const std::stop_token& stop = {});
// True when a change cut short by a kill left its journal: the one case in which
// a window about to read the folder is better off letting recoverrecords() roll
// it forward, with its progress, before it opens.
bool recordsawaitrecovery(const QString& folder);

// True while per-rank copies of the folder are still being renumbered, here or
// left so by a change cut short: a reader of the copies would wait for them.
bool rankcopiespending(const QString& folder);

// Ends the work on the records of this process as the program ends, so that it
// never stops in the middle of a step: waits up to `patience` for the saves,
// renumberings and recoveries at work on other threads to end. Past it, what the
// next start resumes where it stopped (the stand-ins and the renumbering of
// per-rank copies) stops after the step at hand, and is waited for; a save before
// its commit point always ends, and so does the placing of the mode folder's
// files: they are short. A change waiting on what is left is queued for the next
// start (RecordTransaction). From then on, such work stops as soon as it starts.
void endrecordwork(std::chrono::milliseconds patience);

// The folders a deletion set aside in a mode folder that are still there
// (removed in the background, or left by a kill).
QStringList setasidefolders(const QString& folder);

// For tests: a function called before every file operation a change of the
// records makes (a temporary written, a rename, a removal, a flush), so that a
// test can stop the process at any one of them. Null for none.
void setrecordstephook(void (*hook)());
// Calls the hook; every file operation of a record change calls it first.
void recordstep();
// For tests: true once endrecordwork has been called.
bool recordworkending();

}  // namespace n7v
