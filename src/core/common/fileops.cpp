#include "core/common/fileops.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

// An open file descriptor that closes itself.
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
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    bool writeAll(const QByteArray& bytes) const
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
    if (error) *error = path + u": "_s + fileErrorText(errno);
    return false;
}

}  // namespace

bool copyFileReplacing(const QString& from, const QString& to, QString* error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error) *error = source.errorString();
        return false;
    }
    return writeFileReplacing(to, source.readAll(), error);
}

bool writeFileReplacing(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error) *error = file.errorString();
    return written;
}

bool writeDurably(const QString& path, const QByteArray& bytes, QString* error)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen() || !file.writeAll(bytes) || ::fsync(file.fd()) != 0) return fail(error, path);
    return true;
}

bool appendDurablyAt(const QString& path, qint64 size, const QByteArray& bytes, QString* error)
{
    const Descriptor file(path, O_WRONLY);
    if (!file.isOpen() || ::ftruncate(file.fd(), off_t(size)) != 0 || ::lseek(file.fd(), off_t(size), SEEK_SET) < 0
        || !file.writeAll(bytes) || ::fsync(file.fd()) != 0)
        return fail(error, path);
    return true;
}

bool syncFolder(const QString& folder)
{
    const Descriptor dir(folder.isEmpty() ? u"."_s : folder, O_RDONLY | O_DIRECTORY);
    return dir.isOpen() && ::fsync(dir.fd()) == 0;
}

bool renameReplacing(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString fileErrorText(int errorNumber)
{
    if (errorNumber == ENOSPC || errorNumber == EDQUOT)
        return u"ディスクの空き容量が足りません（no space left on the disk）"_s;
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString notRegularFile(const QString& path)
{
    struct stat info { };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return u"「%1」が見つかりません。"_s.arg(path);
    if (S_ISREG(info.st_mode)) return QString();
    if (S_ISDIR(info.st_mode)) return u"「%1」はフォルダです。ファイルを選んでください。"_s.arg(path);
    return u"「%1」は普通のファイルではありません（パイプや装置）。ファイルを選んでください。"_s.arg(path);
}

}  // namespace n7v
