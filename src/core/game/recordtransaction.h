#pragma once
// Writes several record files of one mode folder as one change that survives a
// kill or a power cut at any instant: afterwards the folder holds exactly the
// old files or exactly the new ones.
//
//   RecordTransaction change(folder);
//   change.rewrite(folder + "temp.dat", bytes);          // whole new content
//   change.append(folder + "allrireki.dat", rowBytes);   // the history only
//   change.move(oldRankCopy, newRankCopy);               // renumber a per-rank copy
//   change.removeall(folder + "dakenkeyrank/", "*.dat"); // empty a rank folder
//   if (!change.commit()) show(change.errorstring());
//
//   recoverrecords(folder);   // before any read of the folder's records
//
// commit() writes every new content to a temporary file in the mode folder and
// flushes it to the disk; a failure there removes the temporaries and changes
// nothing. Then it writes a journal of the planned changes and renames it into
// place: that rename, flushed with its folder, is the commit point. From there
// on the change is carried out from the journal, by commit() itself or, when
// it was interrupted, by recoverrecords(), which may itself be interrupted and
// run again any number of times.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace n7v {

struct RecordJournal;

class RecordTransaction {
public:
    // Every path staged must lie below `folder` (which ends with a slash).
    explicit RecordTransaction(QString folder);

    void rewrite(const QString& path, const QByteArray& bytes);
    void append(const QString& path, const QByteArray& bytes);
    // Renames an existing file, replacing the target; done before the rewrites land.
    void move(const QString& from, const QString& to);
    // Deletes the files of a folder that match the pattern; done before the rewrites land.
    void removeall(const QString& folder, const QString& pattern);

    // Called with the steps done and the steps in all while the change is carried out.
    void onprogress(std::function<void(qint64 done, qint64 total)> progress) { progress_ = std::move(progress); }

    bool commit();
    QString errorstring() const { return error_; }

private:
    struct Content {
        QString path;
        QByteArray bytes;
    };
    struct Move {
        QString from;
        QString to;
    };

    bool writetemporaries();
    bool planjournal(RecordJournal& journal);
    bool writejournal(const RecordJournal& journal);
    void removetemporaries();
    QString relative(const QString& path) const;

    QString folder_;
    QList<Content> rewrites_;
    QList<Content> appends_;
    QList<Move> moves_;
    QList<Move> removals_;  // folder and pattern
    std::function<void(qint64, qint64)> progress_;
    QString error_;
};

// Finishes or undoes a change of the mode folder that was interrupted: rolls it
// forward when its journal was committed, otherwise removes what it had begun
// to write. Cheap when there is nothing to do. False (with a message) when the
// journal cannot be carried out; the folder's records must then not be used.
// `progress` is called as the rolling forward goes, like a commit's.
bool recoverrecords(const QString& folder, QString* error = nullptr,
    const std::function<void(qint64 done, qint64 total)>& progress = {});
// True when a committed change of the folder waits to be rolled forward: the
// one case in which recoverrecords() may take long.
bool recordsawaitrecovery(const QString& folder);

}  // namespace n7v
