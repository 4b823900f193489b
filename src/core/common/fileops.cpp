#include "core/common/fileops.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace n7v {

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

bool removeMatching(const QString& folder, const QString& pattern)
{
    QDir dir(folder);
    bool allRemoved = true;
    for (const QString& name : dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System))
        allRemoved = dir.remove(name) && allRemoved;
    return allRemoved;
}

}  // namespace n7v
