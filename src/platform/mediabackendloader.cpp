#include "platform/mediabackend.h"

#include <QCoreApplication>
#include <QLibrary>

namespace n7v {

MediaBackendMaker mediabackendmaker()
{
    static const MediaBackendMaker maker = [] {
        constexpr const char* symbol = "n7v_makemediabackend";
        // QLibrary::resolve keeps the library loaded until the program ends.
        const QString besideprogram = QCoreApplication::applicationDirPath() + QStringLiteral("/n7v_media");
        if (QFunctionPointer found = QLibrary::resolve(besideprogram, symbol))
            return reinterpret_cast<MediaBackendMaker>(found);
        return reinterpret_cast<MediaBackendMaker>(QLibrary::resolve(QStringLiteral("n7v_media"), symbol));
    }();
    return maker;
}

}  // namespace n7v
