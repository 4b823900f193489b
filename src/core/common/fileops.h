#pragma once
// File operations of the record and settings files besides making their lines.
//
//   writeFileReplacing("data/setting/mini.ini", bytes);
//   copyFileReplacing("data/tango/seimituhitkanbyou.dat",
//                     "data/tango/seimituhitkanbyourank/seimituhitkanbyou 1.dat");
//   removeMatching("data/tango/dakenkeyrank/", "*.dat");
//
// A whole-file write (and so a copy) replaces its target through a temporary file
// and a rename, so the target is either the old file or the whole new one. Every
// writer of a whole file goes through writeFileReplacing.
#include <QByteArray>
#include <QString>

namespace n7v {

// `error` gets the reason of a failure, without the path.
bool writeFileReplacing(const QString& path, const QByteArray& bytes, QString* error = nullptr);

bool copyFileReplacing(const QString& from, const QString& to, QString* error = nullptr);
// Deletes every file of the folder whose name matches the wildcard pattern;
// false when one of them could not be deleted.
bool removeMatching(const QString& folder, const QString& pattern);

}  // namespace n7v
