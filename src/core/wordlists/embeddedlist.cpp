#include "core/wordlists/embeddedlist.h"

#include <QFile>

// The resource lives in a static library, so it has to be registered by hand
// before its first use; the macro must stand outside any namespace.
static void registerwordlistresource()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(wordlists);
        return true;
    }();
    (void)registered;
}

namespace n7v {

QStringList embeddedlist(const QString& name)
{
    registerwordlistresource();
    QFile file(QStringLiteral(":/wordlists/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace n7v
