#include "core/common/settings.h"

#include "core/common/levelnames.h"
#include "core/common/numbertext.h"
#include "core/common/recordfile.h"

#include <algorithm>
#include <cmath>

namespace n7v {

namespace {

// False (and a noted problem) for a text longer than its field allows.
bool fits(RecordReader& in, const QString& text, int limit)
{
    if (text.size() <= limit) return true;
    in.noteProblem(RecordReader::tooLong);
    return false;
}

// A text that fits its field, or the fallback.
QString fitting(RecordReader& in, const QString& text, const QString& fallback, int limit)
{
    return fits(in, text, limit) ? text : fallback;
}

QString text(RecordReader& in, const QString& fallback, int limit = settingsTextLimit)
{
    return fitting(in, in.readText(fallback), fallback, limit);
}

// A text whose empty value means "not set" (an input method, a font name).
QString nonEmptyText(RecordReader& in, const QString& fallback)
{
    const QString read = text(in, fallback);
    return read.isEmpty() ? fallback : read;
}

// A print-style text line read whole, commas, quotes and leading blanks included,
// or the fallback when the file is short. These lines hold what the player typed or
// chose (a picture path, a sample text), which may hold any character.
QString rawLine(RecordReader& in, const QString& fallback, int limit = settingsTextLimit)
{
    if (in.atEnd()) {
        in.readLine();  // records the short file
        return fallback;
    }
    return fitting(in, in.readLine(), fallback, limit);
}

// A value kept as read (a number or a text), or the fallback when the file is short.
value valueOr(RecordReader& in, const value& fallback)
{
    if (in.atEnd()) {
        in.readValue();  // records the short file
        return fallback;
    }
    const value v = in.readValue();
    if (v.isEmpty() || (v.type() == value::kind::text && !fits(in, v.toText(), settingsTextLimit))) return fallback;
    return v;
}

// A position in twips within settingsTwipsLimit; not a finite number gives the fallback.
double twipsOr(RecordReader& in, double fallback)
{
    const double number = in.readNumber(fallback);
    return std::isfinite(number) ? std::clamp(number, -settingsTwipsLimit, settingsTwipsLimit) : fallback;
}

template <typename Settings, typename Fill> Settings readSettings(const QString& path, int* problems, Fill fill)
{
    RecordReader in(path);
    Settings settings;
    if (in.opened()) fill(in, settings);
    if (problems) *problems = in.problems();
    return settings;
}

template <typename Fill> bool writeSettings(const QString& path, QString* error, Fill fill)
{
    RecordWriter out(path);
    fill(out);
    const bool written = out.commit();
    if (!written && error) *error = out.errorString();
    return written;
}

}  // namespace

std::array<qint64, keyviewFlagCount> defaultKeyviewFlags()
{
    // The first spelling of each group, except しゃ (sha) and っ (doubling the
    // next consonant); flag 14 (xn before な, や and ん rows) off.
    return {1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1,
        0, 0, 1, 0};
}

std::array<QString, jisakuLevelCount> defaultJisakuLevels()
{
    std::array<QString, jisakuLevelCount> levels;
    for (int j = 0; j < jisakuLevelCount; ++j) levels[j] = builtinLevelName(j);
    return levels;
}

// ---- readers ----

RomakanaSettings readRomakana(int* problems)
{
    return readSettings<RomakanaSettings>(settingsPath::romakana, problems,
        [](RecordReader& in, RomakanaSettings& s) { s.nyuuryoku = nonEmptyText(in, s.nyuuryoku); });
}

qint64 clampcountdown(double seconds)
{
    constexpr double fewest = 1;
    constexpr double most = 9;
    return static_cast<qint64>(std::clamp(Int(seconds), fewest, most));
}

TimeSettings readTimeSetting(int* problems)
{
    return readSettings<TimeSettings>(settingsPath::timesetting, problems, [](RecordReader& in, TimeSettings& s) {
        s.starttimekankaku = clampcountdown(static_cast<double>(in.readInteger(s.starttimekankaku)));
    });
}

MiniSettings readMini(int* problems)
{
    return readSettings<MiniSettings>(settingsPath::mini, problems, [](RecordReader& in, MiniSettings& s) {
        s.miniari = in.readInteger(s.miniari);
        s.minicaption = text(in, s.minicaption);
    });
}

KeyviewSettings readKeyview(int* problems)
{
    return readSettings<KeyviewSettings>(settingsPath::keyview, problems, [](RecordReader& in, KeyviewSettings& s) {
        for (qint64& flag : s.keyviewflags) flag = in.readInteger(flag);
    });
}

WindowsitiSettings readWindowsiti(int* problems)
{
    return readSettings<WindowsitiSettings>(
        settingsPath::windowsiti, problems, [](RecordReader& in, WindowsitiSettings& s) {
            for (double* offset : {&s.itienglishscroll, &s.itihiraganascroll, &s.itikanjiscroll, &s.itienglishkotei,
                     &s.itihiraganakotei, &s.itikanjikotei})
                *offset = twipsOr(in, *offset);
            for (qint64* view : {&s.viewenglishscroll, &s.viewhiraganascroll, &s.viewkanjiscroll, &s.viewenglishkotei,
                     &s.viewhiraganakotei, &s.viewkanjikotei})
                *view = in.readInteger(*view);
            for (QString* font : {&s.fontenglish, &s.fonthiragana, &s.fontkanji}) {
                const QString face = rawLine(in, *font);
                if (!face.isEmpty()) *font = face;
            }
            for (QString* sample : {&s.sampleenglish, &s.samplehiragana, &s.samplekanji})
                *sample = rawLine(in, *sample);
        });
}

HaikeiSettings readHaikei(int* problems)
{
    return readSettings<HaikeiSettings>(settingsPath::haikei, problems, [](RecordReader& in, HaikeiSettings& s) {
        s.backcolor = in.readInteger(s.backcolor);
        s.haikeiimage = rawLine(in, s.haikeiimage, settingsPathLimit);
        s.haikeiimagenasi = in.readInteger(s.haikeiimagenasi);
        s.haikeiautosize = in.readInteger(s.haikeiautosize);
        s.haikeitop = twipsOr(in, s.haikeitop);
        s.haikeileft = twipsOr(in, s.haikeileft);
    });
}

JisakuSettings readJisakuSetting(int* problems)
{
    return readSettings<JisakuSettings>(settingsPath::jisakusetting, problems, [](RecordReader& in, JisakuSettings& s) {
        s.jisakuword = text(in, s.jisakuword, settingsPathLimit);
        s.jisakurandom = in.readInteger(s.jisakurandom);
        s.jisakuspace = in.readInteger(s.jisakuspace);
        s.jisakumojiutikiri = in.readInteger(s.jisakumojiutikiri);
        s.jisakumojisuu = valueOr(in, s.jisakumojisuu);
        s.jisakumusicsaisei = in.readInteger(s.jisakumusicsaisei);
        s.jisakumusic = text(in, s.jisakumusic, settingsPathLimit);
        s.levelkankaku = valueOr(in, s.levelkankaku);
        s.pcdemo = in.readInteger(s.pcdemo);
        for (QString& level : s.jisakulevel) level = text(in, level);
    });
}

KeyhairetuSettings readKeyhairetu(int* problems)
{
    return readSettings<KeyhairetuSettings>(
        settingsPath::keyhairetu, problems, [](RecordReader& in, KeyhairetuSettings& s) {
            s.keyguide = in.readInteger(s.keyguide);
            for (qint64& color : s.keycolor) color = in.readInteger(color);
            for (int k = 1; k <= handRowCount; ++k) s.linekeyx[k] = twipsOr(in, s.linekeyx[k]);
            for (int k = 1; k <= gaidoTextCount; ++k) s.gaidotext[k] = text(in, s.gaidotext[k]);
            s.gaidomessage = text(in, s.gaidomessage);
        });
}

AnimeSettings readAnimeSetting(int* problems)
{
    return readSettings<AnimeSettings>(settingsPath::animesetting, problems,
        [](RecordReader& in, AnimeSettings& s) { s.animeinterval = in.readInteger(s.animeinterval); });
}

// ---- writers ----

bool writeRomakana(const RomakanaSettings& s, QString* error)
{
    return writeSettings(settingsPath::romakana, error, [&](RecordWriter& out) { out.writeLine({s.nyuuryoku}); });
}

bool writeTimeSetting(const TimeSettings& s, QString* error)
{
    return writeSettings(
        settingsPath::timesetting, error, [&](RecordWriter& out) { out.writeLine({s.starttimekankaku}); });
}

bool writeMini(const MiniSettings& s, QString* error)
{
    return writeSettings(settingsPath::mini, error, [&](RecordWriter& out) {
        out.printLine({s.miniari});
        out.printLine({s.minicaption});
    });
}

bool writeKeyview(const KeyviewSettings& s, QString* error)
{
    return writeSettings(settingsPath::keyview, error,
        [&](RecordWriter& out) { out.writeLine(QList<value>(s.keyviewflags.begin(), s.keyviewflags.end())); });
}

bool writeWindowsiti(const WindowsitiSettings& s, QString* error)
{
    return writeSettings(settingsPath::windowsiti, error, [&](RecordWriter& out) {
        out.printLine({s.itienglishscroll, s.itihiraganascroll, s.itikanjiscroll});
        out.printLine({s.itienglishkotei, s.itihiraganakotei, s.itikanjikotei});
        out.printLine({s.viewenglishscroll, s.viewhiraganascroll, s.viewkanjiscroll});
        out.printLine({s.viewenglishkotei, s.viewhiraganakotei, s.viewkanjikotei});
        for (const QString& text :
            {s.fontenglish, s.fonthiragana, s.fontkanji, s.sampleenglish, s.samplehiragana, s.samplekanji})
            out.printLine({text});
    });
}

bool writeHaikei(const HaikeiSettings& s, QString* error)
{
    return writeSettings(settingsPath::haikei, error, [&](RecordWriter& out) {
        out.printLine({s.backcolor});
        out.printLine({s.haikeiimage});
        out.printLine({s.haikeiimagenasi});
        out.printLine({s.haikeiautosize});
        out.printLine({s.haikeitop});
        out.printLine({s.haikeileft});
    });
}

bool writeJisakuSetting(const JisakuSettings& s, QString* error)
{
    return writeSettings(settingsPath::jisakusetting, error, [&](RecordWriter& out) {
        for (const value& v :
            {value(s.jisakuword), value(s.jisakurandom), value(s.jisakuspace), value(s.jisakumojiutikiri),
                s.jisakumojisuu, value(s.jisakumusicsaisei), value(s.jisakumusic), s.levelkankaku, value(s.pcdemo)})
            out.writeLine({v});
        for (const QString& level : s.jisakulevel) out.writeLine({level});
    });
}

bool writeKeyhairetu(const KeyhairetuSettings& s, QString* error)
{
    return writeSettings(settingsPath::keyhairetu, error, [&](RecordWriter& out) {
        out.writeLine({s.keyguide});
        for (const qint64 color : s.keycolor) out.writeLine({color});
        for (int k = 1; k <= handRowCount; ++k) out.writeLine({s.linekeyx[k]});
        for (int k = 1; k <= gaidoTextCount; ++k) out.writeLine({s.gaidotext[k]});
        out.writeLine({s.gaidomessage});
    });
}

bool writeAnimeSetting(const AnimeSettings& s, QString* error)
{
    return writeSettings(
        settingsPath::animesetting, error, [&](RecordWriter& out) { out.writeLine({s.animeinterval}); });
}

}  // namespace n7v
