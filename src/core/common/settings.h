#pragma once
// The settings files under data/setting/: one struct per file, a reader that
// never fails and a writer that rewrites the whole file (temporary file and
// rename). A default-constructed struct holds the defaults of a fresh start.
//
//   HaikeiSettings haikei = readhaikei();          // defaults for whatever is missing or short
//   int problems = 0;
//   KeyviewSettings keyview = readkeyview(&problems);   // RecordReader problem flags
//   if (problems & RecordReader::missingFile) ...
//   haikei.backcolor = 0;
//   if (!writehaikei(haikei, &error)) ...          // the file keeps its old content
//
// Values are kept as read, also values a window would not write (a keyview
// flag of 2, a countdown of 0): only a missing value, one of the wrong kind or a
// text longer than its field takes its default; positions are clamped. Arrays numbered from 1 in the files (linekeyx, gaidotext)
// keep index 0 unused, so row k is element k. The password file is in
// common/passwords.h.
#include "core/common/inputmethod.h"
#include "core/common/value.h"

#include <QString>
#include <array>

namespace n7v {

namespace settingsPath {
inline const QString folder = QStringLiteral("data/setting/");
inline const QString romakana = QStringLiteral("data/setting/romakana.ini");
inline const QString timesetting = QStringLiteral("data/setting/timesetting.ini");
inline const QString mini = QStringLiteral("data/setting/mini.ini");
inline const QString keyview = QStringLiteral("data/setting/keyview.ini");
inline const QString windowsiti = QStringLiteral("data/setting/windowsiti.ini");
inline const QString haikei = QStringLiteral("data/setting/haikei.ini");
inline const QString jisakusetting = QStringLiteral("data/setting/jisakusetting.ini");
inline const QString keyhairetu = QStringLiteral("data/setting/keyhairetu.ini");
inline const QString animesetting = QStringLiteral("data/setting/animesetting.ini");
}  // namespace settingsPath

// The longest text a settings file holds in one field: what the player types
// (captions, level names, sample texts) and file paths. A longer text in a file
// reads as damaged and the field takes its default; the windows take no more.
constexpr int settingsTextLimit = 200;
constexpr int settingsPathLimit = 4096;
// Positions and distances in twips lie within these bounds, far beyond any
// window, so that any of them converts to pixels within an int; a file holding
// one beyond them reads as damaged.
constexpr double settingsTwipsLimit = 1'000'000;

// The sample custom word file a fresh start creates, named by the default jisakusetting.ini.
inline const QString sampleWordFilePath = QStringLiteral("data/data/jisakusample.txt");
inline const QString defaultLineFont = QStringLiteral("ＭＳ ゴシック");

// romakana.ini: one write-style text.
struct RomakanaSettings {
    QString nyuuryoku = inputmethodtext(InputMethod::roma);  // "roma" or "kana" (other texts are kept)
};

// timesetting.ini: one write-style number.
struct TimeSettings {
    qint64 starttimekankaku = 3;  // countdown seconds, 1 to 9 (clampcountdown)
};

// The countdown is whole seconds from 1 to 9: a number rounded down and kept within
// them ("3.9" gives 3, 12 gives 9, -0.5 gives 1). The countdown window clamps what it
// saves and readtimesetting() what it reads, so no file makes an endless countdown.
qint64 clampcountdown(double seconds);

// mini.ini: two print-style lines.
struct MiniSettings {
    qint64 miniari = 0;  // 1 = small-window mode
    QString minicaption = QStringLiteral("N7V");  // caption in small-window mode
};

// keyview.ini: one write-style line of 40 flags.
constexpr int keyviewFlagCount = 40;
std::array<qint64, keyviewFlagCount> defaultkeyviewflags();
struct KeyviewSettings {
    // keyviewflags[0] is flag 1 (si) ... keyviewflags[39] is flag 40 (qwi).
    std::array<qint64, keyviewFlagCount> keyviewflags = defaultkeyviewflags();
};

// windowsiti.ini: ten print-style lines.
struct WindowsitiSettings {
    double itienglishscroll = 0, itihiraganascroll = 480, itikanjiscroll = 960;
    double itienglishkotei = 1440, itihiraganakotei = 2160, itikanjikotei = 2880;
    qint64 viewenglishscroll = 1, viewhiraganascroll = 1, viewkanjiscroll = 1;
    qint64 viewenglishkotei = 1, viewhiraganakotei = 1, viewkanjikotei = 1;
    QString fontenglish = defaultLineFont, fonthiragana = defaultLineFont, fontkanji = defaultLineFont;
    QString sampleenglish = QStringLiteral("nihongo");
    QString samplehiragana = QStringLiteral("にほんご");
    QString samplekanji = QStringLiteral("日本語");
};

// haikei.ini: six print-style lines.
struct HaikeiSettings {
    qint64 backcolor = 8404992;  // blue x 65536 + green x 256 + red
    QString haikeiimage;  // picture path, "" = none
    qint64 haikeiimagenasi = 1;  // 1 = no picture
    qint64 haikeiautosize = 1;  // 1 = stretched over 9975 x 7695 twips
    double haikeitop = 0;  // twips
    double haikeileft = 0;  // twips
};

// jisakusetting.ini: 69 write-style lines.
constexpr int jisakuLevelCount = 60;
std::array<QString, jisakuLevelCount> defaultjisakulevels();  // the built-in level names
struct JisakuSettings {
    QString jisakuword = sampleWordFilePath;
    qint64 jisakurandom = 1;
    qint64 jisakuspace = 1;
    qint64 jisakumojiutikiri = 0;
    value jisakumojisuu = value(QStringLiteral("300"));  // a number, or a text holding one
    qint64 jisakumusicsaisei = 0;
    QString jisakumusic;
    value levelkankaku = value(QStringLiteral("12"));  // a number, or a text holding one
    qint64 pcdemo = 0;
    std::array<QString, jisakuLevelCount> jisakulevel = defaultjisakulevels();
};

// keyhairetu.ini: 313 write-style lines.
constexpr int keyColorCount = 301;
constexpr int handRowCount = 5;
constexpr int gaidoTextCount = 5;
std::array<qint64, keyColorCount> defaultkeycolors();  // the project's finger chart
std::array<double, handRowCount + 1> defaultlinekeyx();
struct KeyhairetuSettings {
    qint64 keyguide = 1;
    std::array<qint64, keyColorCount> keycolor = defaultkeycolors();  // by key-label code 0 to 300
    std::array<double, handRowCount + 1> linekeyx = defaultlinekeyx();  // rows 1 to 5
    std::array<QString, gaidoTextCount + 1> gaidotext;  // captions 1 to 5
    QString gaidomessage;
};

// animesetting.ini: one write-style number.
struct AnimeSettings {
    qint64 animeinterval = 100;
};

RomakanaSettings readromakana(int* problems = nullptr);
TimeSettings readtimesetting(int* problems = nullptr);
MiniSettings readmini(int* problems = nullptr);
KeyviewSettings readkeyview(int* problems = nullptr);
WindowsitiSettings readwindowsiti(int* problems = nullptr);
HaikeiSettings readhaikei(int* problems = nullptr);
JisakuSettings readjisakusetting(int* problems = nullptr);
KeyhairetuSettings readkeyhairetu(int* problems = nullptr);
AnimeSettings readanimesetting(int* problems = nullptr);

bool writeromakana(const RomakanaSettings& settings, QString* error = nullptr);
bool writetimesetting(const TimeSettings& settings, QString* error = nullptr);
bool writemini(const MiniSettings& settings, QString* error = nullptr);
bool writekeyview(const KeyviewSettings& settings, QString* error = nullptr);
bool writewindowsiti(const WindowsitiSettings& settings, QString* error = nullptr);
bool writehaikei(const HaikeiSettings& settings, QString* error = nullptr);
bool writejisakusetting(const JisakuSettings& settings, QString* error = nullptr);
bool writekeyhairetu(const KeyhairetuSettings& settings, QString* error = nullptr);
bool writeanimesetting(const AnimeSettings& settings, QString* error = nullptr);

}  // namespace n7v
