#pragma once
// File operations of the record and settings files besides making their lines.
//
//   if (!writefilereplacing("data/setting/mini.ini", bytes, &error)) show(error);
//   if (!writedurably(path, bytes, &error)) show(error);   // on the disk when it returns true
//   syncfolder(folder);                                     // names created or renamed there too
//   if (const QString why = notregularfile(picturePath); !why.isEmpty()) refuse(why);
//   if (entryat(path) == Entry::link) ...                  // the name itself, never what it points at
//   removetree(u"data/tango.building"_s);                  // a link in the tree is unlinked, never followed
//   QFile file(path);
//   if (openregularfile(file) != FileOpened::yes) ...      // every reader opens this way
//   if (const auto bytes = readregularfile(path, limits.filebytes)) parse(*bytes);
//   if (const auto bytes = readwithin(file, limits.filebytes)) parse(*bytes);   // one opened so
//
// A whole-file write replaces its target through a temporary file and a rename,
// so the target is either the old file or the whole new one. Every writer of a
// whole file goes through writefilereplacing.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QFile;

namespace n7v {

// True only once the new bytes are on the disk under `path`. On failure the old
// file is untouched, the temporary is gone and `error` gets the path and the
// reason ("...: ディスクの空き容量が足りません" for a full disk).
bool writefilereplacing(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The temporary writefilereplacing writes beside `path`; one that is still
// there at the next start was left by a save that was killed.
QString replacingtemporary(const QString& path);
bool isreplacingtemporary(const QString& path);

// Adds `bytes` at the end of the file, making it if it is missing.
bool appendfile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Makes the folder and every folder above it that is missing; true when it is there.
bool makefolders(const QString& path, QString* error = nullptr);
// Writes the whole file and flushes it to the disk (fsync) before returning.
// `named` is called once the file has been opened (or has failed to open), before
// its bytes are written: from then on its name is in its folder, and a flush of
// the folder may go on beside the writing.
bool writedurably(
    const QString& path, const QByteArray& bytes, QString* error = nullptr, const std::function<void()>& named = {});
// Cuts the file back to `size` bytes and appends `bytes`: doing it twice gives
// the same file as doing it once. The bytes are not flushed (syncfile does that).
bool appendat(const QString& path, qint64 size, const QByteArray& bytes, QString* error = nullptr);
// Flushes the file's content to the disk.
bool syncfile(const QString& path);
// Flushes the folder's entries (new, renamed and removed names) to the disk.
bool syncfolder(const QString& folder);
// POSIX rename, which replaces an existing target in one step (QFile::rename does not).
bool renamereplacing(const QString& from, const QString& to);

// Why a failed file operation failed (an errno value), in Japanese words for the
// window: the common causes by name, any other in a general sentence.
QString fileerrortext(int errorNumber);
// The path and why an operation on it failed: "data/tango/score.dat: ...".
QString fileerror(const QString& path, int errorNumber);

// What the name itself is, a link never followed: a save writes only into real
// folders and real files, never through a link to what it points at.
enum class Entry { missing, file, folder, link, other };
Entry entryat(const QString& path);
// The path and why it is not what a save expected there (`found` is what is).
QString entryerror(const QString& path, Entry found);

// Removes the entry at `path` and, for a folder, everything below it. A link is
// removed itself, never followed, wherever it lies in the tree: what it points at
// is not ours to remove. False when something could not be removed.
bool removetree(const QString& path);

// "" for a regular file (or a link to one); otherwise why the path cannot be
// used as a picture, a tune or a word file: missing, a folder, a FIFO, a
// device. Never opens the path, so a FIFO cannot block.
QString notregularfile(const QString& path);

// How much of a file its reader takes: a file larger than `filebytes` is refused
// before a byte of it is read (one that has grown since it was opened, one byte past
// the limit), and a line longer than `linebytes` stops the reading there; either way
// the file is damaged. Each file's limits lie far above what the game writes into
// it, so that only a damaged or foreign file meets them; without them a file of a
// gigabyte with no line end in it kept a window busy for minutes, or ended the
// program when its text did not fit in memory.
struct FileLimits {
    qint64 filebytes;
    qsizetype linebytes;
};

enum class FileOpened { yes, cannotOpen, notRegular };
// Opens the file named by `file` for reading: the one way every reader opens a
// file that the player or a damaged data tree can name. Anything but a regular
// file (or a link to one) is refused without being opened: a FIFO would wait
// for a writer for ever, a device could hand out bytes for ever. So is a file of
// the kernel's own (/proc, /sys), opened without waiting and refused: such a file
// says it is empty and may hand out bytes for ever (/proc/self/pagemap).
FileOpened openregularfile(QFile& file);
// The whole content of a file opened that way; nothing when it holds more than
// `sizelimit` bytes. Its size is known from the open file before reading, but a
// file may grow after that: the reading stops one byte past the limit, whatever
// the size said.
std::optional<QByteArray> readwithin(QFile& file, qint64 sizelimit);
// readwithin of the file at `path` opened by openregularfile; nothing when it cannot be opened.
std::optional<QByteArray> readregularfile(const QString& path, qint64 sizelimit);

}  // namespace n7v
