/*
 * Builds the catalogue that pairs each settings file's path with its reader and writer.
 */
#include "core/common/settingsfiles.h"

namespace n7v {

const SettingsFiles& settingsfiles()
{
    // Built once, on the first call; the entries follow the element order of SettingsFiles,
    // because the braced list initializes the tuple by position.
    static const SettingsFiles files{
        {settingsPath::romakana, readromakana, writeromakana},
        {settingsPath::timesetting, readtimesetting, writetimesetting},
        {settingsPath::mini, readmini, writemini},
        {settingsPath::keyview, readkeyview, writekeyview},
        {settingsPath::windowsiti, readwindowsiti, writewindowsiti},
        {settingsPath::haikei, readhaikei, writehaikei},
        {settingsPath::jisakusetting, readjisakusetting, writejisakusetting},
        {settingsPath::keyhairetu, readkeyhairetu, writekeyhairetu},
        {settingsPath::animesetting, readanimesetting, writeanimesetting},
        {passwordIniPath, readpasswordini, writepasswordini},
    };
    return files;
}

}  // namespace n7v
