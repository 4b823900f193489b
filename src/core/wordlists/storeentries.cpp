/*
 * Writes word entries into fixed slots of the word list, growing it only as needed, and joins
 * reading and display with an ideographic space.
 */
#include "core/wordlists/storeentries.h"

namespace n7v {

void storeentries(QStringList& tangolist, const QStringList& entries, qsizetype first)
{
    // Starting at slot 2000 with 1149 entries needs 3149 slots.
    const qsizetype needed = first + entries.size();
    while (tangolist.size() < needed) tangolist.append(QString());
    for (qsizetype i = 0; i < entries.size(); ++i) tangolist[first + i] = entries[i];
}

void storelist(QStringList& tangolist, qint16& tangocount, const QStringList& entries)
{
    storeentries(tangolist, entries);
    tangocount = static_cast<qint16>(entries.size());
}

QString wordentry(const QString& reading, const QString& display) { return reading + QChar(0x3000) + display; }

}  // namespace n7v
