#pragma once
// Files far larger than the game writes, made without filling the disk: what is
// given is written, and zero bytes follow it up to the size asked for as a hole
// (a sparse file), which takes no room and reads as zeros.
//
//   fixtures::makehuge(folder + "score.dat", qint64(1) << 30);        // a gigabyte of zero bytes
//   fixtures::makehuge(path, 16 << 20, "1\r\n2\r\n");                 // two lines before them
//   const qint64 before = fixtures::bytesread();
//   read(path);
//   EXPECT_LT(fixtures::bytesread() - before, 1 << 20);             // it read little of it
//   EXPECT_EQ(fixtures::fingerprint(folder), kept);                  // nothing changed
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace n7v::fixtures {

inline void makehuge(const QString& path, qint64 size, const QByteArray& start = {})
{
    QFile::remove(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(start), start.size());
    ASSERT_TRUE(file.resize(size));
}

// The bytes this process has read from files so far (/proc/self/io), to show a
// reader stopped early.
inline qint64 bytesread()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

// Every file below `folder` with its bytes, or for a file of more than a few
// megabytes its size and the room it takes on the disk: a hole that takes no room
// holds its zeros still, so the file is as it was without being read through.
inline QMap<QString, QByteArray> fingerprint(const QString& folder)
{
    constexpr qint64 readWhole = qint64(16) << 20;
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        struct stat info { };
        if (::stat(QFile::encodeName(path).constData(), &info) != 0) continue;
        if (info.st_size > readWhole)
            files.insert(path,
                "size " + QByteArray::number(qint64(info.st_size)) + ", blocks "
                    + QByteArray::number(qint64(info.st_blocks)));
        else
            files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

}  // namespace n7v::fixtures
