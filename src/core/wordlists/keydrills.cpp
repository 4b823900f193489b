// The eight key-drill lists: every entry is one character typed and one shown.
#include "core/wordlists/storeentries.h"
#include "core/wordlists/wordlists.h"

namespace n7v {

namespace {

// The symbols of the symbol drill, in drill order. The quotes are the curly
// ones (U+2019, U+2018, U+201D) and the yen sign is the full-width U+FFE5.
const char16_t kigousymbols[] = u"\uFF01\uFF03\uFF04\uFF05\u2019\uFF08\uFF09\uFF1D\uFF5E\uFF5C\u2018"
                                u"\uFF5B\uFF0B\uFF0A\uFF5D\uFF1C\uFF1E\uFF1F\uFF0D\uFF3E\uFFE5\uFF20"
                                u"\u300C\uFF1B\uFF1A\u300D\u3001\u3002\uFF06\u201D\uFF0F";

// The full-width small letter or capital of a letter 'a' to 'z'.
QChar smallletter(char letter) { return QChar(0xFF41 + (letter - 'a')); }
QChar capitalletter(char letter) { return QChar(0xFF21 + (letter - 'a')); }

QString selfentry(QChar c) { return wordentry(QString(c), QString(c)); }

QStringList letterswithcapitalshown(const char* letters)
{
    QStringList entries;
    for (const char* p = letters; *p; ++p) entries << wordentry(QString(smallletter(*p)), QString(capitalletter(*p)));
    return entries;
}

QStringList eachshownasitself(const QString& characters)
{
    QStringList entries;
    for (QChar c : characters) entries << selfentry(c);
    return entries;
}

QString allletters(QChar (*form)(char))
{
    QString text;
    for (char c = 'a'; c <= 'z'; ++c) text += form(c);
    return text;
}

// The digits in the order of the top key row: 1 to 9, then 0.
QStringList toprowdigits() { return eachshownasitself(QString::fromUtf16(u"１２３４５６７８９０")); }

QStringList smallandcapitalletters()
{
    return eachshownasitself(allletters(smallletter)) + eachshownasitself(allletters(capitalletter));
}

}  // namespace

void makenumber(QStringList& tangolist, qint16& tangocount)
{
    const QString numerals = QString::fromUtf16(u"零一二三四五六七八九");
    QStringList entries;
    for (int k = 0; k < 10; ++k) entries << wordentry(QString(QChar(0xFF10 + k)), QString(numerals[k]));
    storelist(tangolist, tangocount, entries);
}

void makekigou(QStringList& tangolist, qint16& tangocount)
{
    storelist(tangolist, tangocount, eachshownasitself(QString::fromUtf16(kigousymbols)));
}

void makealphabetsuuji(QStringList& tangolist, qint16& tangocount)
{
    storelist(tangolist, tangocount, letterswithcapitalshown("abcdefghijklmnopqrstuvwxyz") + toprowdigits());
}

void makeallkey(QStringList& tangolist, qint16& tangocount)
{
    // The first 29 symbols and then the double quote: the solidus is left out.
    const QString symbols = QString::fromUtf16(kigousymbols).left(29) + QChar(0x201D);
    storelist(tangolist, tangocount, smallandcapitalletters() + toprowdigits() + eachshownasitself(symbols));
}

void makealphabet(QStringList& tangolist, qint16& tangocount)
{
    storelist(tangolist, tangocount, letterswithcapitalshown("abcdefghijklmnopqrstuvwxyz"));
}

void makerightalphabet(QStringList& tangolist, qint16& tangocount)
{
    storelist(tangolist, tangocount, letterswithcapitalshown("hijklmnopuy"));
}

void makeleftalphabet(QStringList& tangolist, qint16& tangocount)
{
    storelist(tangolist, tangocount, letterswithcapitalshown("abcdefgqrstvwxz"));
}

void makealphabet2(QStringList& tangolist, qint16& tangocount)
{
    storelist(tangolist, tangocount, smallandcapitalletters());
}

}  // namespace n7v
