/*
 * Checks word lists against their rules and measures their shape. A Japanese entry is reading
 * groups joined by the group mark, one ideographic space, then the display text, with one group
 * per display character. parseall splits the entries and checks count, form and limits.
 * tangoviolations and placeviolations then run the grouping, character, sound, order and
 * uniqueness checks on the entries that parsed, and all of them report through one Checker into a
 * shared message list. shapeof splits entries the same way without checking them, and tallies
 * lengths, scripts and sounds for the profile tests.
 */
#include "listrules.h"

#include <QHash>
#include <QRegularExpression>

#include <functional>

namespace n7v::listrules {

namespace {

// Separates the reading from the display text; parse requires exactly one in each entry.
const QChar ideographicspace(0x3000);
// Splits the reading into groups, one per display character; kana() leaves it out.
const QChar groupmark(0x30FB);
const QChar longvowel(0x30FC);  // ー
const QChar repeatmark(0x3005);  // 々
const QChar smallke(0x30F6);  // ヶ
const QChar capitalke(0x30B1);  // ケ

// The index is the rank kanaorder gives a plain kana, so あ is 0, か is 5 and ん is 45.
const QString kanatable = QString::fromUtf16(
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん");
// Paired index by index with smallbase, so ゃ maps to や and っ maps to つ.
const QString smallkana = QString::fromUtf16(u"ぁぃぅぇぉっゃゅょゎ");
const QString smallbase = QString::fromUtf16(u"あいうえおつやゆよわ");
// The voiced forms line up with unvoiced by index, so が and か share index 0. The は row starts at
// 15, and the semi-voiced forms rely on that.
const QString voiced = QString::fromUtf16(u"がぎぐげござじずぜぞだぢづでどばびぶべぼ");
const QString unvoiced = QString::fromUtf16(u"かきくけこさしすせそたちつてとはひふへほ");
const QString semivoiced = QString::fromUtf16(u"ぱぴぷぺぽ");

bool ishiragana(QChar c) { return c >= QChar(0x3041) && c <= QChar(0x3093); }
bool iskatakana(QChar c) { return c >= QChar(0x30A1) && c <= QChar(0x30F6); }
bool iskanji(QChar c)
{
    return (c >= QChar(0x4E00) && c <= QChar(0x9FFF)) || (c >= QChar(0x3400) && c <= QChar(0x4DBF));
}
QChar hiraganaof(QChar katakana) { return QChar(katakana.unicode() - 0x60); }

// Where a kana stands in the order of the kana table: by its plain form, an
// unvoiced kana before its voiced and semi-voiced forms, a full-size kana
// before its small form.
int kanaorder(QChar kana)
{
    // Each plain kana takes three voicing slots, and each slot is doubled for size. Tracing ぱ: it
    // is semi-voiced at index 0, so kana becomes unvoiced[15], は, with voicing 2. は has rank 25,
    // so ぱ gives (25*3+2)*2 = 154, after は at 150 and ば at 152.
    int small = 0;
    if (const qsizetype s = smallkana.indexOf(kana); s >= 0) {
        kana = smallbase[s];
        small = 1;
    }
    int voicing = 0;
    if (const qsizetype v = voiced.indexOf(kana); v >= 0) {
        kana = unvoiced[v];
        voicing = 1;
    } else if (const qsizetype p = semivoiced.indexOf(kana); p >= 0) {
        kana = unvoiced[15 + p];
        voicing = 2;
    }
    const qsizetype base = kanatable.indexOf(kana);
    // A character outside the table, such as ー or a katakana, ranks 10000 plus its code. This puts
    // it after every kana, whose ranks stay below 300.
    return base < 0 ? 10000 + kana.unicode() : (int(base) * 3 + voicing) * 2 + small;
}

// Voices the first kana of a group, so かた becomes がた. A group that starts with no kana of the か,
// さ, た or は rows comes back unchanged, and so does an empty one.
QString voicedform(const QString& group)
{
    if (group.isEmpty()) return group;
    const qsizetype u = unvoiced.indexOf(group[0]);
    return u < 0 ? group : voiced[u] + group.mid(1);
}

// Only the は row has semi-voiced forms. Indexes below 15, and -1 for an empty group or any other
// kana, return the group unchanged, while ほし (index 19) becomes ぽし.
QString semivoicedform(const QString& group)
{
    const qsizetype u = group.isEmpty() ? -1 : unvoiced.indexOf(group[0]);
    return u < 15 ? group : semivoiced[u - 15] + group.mid(1);
}

// One parsed entry. Once parse accepts it, groups and display have the same size and no group is
// empty.
struct Entry {
    QString text;
    QStringList groups;
    QString display;
    QString kana() const { return groups.join(QString()); }
};

// Per-list bounds, all counted in UTF-16 code units. count is the wanted number of entries,
// maxreading counts kana without group marks, and maxentry counts the whole text with its marks
// and space.
struct Limits {
    int count;
    int maxdisplay;
    int maxgroup;
    int maxreading;
    int maxentry;
};

// Collects each message as the rule text, a colon and the entry. The tests match on the rule's
// leading word, so keep those prefixes.
class Checker {
public:
    explicit Checker(QStringList& violations)
        : violations_(violations)
    {
    }
    void fail(const QString& rule, const QString& entry) { violations_ << rule + QStringLiteral(": ") + entry; }
    void require(bool ok, const QString& rule, const QString& entry)
    {
        if (!ok) fail(rule, entry);
    }

private:
    // Held by reference, so a Checker must not outlive the list it was given.
    QStringList& violations_;
};

// Splits an entry, or reports why it is no word entry.
bool parse(const QString& text, Entry& entry, Checker& check)
{
    entry.text = text;
    // With no space or with several there is no single split point, so parsing stops here.
    if (text.count(ideographicspace) != 1) {
        check.fail(QStringLiteral("form: not exactly one ideographic space"), text);
        return false;
    }
    const qsizetype space = text.indexOf(ideographicspace);
    // An empty reading, or two marks side by side, yields an empty group.
    entry.groups = text.left(space).split(groupmark);
    entry.display = text.mid(space + 1);
    bool ok = true;
    for (const QString& g : entry.groups) ok = ok && !g.isEmpty();
    check.require(ok, QStringLiteral("form: empty group"), text);
    const bool matched = entry.groups.size() == entry.display.size();
    check.require(matched, QStringLiteral("form: groups and display characters differ in number"), text);
    // Both form errors are reported before returning. Only a fully matched entry goes on, because
    // checkgroups indexes groups by display position.
    return ok && matched;
}

void checklimits(const Entry& e, const Limits& limits, Checker& check)
{
    check.require(e.display.size() <= limits.maxdisplay, QStringLiteral("limits: display too long"), e.text);
    check.require(e.kana().size() <= limits.maxreading, QStringLiteral("limits: reading too long"), e.text);
    check.require(e.text.size() <= limits.maxentry, QStringLiteral("limits: entry too long"), e.text);
    for (const QString& g : e.groups)
        check.require(g.size() <= limits.maxgroup, QStringLiteral("limits: group too long"), e.text);
}

// Lets 々 repeat the previous group plain, voiced or semi-voiced, so after ひと it may read ひと, びと or
// ぴと.
bool repeatsgroup(const QString& group, const QString& previous)
{
    return group == previous || group == voicedform(previous) || group == semivoicedform(previous);
}

// The group of a display character that is not a kanji or a kana read
// another way is fixed by the character itself.
void checkgroups(const Entry& e, bool placenames, Checker& check)
{
    // Kanji, and any character not named below, accept any group.
    for (qsizetype i = 0; i < e.display.size(); ++i) {
        const QChar d = e.display[i];
        const QString& g = e.groups[i];
        bool ok = true;
        if (d == repeatmark) {
            // A 々 at the start, or after a kana, fails.
            ok = i > 0 && iskanji(e.display[i - 1]) && repeatsgroup(g, e.groups[i - 1]);
        } else if (placenames && (d == smallke || d == capitalke)) {
            ok = g == QString::fromUtf16(u"か") || g == QString::fromUtf16(u"が");
        } else if (ishiragana(d)) {
            ok = g == QString(d);
        } else if (iskatakana(d)) {
            // A katakana reads as the hiragana 0x60 below it, so コ must be grouped as こ.
            ok = g == QString(hiraganaof(d));
        } else if (d == longvowel) {
            ok = g == QString(d);
        } else if (d.isDigit()) {
            ok = g == QString(d);
        }
        check.require(ok, QStringLiteral("grouping: group does not read its character"), e.text);
    }
}

// っ needs a consonant after it; small kana must complete one of the engine's pairs.
void checksounds(const QString& kana, const QString& afterxtu, const QString& smallpaired, const KanaPairs& pairs,
    const QString& entry, Checker& check)
{
    for (qsizetype i = 0; i < kana.size(); ++i) {
        const QChar c = kana[i];
        // っ fails at the end of the reading, and also before any kana missing from afterxtu.
        if (c == QChar(0x3063))
            check.require(i + 1 < kana.size() && afterxtu.contains(kana[i + 1]),
                QStringLiteral("sounds: っ without a consonant after it"), entry);
        // A small kana at the start of the reading has no partner. Anywhere else, it and the kana
        // before it, such as じょ, must be in pairs, so an empty pair set fails every small kana
        // listed.
        if (smallpaired.contains(c))
            check.require(i > 0 && pairs.contains(kana.mid(i - 1, 2)),
                QStringLiteral("sounds: small kana forms no kana pair"), entry);
    }
}

void checkunique(const QList<Entry>& entries, Checker& check)
{
    QSet<QString> texts;
    QSet<QString> displays;
    for (const Entry& e : entries) {
        check.require(!texts.contains(e.text), QStringLiteral("uniqueness: entry twice"), e.text);
        check.require(!displays.contains(e.display), QStringLiteral("uniqueness: display text twice"), e.text);
        texts.insert(e.text);
        displays.insert(e.display);
    }
}

QList<Entry> parseall(const QStringList& texts, const Limits& limits, Checker& check)
{
    // The count is checked on the raw texts, whether they parse or not, and its message names no
    // entry. Unparsable entries are left out of the result, so the later checks never see them.
    check.require(texts.size() == limits.count,
        QStringLiteral("count: %1 entries, %2 wanted").arg(texts.size()).arg(limits.count), QString());
    QList<Entry> entries;
    for (const QString& text : texts) {
        Entry e;
        if (parse(text, e, check)) {
            checklimits(e, limits, check);
            entries << e;
        }
    }
    return entries;
}

// Returns the characters that allowed rejects, in order; an empty result means every character
// passed.
QString charactersoutside(const QString& text, const std::function<bool(QChar)>& allowed)
{
    QString bad;
    for (QChar c : text)
        if (!allowed(c)) bad += c;
    return bad;
}

}  // namespace

QStringList englishviolations(const QStringList& words, int count)
{
    QStringList violations;
    Checker check(violations);
    check.require(
        words.size() == count, QStringLiteral("count: %1 words, %2 wanted").arg(words.size()).arg(count), QString());
    // Lower-case letters, a hyphen only between two letters, and one optional final stop.
    // good-bye, x-ray and etc. match; make-, e.g and don't do not.
    static const QRegularExpression form(QStringLiteral("^[a-z](?:[a-z]|-(?=[a-z]))*\\.?$"));
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& w = words[i];
        check.require(form.match(w).hasMatch(), QStringLiteral("characters: not a lower-case word"), w);
        check.require(w.size() >= 1 && w.size() <= 16, QStringLiteral("limits: length outside 1 to 16"), w);
        // Only a and i may be one letter long.
        check.require(w.size() > 1 || w == u"a" || w == u"i", QStringLiteral("limits: one-letter word"), w);
        // A repeated word stands in consecutive slots, so plain order covers it.
        if (i > 0) check.require(words[i - 1] <= w, QStringLiteral("order: not alphabetical"), w);
    }
    return violations;
}

QStringList tangoviolations(const QStringList& texts, int count, const KanaPairs& pairs)
{
    QStringList violations;
    Checker check(violations);
    // A display of at most 7 characters, groups of at most 4 kana, a reading of at most 8 kana,
    // and an entry of at most 21 characters.
    const QList<Entry> entries = parseall(texts, Limits{count, 7, 4, 8, 21}, check);
    // っ may stand before the か, さ and た rows, the ぱ row and ず.
    const QString xtufollowers = QString::fromUtf16(u"かきくけこさしすせそたちつてとぱぴぷぺぽず");
    const QString nobeforen = QString::fromUtf16(u"あいうえおやゆよ");
    // Starts below every rank, so the first entry always passes the order check.
    int previousinitial = -1;
    for (const Entry& e : entries) {
        const QString kana = e.kana();
        checkgroups(e, false, check);
        check.require(charactersoutside(kana,
                          [](QChar c) {
                              // Readings may not hold ぅ, ぇ, ゎ, ゐ, ゑ or を, but may hold ー.
                              return (ishiragana(c) && !QString::fromUtf16(u"ぅぇゎゐゑを").contains(c))
                                  || c == longvowel;
                          })
                          .isEmpty(),
            QStringLiteral("characters: reading holds a character outside the list's kana"), e.text);
        check.require(charactersoutside(e.display,
                          [](QChar c) {
                              return iskanji(c) || ishiragana(c)
                                  || (iskatakana(c) && c != smallke && c != QChar(0x30F5)) || c == longvowel
                                  || c == repeatmark;
                          })
                          .isEmpty(),
            QStringLiteral("characters: display holds a character outside kanji and kana"), e.text);
        // In the Japanese words, each of these six small kana must complete a pair with the kana
        // before it.
        checksounds(kana, xtufollowers, QString::fromUtf16(u"ゃゅょぁぃぉ"), pairs, e.text, check);
        for (qsizetype i = 0; i + 1 < kana.size(); ++i)
            if (kana[i] == QChar(0x3093))
                check.require(
                    !nobeforen.contains(kana[i + 1]), QStringLiteral("sounds: ん before a vowel or や row"), e.text);
        // kana is never empty here, because parse rejects empty groups. Only initials are ranked,
        // so entries that share an initial may stand in any order. が before か fails, since が ranks
        // 32 and か ranks 30.
        const int initial = kanaorder(kana[0]);
        check.require(initial >= previousinitial, QStringLiteral("order: initial out of kana-table order"), e.text);
        previousinitial = initial;
    }
    checkunique(entries, check);
    return violations;
}

QStringList placeviolations(const QStringList& texts, int count, const KanaPairs& pairs)
{
    QStringList violations;
    Checker check(violations);
    // Narrower than the Japanese words: a display of at most 5 characters and an entry of at most
    // 18, while readings may reach 9 kana.
    const QList<Entry> entries = parseall(texts, Limits{count, 5, 4, 9, 18}, check);
    // Unlike in the Japanese words, ず may not follow っ.
    const QString xtufollowers = QString::fromUtf16(u"かきくけこさしすせそたちつてとぱぴぷぺぽ");
    const QString digitsentry = QString::fromUtf16(u"２・３・く　２３区");
    // Checked on the raw list, so it fires even when that entry failed to parse. value(0) gives an
    // empty entry for an empty list.
    check.require(
        !texts.isEmpty() && texts[0] == digitsentry, QStringLiteral("order: digits entry not first"), texts.value(0));
    qint64 previouskey = -1;
    for (qsizetype n = 0; n < entries.size(); ++n) {
        const Entry& e = entries[n];
        const QString kana = e.kana();
        const bool isdigitsentry = e.text == digitsentry;
        checkgroups(e, true, check);
        check.require(charactersoutside(kana,
                          [&](QChar c) {
                              // Place readings allow no small vowels and no ー, and allow the
                              // full-width 2 and 3 only in the digits entry.
                              return (ishiragana(c) && !QString::fromUtf16(u"ぁぃぅぇぉゎゐゑを").contains(c))
                                  || (isdigitsentry && (c == u'２' || c == u'３'));
                          })
                          .isEmpty(),
            QStringLiteral("characters: reading holds a character outside the list's kana"), e.text);
        check.require(charactersoutside(e.display,
                          [&](QChar c) {
                              // Only these katakana may appear in a place display.
                              return iskanji(c) || ishiragana(c) || c == repeatmark
                                  || QString::fromUtf16(u"キケコザセツニノマヶ").contains(c)
                                  || (isdigitsentry && (c == u'２' || c == u'３'));
                          })
                          .isEmpty(),
            QStringLiteral("characters: display holds a character outside the list's set"), e.text);
        checksounds(kana, xtufollowers, QString::fromUtf16(u"ゃゅょ"), pairs, e.text, check);
        // Any entry equal to the digits entry stands outside the kana order, so it is not checked
        // and does not move previouskey.
        if (isdigitsentry) continue;
        // Ranks the first kana in the millions and the second below it. Every rank is under
        // 1000000, so the second kana can never outweigh the first. あか gives 30 and あき gives 36,
        // so あき before あか fails. A one-kana reading takes 0 as its second rank.
        const qint64 key = qint64(kanaorder(kana[0])) * 1000000 + (kana.size() > 1 ? kanaorder(kana[1]) : 0);
        check.require(key >= previouskey, QStringLiteral("order: first two kana out of kana-table order"), e.text);
        previouskey = key;
    }
    checkunique(entries, check);
    return violations;
}

namespace {

// The scripts a display text is written in, joined in a fixed order.
QString kindof(const QString& display)
{
    // 々 counts as kanji and full-width digits count as digit. ケ and ヶ fall in the katakana range,
    // so 関ケ原 is kanji+katakana.
    bool kanji = false, hiragana = false, katakana = false, digit = false;
    for (QChar c : display) {
        kanji = kanji || iskanji(c) || c == repeatmark;
        hiragana = hiragana || ishiragana(c);
        katakana = katakana || iskatakana(c);  // ー goes with either kana
        digit = digit || c.isDigit();
    }
    QStringList kinds;
    if (digit) kinds << QStringLiteral("digit");
    if (kanji) kinds << QStringLiteral("kanji");
    if (hiragana) kinds << QStringLiteral("hiragana");
    if (katakana) kinds << QStringLiteral("katakana");
    return kinds.join(u'+');
}

void countsounds(const QString& kana, Shape& shape)
{
    const QString narow = QString::fromUtf16(u"なにぬねの");
    const QString vowelsandya = QString::fromUtf16(u"あいうえおやゆよ");
    // Each flag counts a reading once, however many ん it holds. The loop stops one short of the
    // end, so a final ん counts only toward endinginn.
    bool beforena = false, beforevowel = false;
    for (qsizetype i = 0; i + 1 < kana.size(); ++i) {
        if (kana[i] != QChar(0x3093)) continue;
        beforena = beforena || narow.contains(kana[i + 1]);
        beforevowel = beforevowel || vowelsandya.contains(kana[i + 1]);
    }
    shape.endinginn += kana.endsWith(QChar(0x3093));
    shape.nbeforenarow += beforena;
    shape.nbeforevowel += beforevowel;
    shape.withlongvowel += kana.contains(longvowel);
}

}  // namespace

Shape shapeof(const QStringList& texts)
{
    // Splits each entry as parse does but checks nothing, so it expects a list that already keeps
    // the rules. All lengths are UTF-16 code units.
    Shape shape;
    long total = 0;
    QSet<QChar> kanji;
    QHash<QString, int> readings;
    for (const QString& text : texts) {
        const qsizetype space = text.indexOf(ideographicspace);
        const QStringList groups = text.left(space).split(groupmark);
        const QString kana = groups.join(QString());
        const QString display = text.mid(space + 1);
        ++shape.displaylengths[int(display.size())];
        ++shape.readinglengths[int(kana.size())];
        for (const QString& g : groups) ++shape.grouplengths[int(g.size())];
        total += kana.size();
        ++shape.kinds[kindof(display)];
        countsounds(kana, shape);
        for (QChar c : display)
            if (iskanji(c)) kanji.insert(c);
        ++readings[kana];
    }
    // An empty list gets a mean of 0 instead of a division by zero.
    shape.meanreading = texts.isEmpty() ? 0 : double(total) / texts.size();
    shape.differentkanji = int(kanji.size());
    // Counts readings, not entries, so three entries reading こう add 1.
    for (int n : std::as_const(readings)) shape.sharedreadings += n > 1;
    return shape;
}

// Histogram of word lengths, used for the English list.
Histogram wordlengths(const QStringList& words)
{
    Histogram lengths;
    for (const QString& w : words) ++lengths[int(w.size())];
    return lengths;
}

}  // namespace n7v::listrules
