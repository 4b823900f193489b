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
    const QByteArray content = source.readAll();
    QSaveFile target(to);
    const bool copied = target.open(QIODevice::WriteOnly) && target.write(content) == content.size() && target.commit();
    if (!copied && error) *error = target.errorString();
    return copied;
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
