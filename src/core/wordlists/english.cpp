// The English word list: stored as half-width words, shown in full-width
// capitals and typed one letter per group.
#include "core/wordlists/embeddedlist.h"
#include "core/wordlists/storeentries.h"
#include "core/wordlists/wordlists.h"

namespace n7v {

namespace {

constexpr qsizetype firstpartsize = 2500;

QStringList storedwords() { return embeddedlist(QStringLiteral("english.txt")); }

// The full-width form of a stored character: a letter as its small letter or
// its capital, the hyphen and the full stop as themselves.
QChar fullwidth(QChar c, bool capital)
{
    if (c == u'-') return QChar(0xFF0D);
    if (c == u'.') return QChar(0xFF0E);
    return QChar((capital ? 0xFF21 : 0xFF41) + (c.unicode() - u'a'));
}

QString englishentry(const QString& word)
{
    QStringList groups;
    QString display;
    for (QChar c : word) {
        groups << QString(fullwidth(c, false));
        display += fullwidth(c, true);
    }
    return wordentry(groups.join(QChar(0x30FB)), display);
}

}  // namespace

void makeenglish(QStringList& tangolist, qint16& tangocount)
{
    const QStringList words = storedwords();
    storeentries(tangolist, words.mid(0, firstpartsize));
    makeenglishrest(tangolist);
    tangocount = static_cast<qint16>(words.size());
    for (qsizetype i = 0; i < tangocount; ++i) tangolist[i] = englishentry(tangolist[i]);
}

void makeenglishrest(QStringList& tangolist)
{
    const QStringList words = storedwords();
    if (words.size() > firstpartsize) storeentries(tangolist, words.mid(firstpartsize), firstpartsize);
}

}  // namespace n7v
