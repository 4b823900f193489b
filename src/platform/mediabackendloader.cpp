#include "platform/mediabackend.h"

#include <QCoreApplication>
#include <QLibrary>

namespace n7v {

MediaBackendMaker mediabackendmaker()
{
    static const MediaBackendMaker maker = [] {
        // Every symbol is bound as the library loads: a library that cannot
        // bind one is refused here, and the music stays silent, rather than
        // ending the program when the missing function is first called.
        const auto resolve = [](const QString& name) {
            QLibrary library(name);
            library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            // Never unloaded: the players it makes live until the program ends.
            return reinterpret_cast<MediaBackendMaker>(library.resolve("n7v_makemediabackend"));
        };
        const QString besideprogram = QCoreApplication::applicationDirPath() + QStringLiteral("/n7v_media");
        if (const MediaBackendMaker found = resolve(besideprogram)) return found;
        return resolve(QStringLiteral("n7v_media"));
    }();
    return maker;
}

}  // namespace n7v
