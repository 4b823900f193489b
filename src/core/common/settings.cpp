/*
 * Reads and writes the settings files, one struct per file. Each reader goes through readSettings,
 * which opens a RecordReader, lets a lambda pull the fields in file order into a
 * default-constructed struct, and reports the reader's problem flags. The field helpers (text,
 * nonemptytext, rawline, valueor, twipsor) put the field's default in place of a missing, too long
 * or out-of-range value, and the last three kinds are noted on the reader. Each writer hands
 * writesettings a lambda that emits the same fields in the same order, so a reader and its writer
 * must change together.
 */
#include "core/common/settings.h"

#include "core/common/levelnames.h"
#include "core/common/numbertext.h"
#include "core/common/recordfile.h"
#include "core/common/settingsfields.h"

#include <algorithm>
#include <cmath>

namespace n7v {

namespace {

// False (and a noted problem) for a text longer than its field allows.
bool fits(RecordReader& in, const QString& text, int limit)
{
    // Length counts QString code units, so a text of exactly limit characters still fits.
    if (text.size() <= limit) return true;
    in.noteproblem(RecordReader::tooLong);
    return false;
}

// A text that fits its field, or the fallback.
QString fitting(RecordReader& in, const QString& text, const QString& fallback, int limit)
{
    return fits(in, text, limit) ? text : fallback;
}

// Limit defaults to settingsTextLimit; the callers that read file paths pass settingsPathLimit
// instead.
QString text(RecordReader& in, const QString& fallback, int limit = settingsTextLimit)
{
    return fitting(in, in.readtext(fallback), fallback, limit);
}

// A text whose empty value means "not set" (an input method, a font name).
QString nonemptytext(RecordReader& in, const QString& fallback)
{
    // An empty read goes back to the fallback without a noted problem, unlike a text that is too
    // long.
    const QString read = text(in, fallback);
    return read.isEmpty() ? fallback : read;
}

// A value kept as read (a number or a text), or the fallback when the file is short.
value valueor(RecordReader& in, const value& fallback)
{
    if (in.atend()) {
        in.readvalue();  // records the short file
        return fallback;
    }
    value v = in.readvalue();
    // An empty value, or a text beyond settingsTextLimit, gives the fallback; a number is kept at
    // any size, and a text that fits stays a text, so a quoted "300" is not turned into the number
    // 300.
    if (v.isempty() || (v.type() == value::kind::text && !fits(in, v.totext(), settingsTextLimit))) return fallback;
    return v;
}

// A position in twips within settingsTwipsLimit. One beyond it (or not a finite
// number) was never written by a window: the file reads as damaged and the field
// takes its fallback, as a text too long for its field does.
double twipsor(RecordReader& in, double fallback)
{
    const double number = in.readnumber(fallback);
    // For example 1'000'000 and -1'000'000 are kept, while 1'000'000.5, an infinity or NaN gives
    // the fallback with outOfRange noted.
    if (std::isfinite(number) && std::abs(number) <= settingsTwipsLimit) return number;
    in.noteproblem(RecordReader::outOfRange);
    return fallback;
}

// Settings is default-constructed first, so every field that fill does not reach (an unopened
// file, or one that ends early) keeps its default; problems gets the reader's flags even when the
// file did not open, and a null pointer skips that.
template <typename Settings, typename Fill> Settings readSettings(const QString& path, int* problems, Fill fill)
{
    RecordReader in(path);
    Settings settings;
    if (in.opened()) fill(in, settings);
    if (problems) *problems = in.problems();
    return settings;
}

}  // namespace

QString rawline(RecordReader& in, const QString& fallback, int limit)
{
    if (in.atend()) {
        in.readline();  // records the short file
        return fallback;
    }
    return fitting(in, in.readline(), fallback, limit);
}

std::array<qint64, keyviewFlagCount> defaultkeyviewflags()
{
    // The first spelling of each group, except しゃ (sha) and っ (doubling the
    // next consonant); flag 14 (xn before な, や and ん rows) off.
    return {1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1,
        0, 0, 1, 0};
}

std::array<QString, jisakuLevelCount> defaultjisakulevels()
{
    std::array<QString, jisakuLevelCount> levels;
    for (int j = 0; j < jisakuLevelCount; ++j) levels[j] = builtinlevelname(j);
    return levels;
}

// ---- readers ----

RomakanaSettings readromakana(int* problems)
{
    // One field; an empty or too-long text leaves the default that inputmethodtext gives.
    return readSettings<RomakanaSettings>(settingsPath::romakana, problems,
        [](RecordReader& in, RomakanaSettings& s) { s.nyuuryoku = nonemptytext(in, s.nyuuryoku); });
}

qint64 clampcountdown(double seconds)
{
    // The bounds are doubles because std::clamp deduces a single type from all three arguments, so
    // Int must give a double here; the cast to qint64 happens only after the value lies within 1
    // to 9.
    constexpr double fewest = 1;
    constexpr double most = 9;
    return static_cast<qint64>(std::clamp(Int(seconds), fewest, most));
}

TimeSettings readtimesetting(int* problems)
{
    return readSettings<TimeSettings>(settingsPath::timesetting, problems, [](RecordReader& in, TimeSettings& s) {
        // A missing integer keeps the default 3, and clampcountdown turns 0 into 1 and 50 into 9;
        // this is the only reader here that clamps instead of falling back.
        s.starttimekankaku = clampcountdown(static_cast<double>(in.readinteger(s.starttimekankaku)));
    });
}

MiniSettings readmini(int* problems)
{
    return readSettings<MiniSettings>(settingsPath::mini, problems, [](RecordReader& in, MiniSettings& s) {
        s.miniari = in.readinteger(s.miniari);
        s.minicaption = text(in, s.minicaption);
    });
}

KeyviewSettings readkeyview(int* problems)
{
    return readSettings<KeyviewSettings>(settingsPath::keyview, problems, [](RecordReader& in, KeyviewSettings& s) {
        // Same order as the single line writekeyview emits.
        for (qint64& flag : s.keyviewflags) flag = in.readinteger(flag);
    });
}

WindowsitiSettings readwindowsiti(int* problems)
{
    return readSettings<WindowsitiSettings>(
        settingsPath::windowsiti, problems, [](RecordReader& in, WindowsitiSettings& s) {
            // Six positions, six view flags, three fonts and three samples, in the order
            // writewindowsiti prints them across its ten lines; reordering either list shifts
            // every later field.
            for (double* offset : {&s.itienglishscroll, &s.itihiraganascroll, &s.itikanjiscroll, &s.itienglishkotei,
                     &s.itihiraganakotei, &s.itikanjikotei})
                *offset = twipsor(in, *offset);
            for (qint64* view : {&s.viewenglishscroll, &s.viewhiraganascroll, &s.viewkanjiscroll, &s.viewenglishkotei,
                     &s.viewhiraganakotei, &s.viewkanjikotei})
                *view = in.readinteger(*view);
            for (QString* font : {&s.fontenglish, &s.fonthiragana, &s.fontkanji}) {
                // A blank font line keeps the default font, while a blank sample line is kept as
                // an empty sample.
                const QString face = rawline(in, *font);
                if (!face.isEmpty()) *font = face;
            }
            for (QString* sample : {&s.sampleenglish, &s.samplehiragana, &s.samplekanji})
                *sample = rawline(in, *sample);
        });
}

HaikeiSettings readhaikei(int* problems)
{
    return readSettings<HaikeiSettings>(settingsPath::haikei, problems, [](RecordReader& in, HaikeiSettings& s) {
        s.backcolor = in.readinteger(s.backcolor);
        // The picture path may run to settingsPathLimit characters and is read raw, so a path
        // containing commas stays whole.
        s.haikeiimage = rawline(in, s.haikeiimage, settingsPathLimit);
        s.haikeiimagenasi = in.readinteger(s.haikeiimagenasi);
        s.haikeiautosize = in.readinteger(s.haikeiautosize);
        s.haikeitop = twipsor(in, s.haikeitop);
        s.haikeileft = twipsor(in, s.haikeileft);
    });
}

JisakuSettings readjisakusetting(int* problems)
{
    return readSettings<JisakuSettings>(settingsPath::jisakusetting, problems, [](RecordReader& in, JisakuSettings& s) {
        // The word file and music paths use settingsPathLimit; the level names use
        // settingsTextLimit.
        s.jisakuword = text(in, s.jisakuword, settingsPathLimit);
        s.jisakurandom = in.readinteger(s.jisakurandom);
        s.jisakuspace = in.readinteger(s.jisakuspace);
        s.jisakumojiutikiri = in.readinteger(s.jisakumojiutikiri);
        // valueor keeps the kind it read, so 300 or "300" in the file comes back out of the writer
        // as the same kind.
        s.jisakumojisuu = valueor(in, s.jisakumojisuu);
        s.jisakumusicsaisei = in.readinteger(s.jisakumusicsaisei);
        s.jisakumusic = text(in, s.jisakumusic, settingsPathLimit);
        s.levelkankaku = valueor(in, s.levelkankaku);
        s.pcdemo = in.readinteger(s.pcdemo);
        // Nine single fields, then the level names in array order: the same sequence
        // writejisakusetting writes.
        for (QString& level : s.jisakulevel) level = text(in, level);
    });
}

KeyhairetuSettings readkeyhairetu(int* problems)
{
    return readSettings<KeyhairetuSettings>(
        settingsPath::keyhairetu, problems, [](RecordReader& in, KeyhairetuSettings& s) {
            s.keyguide = in.readinteger(s.keyguide);
            // Order: keyguide, 301 key colours, 5 row positions, 5 captions, then the message,
            // matching the lines of writekeyhairetu.
            for (qint64& color : s.keycolor) color = in.readinteger(color);
            for (int k = 1; k <= handRowCount; ++k) s.linekeyx[k] = twipsor(in, s.linekeyx[k]);
            for (int k = 1; k <= gaidoTextCount; ++k) s.gaidotext[k] = text(in, s.gaidotext[k]);
            s.gaidomessage = text(in, s.gaidomessage);
        });
}

AnimeSettings readanimesetting(int* problems)
{
    return readSettings<AnimeSettings>(settingsPath::animesetting, problems,
        [](RecordReader& in, AnimeSettings& s) { s.animeinterval = in.readinteger(s.animeinterval); });
}

// ---- writers ----

bool writeromakana(const RomakanaSettings& s, QString* error)
{
    return writesettings(settingsPath::romakana, error, [&](RecordWriter& out) { out.writeline({s.nyuuryoku}); });
}

bool writetimesetting(const TimeSettings& s, QString* error)
{
    return writesettings(
        settingsPath::timesetting, error, [&](RecordWriter& out) { out.writeline({s.starttimekankaku}); });
}

bool writemini(const MiniSettings& s, QString* error)
{
    return writesettings(settingsPath::mini, error, [&](RecordWriter& out) {
        out.printline({s.miniari});
        out.printline({s.minicaption});
    });
}

bool writekeyview(const KeyviewSettings& s, QString* error)
{
    // All 40 flags go on one line, as a list of values built from the array.
    return writesettings(settingsPath::keyview, error,
        [&](RecordWriter& out) { out.writeline(QList<value>(s.keyviewflags.begin(), s.keyviewflags.end())); });
}

bool writewindowsiti(const WindowsitiSettings& s, QString* error)
{
    return writesettings(settingsPath::windowsiti, error, [&](RecordWriter& out) {
        // Three values per line, so these four lines and the six text lines hold the 18 fields
        // readwindowsiti reads in this order.
        out.printline({s.itienglishscroll, s.itihiraganascroll, s.itikanjiscroll});
        out.printline({s.itienglishkotei, s.itihiraganakotei, s.itikanjikotei});
        out.printline({s.viewenglishscroll, s.viewhiraganascroll, s.viewkanjiscroll});
        out.printline({s.viewenglishkotei, s.viewhiraganakotei, s.viewkanjikotei});
        // Each text gets a print-style line of its own, which rawline reads back whole.
        for (const QString& text :
            {s.fontenglish, s.fonthiragana, s.fontkanji, s.sampleenglish, s.samplehiragana, s.samplekanji})
            out.printline({text});
    });
}

bool writehaikei(const HaikeiSettings& s, QString* error)
{
    return writesettings(settingsPath::haikei, error, [&](RecordWriter& out) {
        out.printline({s.backcolor});
        out.printline({s.haikeiimage});
        out.printline({s.haikeiimagenasi});
        out.printline({s.haikeiautosize});
        out.printline({s.haikeitop});
        out.printline({s.haikeileft});
    });
}

bool writejisakusetting(const JisakuSettings& s, QString* error)
{
    return writesettings(settingsPath::jisakusetting, error, [&](RecordWriter& out) {
        // Wrapping each field in value lets one loop write them; jisakumojisuu and levelkankaku
        // are already values and keep their number or text kind.
        for (const value& v :
            {value(s.jisakuword), value(s.jisakurandom), value(s.jisakuspace), value(s.jisakumojiutikiri),
                s.jisakumojisuu, value(s.jisakumusicsaisei), value(s.jisakumusic), s.levelkankaku, value(s.pcdemo)})
            out.writeline({v});
        for (const QString& level : s.jisakulevel) out.writeline({level});
    });
}

bool writekeyhairetu(const KeyhairetuSettings& s, QString* error)
{
    return writesettings(settingsPath::keyhairetu, error, [&](RecordWriter& out) {
        out.writeline({s.keyguide});
        for (const qint64 color : s.keycolor) out.writeline({color});
        // Loops start at 1 to skip the unused element 0, mirroring readkeyhairetu.
        for (int k = 1; k <= handRowCount; ++k) out.writeline({s.linekeyx[k]});
        for (int k = 1; k <= gaidoTextCount; ++k) out.writeline({s.gaidotext[k]});
        out.writeline({s.gaidomessage});
    });
}

bool writeanimesetting(const AnimeSettings& s, QString* error)
{
    return writesettings(
        settingsPath::animesetting, error, [&](RecordWriter& out) { out.writeline({s.animeinterval}); });
}

}  // namespace n7v
