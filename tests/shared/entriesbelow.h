#pragma once
// Every entry below a folder, to compare a tree before and after: each file with
// its bytes, each folder by its path ending in "/". Links are listed as what they
// point at, never followed into; a link to anything but a folder by the path it
// holds, never read through, as what it points at may never end (/proc/self/pagemap).
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

namespace n7v::fixtures {

inline QMap<QString, QByteArray> entriesbelow(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (it.fileInfo().isDir())
            entries.insert(path + u'/', QByteArray());
        else if (it.fileInfo().isSymLink())
            entries.insert(path, "link to " + QFile::encodeName(it.fileInfo().symLinkTarget()));
        else
            entries.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not read>"));
    }
    return entries;
}

}  // namespace n7v::fixtures
