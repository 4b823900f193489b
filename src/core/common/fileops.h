#pragma once
// File operations of the record and settings files besides making their lines.
//
//   writeFileReplacing("data/setting/mini.ini", bytes);
//   copyFileReplacing("data/tango/seimituhitkanbyou.dat",
//                     "data/tango/seimituhitkanbyourank/seimituhitkanbyou 1.dat");
//   if (!writeDurably(path, bytes, &error)) show(error);   // on the disk when it returns true
//   syncFolder("data/tango/");                              // names created or renamed there too
//   if (const QString why = notRegularFile(picturePath); !why.isEmpty()) refuse(why);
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

// Writes the whole file and flushes it to the disk (fsync) before returning.
bool writeDurably(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Cuts the file back to `size` bytes, appends `bytes` and flushes it to the
// disk: doing it twice gives the same file as doing it once.
bool appendDurablyAt(const QString& path, qint64 size, const QByteArray& bytes, QString* error = nullptr);
// Flushes the folder's entries (new, renamed and removed names) to the disk.
bool syncFolder(const QString& folder);
// POSIX rename, which replaces an existing target in one step (QFile::rename does not).
bool renameReplacing(const QString& from, const QString& to);

// Why a failed file operation failed, in words for the window: a full disk
// says so in Japanese and in plain English.
QString fileErrorText(int errorNumber);

// "" for a regular file (or a link to one); otherwise why the path cannot be
// used as a picture, a tune or a word file: missing, a folder, a FIFO, a
// device. Never opens the path, so a FIFO cannot block.
QString notRegularFile(const QString& path);

}  // namespace n7v
