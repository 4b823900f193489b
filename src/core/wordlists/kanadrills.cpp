// The four kana-drill lists: single kana, and the kana pairs typed as one unit.
#include "core/wordlists/storeentries.h"
#include "core/wordlists/wordlists.h"

namespace n7v {

namespace {

const QChar katakanavu(0x30F4);  // ヴ, which has no hiragana of its own here

// The 71 hiragana of the drills, plain and then voiced; ヴ follows as the 72nd.
QString basehiragana()
{
    return QString::fromUtf16(u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"
                              u"まみむめもやゆよらりるれろわをん"
                              u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ");
}

QString basesequence() { return basehiragana() + katakanavu; }

// Each hiragana becomes the katakana 0x60 code points above it; ヴ stays ヴ.
QString katakanaof(const QString& kana)
{
    QString result;
    for (QChar c : kana) result += (c >= QChar(0x3041) && c <= QChar(0x3096)) ? QChar(c.unicode() + 0x60) : c;
    return result;
}

QStringList withkatakanashown(const QString& kana)
{
    QStringList entries;
    for (QChar c : kana) entries << wordentry(QString(c), katakanaof(QString(c)));
    return entries;
}

// The two-kana sounds of the all-kana drill, in drill order; the lone ヴ
// stands in its row.
QStringList kanapairsounds()
{
    return QString::fromUtf16(u"きゃ きぃ きゅ きぇ きょ しゃ しぃ しゅ しぇ しょ ちゃ ちぃ ちゅ ちぇ ちょ "
                              u"てゃ てぃ てゅ てぇ てょ にゃ にぃ にゅ にぇ にょ みゃ みぃ みゅ みぇ みょ "
                              u"りゃ りぃ りゅ りぇ りょ うぁ うぃ うぇ うぉ ふぁ ふぃ ふぅ ふぇ ふぉ "
                              u"ぎゃ ぎぃ ぎゅ ぎぇ ぎょ じゃ じゅ じぇ じょ ぢゃ ぢぃ ぢゅ ぢぇ ぢょ "
                              u"でゃ でぃ でゅ でぇ でょ びゃ びぃ びゅ びぇ びょ ぴゃ ぴぃ ぴゅ ぴぇ ぴょ "
                              u"ヴぁ ヴぃ ヴ ヴぇ ヴぉ ひゃ ひぃ ひゅ ひぇ ひょ とぁ とぃ とぅ とぇ とぉ "
                              u"どぁ どぃ どぅ どぇ どぉ じぃ くぁ くぃ くぅ くぇ くぉ すぁ すぃ すぅ すぇ すぉ "
                              u"ぐぁ ぐぃ ぐぅ ぐぇ ぐぉ つぁ つぃ つぇ つぉ ふゃ ふゅ ふょ")
        .split(u' ');
}

// A two-kana sound gets one group per kana: き・ゃ　キャ.
QString soundentry(const QString& sound)
{
    const QString reading = sound.size() == 2 ? sound.left(1) + QChar(0x30FB) + sound.mid(1) : sound;
    return wordentry(reading, katakanaof(sound));
}

}  // namespace

void makerandom(QStringList& tangolist, qint16& tangocount)
{
    storelist(tangolist, tangocount, withkatakanashown(basesequence()));
}

void makekanarandom(QStringList& tangolist, qint16& tangocount)
{
    // The kana-input drill leaves out を and shows ヴ in its place.
    QString kana = basesequence();
    kana.chop(1);
    kana.replace(QChar(0x3092), katakanavu);
    storelist(tangolist, tangocount, withkatakanashown(kana));
}

void makekanaallrandom(QStringList& tangolist, qint16& tangocount)
{
    QStringList entries;
    for (QChar c : basesequence() + QString::fromUtf16(u"ゃゅょぁぃぅぇぉっ"))
        entries << wordentry(QString(c), QString(c));
    storelist(tangolist, tangocount, entries);
}

void makeallrandom(QStringList& tangolist, qint16& tangocount)
{
    QStringList entries = withkatakanashown(basehiragana());
    for (const QString& sound : kanapairsounds()) entries << soundentry(sound);
    storelist(tangolist, tangocount, entries);
}

}  // namespace n7v
