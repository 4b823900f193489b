#pragma once
// File operations the record set needs besides reading and writing lines.
//
//   copyFileReplacing("data/tango/seimituhitkanbyou.dat",
//                     "data/tango/seimituhitkanbyourank/seimituhitkanbyou 1.dat");
//   removeMatching("data/tango/dakenkeyrank/", "*.dat");
//
// A copy replaces its target through a temporary file and a rename, so the
// target is either the old file or the whole copy.
#include <QString>

namespace n7v {

bool copyFileReplacing(const QString& from, const QString& to, QString* error = nullptr);
// Deletes every file of the folder whose name matches the wildcard pattern;
// false when one of them could not be deleted.
bool removeMatching(const QString& folder, const QString& pattern);

}  // namespace n7v
