#include "platform/mediabackend.h"

#include <QLibrary>

namespace n7v {
namespace {

using BackendLoad = MediaBackend* (*)(bool midi, std::stop_token stop);

BackendLoad backendload(const QString& programFolder)
{
    static const BackendLoad load = [&programFolder] {
        // Every symbol is bound as the library loads: a library that cannot
        // bind one is refused here, and the music stays silent, rather than
        // ending the program when the missing function is first called.
        const auto resolve = [](const QString& name) {
            QLibrary library(name);
            library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            // Never unloaded: the players it makes live until the program ends.
            return reinterpret_cast<BackendLoad>(library.resolve("n7v_loadmediabackend"));
        };
        if (const BackendLoad found = resolve(programFolder + QStringLiteral("/n7v_media"))) return found;
        return resolve(QStringLiteral("n7v_media"));
    }();
    return load;
}

}  // namespace

std::unique_ptr<MediaBackend> loadmediabackend(const QString& programFolder, bool midi, std::stop_token stop)
{
    const BackendLoad load = backendload(programFolder);
    return std::unique_ptr<MediaBackend>(load ? load(midi, std::move(stop)) : nullptr);
}

}  // namespace n7v
