#pragma once
// The journal of one change of a mode's records (recordtransaction.h): what the
// change plans, as written into the mode folder before its commit point and read
// back to carry it out after a kill. Every path is relative to the mode folder.
//
//   RecordJournal journal;
//   if (!readjournal(folder + u"records.journal", journal, &error)) ...   // not written whole by a save
//   if (const QString why = journalproblem(folder, journal, CopiesChecked::yes); !why.isEmpty()) ...
//
// A journal closes with a checksum of all before its end line; one that does not
// match, holds more than one save or one deletion writes, or names anything else,
// is damaged and nothing of it is carried out. The names are those of
// journalnames.h; what stands at those names is looked at by journalproblem, the
// same before a change's commit point as before a journal left by a kill is
// carried out.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace n7v {

inline const QString journalName = QStringLiteral("records.journal");
// A committed change whose per-rank copies are still to renumber.
inline const QString tailName = QStringLiteral("records.tail");
// A change committed as the program ended while a renumbering was left for the
// next start: carried out after that renumbering (as the journal), not before.
inline const QString queuedName = QStringLiteral("records.queued");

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
        // Written in place of a copy missing among those the renumbering moves,
        // before the renumbering starts. None in the formats before, whose saves
        // wrote their stand-ins before the commit point.
        std::optional<QByteArray> standin;
    };
    QList<Append> appends;
    QList<Pair> empties;  // folder, the name it is set aside under
    QList<Pair> rewrites;  // temporary, target
    QList<Shift> shifts;

    qint64 entries() const { return appends.size() + empties.size() + rewrites.size() + shifts.size(); }
    qint64 steps() const;
    // A rewrite into a folder whose copies are renumbered lands after the renumbering.
    bool aftershifts(const Pair& rewrite) const;

    QByteArray text() const;
    // False for a journal that a save did not write whole.
    bool parse(const QByteArray& text);

private:
    bool parseentry(const QList<QByteArray>& fields, bool current);
    bool parseappend(const QList<QByteArray>& fields);
    bool parseshift(const QList<QByteArray>& fields, bool current);
};

// The journal at `path`. False when there is none, or (with the damaged-journal
// message naming it) when it was not written whole by a save.
bool readjournal(const QString& path, RecordJournal& journal, QString* error);
QString damagedjournal(const QString& path);

// "dakenkeyrank" for "dakenkeyrank/dakenkey 3.dat", "" for a file of the mode folder itself.
QString folderof(const QString& relative);

// The ranks from first to last whose numbered files stem + Str(rank) + ".dat"
// exist, in order, from one listing of their folder: asking for each file of a
// long ranking apart takes a call to the system per rank. `notfile`, when given,
// gets the path of one of them that is not a file of its own (a link, a folder).
std::vector<qint64> rankspresent(const QString& stem, qint64 first, qint64 last, QString* notfile = nullptr);

// Whether journalproblem lists the per-rank copies the journal renumbers: a
// folder of a long ranking takes a while to list, which a reader that only warns
// of a damaged tail has no need of.
enum class CopiesChecked { yes, no };
// Why carrying out `journal` in `folder` could reach through a link to what it
// points at, outside the mode folder, or stop half way past the commit point,
// with its path: a folder the change writes into that is not a real folder (the
// mode folder itself lies where the player put it), a file it appends to that is
// not a real file, a file or temporary it replaces or renumbers that is neither a
// real file nor missing, a folder it sets aside (or the name it takes) that is
// neither a real folder nor missing. Empty when there is none. The names are
// looked at, never what a link points at.
QString journalproblem(const QString& folder, const RecordJournal& journal, CopiesChecked copies);

}  // namespace n7v
