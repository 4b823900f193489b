#pragma once
// The record files of a mode with no saved game: what a fresh start creates and
// what deleting a mode's records writes.
//
//   for (const ResetFile& f : resetstatefiles()) ...   // "allkeiken.ini" -> "0\r\n" x 5, ...
//   if (!resetrecordset(folder, &error)) ...             // the deletion of a mode's records
//
// Paths are relative to the mode folder (which ends with a slash); the rank
// files live in the two rank folders.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace n7v {

struct ResetFile {
    QString name;  // below the mode folder, e.g. "dakenkeyrank/dakenkey 1.dat"
    QByteArray bytes;  // the whole file
};

inline const QStringList rankFolders = {QStringLiteral("seimituhitkanbyourank/"), QStringLiteral("dakenkeyrank/")};
// The per-rank copies of each rank folder are named stem + Str(rank) + ".dat".
inline const QString seimituhitkanbyouRankStem = QStringLiteral("seimituhitkanbyourank/seimituhitkanbyou");
inline const QString dakenkeyRankStem = QStringLiteral("dakenkeyrank/dakenkey");
inline const QStringList rankFileStems = {seimituhitkanbyouRankStem, dakenkeyRankStem};

// In the order the deletion writes them.
const QList<ResetFile>& resetstatefiles();

// Rewrites every record file of the mode, empties the two rank folders and
// writes their rank-1 files, as one change that a kill leaves done or not done;
// missing folders are created. On failure nothing changed. The per-rank copies
// removed go on being deleted in the background (recordsweeper.h).
bool resetrecordset(const QString& folder, QString* error = nullptr);

}  // namespace n7v
