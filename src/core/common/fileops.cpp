#include "core/common/fileops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

// An open file descriptor that closes itself. A file is opened for writing with
// O_NOFOLLOW: a link where a record or a temporary belongs is refused, never
// written through to what it points at, which may lie outside the data folder.
class Descriptor {
public:
    Descriptor(const QString& path, int flags)
        : fd_(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644))
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    bool isopen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // Some file systems report a failed write only when the file is closed.
    bool close()
    {
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) == 0;
    }

    bool writeall(const QByteArray& bytes) const
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.constData() + done, std::size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += n;
        }
        return true;
    }

private:
    int fd_;
};

bool fail(QString* error, const QString& path)
{
    if (error) *error = fileerror(path, errno);
    return false;
}

const QString replacingSuffix = u".saving"_s;

}  // namespace

QString replacingtemporary(const QString& path) { return path + replacingSuffix; }

bool isreplacingtemporary(const QString& path) { return path.endsWith(replacingSuffix); }

// Every write, the flush to the disk and the close are checked before the
// rename: a full disk fails the save instead of replacing the file with what
// little fitted.
bool writefilereplacing(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString temporary = replacingtemporary(path);
    QFile::remove(temporary);  // left by a save that was killed
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (file.isopen() && file.writeall(bytes) && ::fsync(file.fd()) == 0 && file.close()
        && renamereplacing(temporary, path)) {
        syncfolder(QFileInfo(path).path());
        return true;
    }
    const int cause = errno;
    QFile::remove(temporary);
    errno = cause;
    return fail(error, path);
}

bool appendfile(const QString& path, const QByteArray& bytes, QString* error)
{
    Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    if (!file.isopen() || !file.writeall(bytes) || !file.close()) return fail(error, path);
    return true;
}

bool makefolders(const QString& path, QString* error)
{
    std::error_code failure;
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), failure);
    if (!failure) return true;
    if (error) *error = fileerror(path, failure.value());
    return false;
}

bool writedurably(const QString& path, const QByteArray& bytes, QString* error, const std::function<void()>& named)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (named) {
        const int cause = errno;
        named();
        errno = cause;
    }
    if (!file.isopen() || !file.writeall(bytes) || ::fsync(file.fd()) != 0) return fail(error, path);
    return true;
}

bool appendat(const QString& path, qint64 size, const QByteArray& bytes, QString* error)
{
    Descriptor file(path, O_WRONLY | O_NOFOLLOW);
    if (!file.isopen() || ::ftruncate(file.fd(), off_t(size)) != 0 || ::lseek(file.fd(), off_t(size), SEEK_SET) < 0
        || !file.writeall(bytes) || !file.close())
        return fail(error, path);
    return true;
}

bool syncfile(const QString& path)
{
    const Descriptor file(path, O_WRONLY | O_NOFOLLOW);
    return file.isopen() && ::fsync(file.fd()) == 0;
}

bool syncfolder(const QString& folder)
{
    const Descriptor dir(folder.isEmpty() ? u"."_s : folder, O_RDONLY | O_DIRECTORY);
    return dir.isopen() && ::fsync(dir.fd()) == 0;
}

bool renamereplacing(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The system's own texts are English whatever the locale of the player's desktop:
// the common causes get words of their own, every other cause one general sentence.
QString fileerrortext(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT: return u"ディスクの空き容量が足りません"_s;
    case EACCES:
    case EPERM: return u"読み書きする権限がありません"_s;
    case EROFS: return u"読み取り専用の場所なので書き込めません"_s;
    case ENOENT: return u"ファイルまたはフォルダが見つかりません"_s;
    case ENOTDIR: return u"途中の名前がフォルダではありません"_s;
    case EISDIR: return u"ファイルではなくフォルダです"_s;
    case ELOOP: return u"リンクをたどる回数が多すぎます（リンクが循環しているかもしれません）"_s;
    case EMLINK: return u"リンクの数が多すぎます"_s;
    case EMFILE:
    case ENFILE: return u"同時に開いているファイルが多すぎます"_s;
    case 0: return u"ファイルを読み書きできませんでした"_s;
    default: return u"ファイルを読み書きできませんでした（エラー番号 %1）"_s.arg(errorNumber);
    }
}

QString fileerror(const QString& path, int errorNumber) { return path + u": "_s + fileerrortext(errorNumber); }

Entry entryat(const QString& path)
{
    struct stat info { };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return Entry::missing;
    if (S_ISLNK(info.st_mode)) return Entry::link;
    if (S_ISREG(info.st_mode)) return Entry::file;
    return S_ISDIR(info.st_mode) ? Entry::folder : Entry::other;
}

QString entryerror(const QString& path, Entry found)
{
    switch (found) {
    case Entry::missing: return fileerror(path, ENOENT);
    case Entry::file: return path + u": フォルダではなくファイルです"_s;
    case Entry::folder: return fileerror(path, EISDIR);
    case Entry::link: return path + u": リンクです。記録はリンクの先には書き込みません"_s;
    case Entry::other: break;
    }
    return path + u": ファイルでもフォルダでもありません（パイプや装置）"_s;
}

bool removetree(const QString& path)
{
    std::error_code failure;
    std::filesystem::remove_all(QFile::encodeName(path).toStdString(), failure);
    return !failure;
}

namespace {

enum class FileKind { missing, regular, folder, other };

FileKind kindof(const struct stat& info)
{
    if (S_ISREG(info.st_mode)) return FileKind::regular;
    return S_ISDIR(info.st_mode) ? FileKind::folder : FileKind::other;
}

FileKind kindof(const QString& path)
{
    struct stat info { };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return FileKind::missing;
    return kindof(info);
}

// The kernel shows its own state as files that call themselves regular and empty,
// and some hand out bytes for ever: none of them is a record or a setting.
bool onkernelfilesystem(int fd)
{
    struct statfs info { };
    return ::fstatfs(fd, &info) == 0 && (info.f_type == PROC_SUPER_MAGIC || info.f_type == SYSFS_MAGIC);
}

}  // namespace

QString notregularfile(const QString& path)
{
    switch (kindof(path)) {
    case FileKind::regular: return QString();
    case FileKind::missing: return u"「%1」が見つかりません。"_s.arg(path);
    case FileKind::folder: return u"「%1」はフォルダです。ファイルを選んでください。"_s.arg(path);
    case FileKind::other: break;
    }
    return u"「%1」は普通のファイルではありません（パイプや装置）。ファイルを選んでください。"_s.arg(path);
}

FileOpened openregularfile(QFile& file)
{
    const FileKind kind = kindof(file.fileName());
    if (kind == FileKind::missing) return FileOpened::cannotOpen;
    if (kind != FileKind::regular) return FileOpened::notRegular;
    // Opened without waiting and looked at again: the name may have been
    // given to something else since.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FileOpened::cannotOpen;
    struct stat info { };
    const bool regular = ::fstat(fd, &info) == 0 && kindof(info) == FileKind::regular && !onkernelfilesystem(fd);
    if (regular && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return FileOpened::yes;
    ::close(fd);
    return regular ? FileOpened::cannotOpen : FileOpened::notRegular;
}

std::optional<QByteArray> readwithin(QFile& file, qint64 sizelimit)
{
    if (file.size() > sizelimit) return std::nullopt;
    // The size is read in one go; what comes after it in blocks.
    constexpr qint64 blockBytes = qint64(64) * 1024;
    QByteArray bytes;
    for (qint64 wanted = file.size() + 1; bytes.size() <= sizelimit; wanted = blockBytes) {
        const QByteArray more = file.read(std::min(wanted, sizelimit + 1 - bytes.size()));
        if (more.isEmpty()) return bytes;
        bytes += more;
    }
    return std::nullopt;
}

std::optional<QByteArray> readregularfile(const QString& path, qint64 sizelimit)
{
    QFile file(path);
    if (openregularfile(file) != FileOpened::yes) return std::nullopt;
    return readwithin(file, sizelimit);
}

}  // namespace n7v
