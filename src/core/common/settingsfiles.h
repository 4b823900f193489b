#pragma once
// Every settings file under data/setting/ in one typed catalogue: where it lies and
// how it is read and written; a default-constructed settings struct holds what a
// fresh start writes. The fresh data tree writes every file of it and the title
// window finds the window that edits a file by the file's settings type
// (ui/title/frmtitle_settings.cpp), so a file added here without saying which
// window edits it fails to compile.
//
//   foreachsettingsfile([](const auto& file) { file.write({}, nullptr); });   // every file's defaults
//   const SettingsFile<HaikeiSettings>& haikei = settingsfile<HaikeiSettings>();
//   HaikeiSettings read = haikei.read(nullptr);
#include "core/common/passwords.h"
#include "core/common/settings.h"

#include <QString>

#include <tuple>

namespace n7v {

template <typename Settings> struct SettingsFile {
    using settings = Settings;
    QString path;
    Settings (*read)(int* problems);
    bool (*write)(const Settings& settings, QString* error);
};

// In the order a fresh start writes them.
using SettingsFiles = std::tuple<SettingsFile<RomakanaSettings>, SettingsFile<TimeSettings>, SettingsFile<MiniSettings>,
    SettingsFile<KeyviewSettings>, SettingsFile<WindowsitiSettings>, SettingsFile<HaikeiSettings>,
    SettingsFile<JisakuSettings>, SettingsFile<KeyhairetuSettings>, SettingsFile<AnimeSettings>,
    SettingsFile<PasswordEntries>>;

const SettingsFiles& settingsfiles();

template <typename Settings> const SettingsFile<Settings>& settingsfile()
{
    return std::get<SettingsFile<Settings>>(settingsfiles());
}

// Calls `visit` with every file of the catalogue, in its order.
template <typename Visit> void foreachsettingsfile(Visit&& visit)
{
    std::apply([&](const auto&... file) { (visit(file), ...); }, settingsfiles());
}

}  // namespace n7v
