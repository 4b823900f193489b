#pragma once
// The names a change of a mode's records writes into its journal, relative to the
// mode folder, and so the only names a journal may hold. A journal is a file like
// any other in the data folder: one naming anything else (".", "..", a path that
// leaves the mode folder or goes deeper, a live folder where a folder set aside
// belongs, a control character, an empty name) was not written by a save, and
// carrying it out could remove what it names.
//
//   isrecordfilename(u"allrireki.dat")                      // true
//   isrecordfilename(u"dakenkeyrank/dakenkey 3.dat")        // true
//   isrecordfilename(u"notes.txt")                          // false: no save writes it
//   isrankfilestem(u"dakenkeyrank/dakenkey")                // true: the stem of the per-rank copies
//   istemporaryname(temporaryname(u"dakenkeyrank/dakenkey 3.dat"))   // "dakenkeyrank dakenkey 3.dat.writing"
//   istemporaryof(u"temp.dat.next", u"temp.dat")          // true
//   isrankfolder(u"dakenkeyrank/")                          // true
//   asidename(u"dakenkeyrank/", 1765700000000, 1)          // "dakenkeyrank.deleted-1765700000000-1"
//   isasidename(u"dakenkeyrank/", u"dakenkeyrank.deleted-1765700000000-1")   // true
#include <QString>
#include <QStringView>

namespace n7v {

// The ending of every temporary a change writes, all of them in the mode folder.
inline const QString temporarySuffix = QStringLiteral(".writing");
// The ending of the temporaries of a change queued behind a renumbering left for
// the next start (recordjournal.h): that renumbering still has to place its own.
inline const QString queuedSuffix = QStringLiteral(".next");

// The temporary that holds the new content of `relative` until the change lands:
// in the mode folder itself, so that a change interrupted before its commit point
// is cleaned up without listing the rank folders.
QString temporaryname(QStringView relative, QStringView suffix = temporarySuffix);
// A temporary's name, with either ending.
bool istemporaryname(QStringView name);
// Whether `temporary` is the temporary of `relative`, with either ending.
bool istemporaryof(QStringView temporary, QStringView relative);

// The one file a save appends to: the history.
inline const QString historyName = QStringLiteral("allrireki.dat");

// One of the mode folder's rank folders, with its trailing slash.
bool isrankfolder(QStringView relative);
// A file a save or a deletion writes: one of the record files of the mode folder
// itself, or a per-rank copy, stem + Str(rank) + ".dat" ("dakenkeyrank/dakenkey 3.dat").
bool isrecordfilename(QStringView relative);
// The stem of one of the two sets of per-rank copies ("dakenkeyrank/dakenkey").
bool isrankfilestem(QStringView relative);

// The name under which a rank folder (given with its trailing slash) is set
// aside: directly in the mode folder, "<rank folder>.deleted-<milliseconds>-<count>".
QString asidename(QStringView rankfolder, qint64 milliseconds, qint64 count);
bool isasidename(QStringView rankfolder, QStringView aside);
// A name of a folder set aside from any of the rank folders.
bool isasidename(QStringView aside);

}  // namespace n7v
