/*
 * Builds the kana pair set from the list that makeallrandom fills: each three-character reading,
 * with its group marks removed, becomes one pair.
 */
#include "kanapairs.h"

#include "core/wordlists/wordlists.h"

namespace n7v::listrules {

KanaPairs enginekanapairs()
{
    QStringList tangolist;
    qint16 tangocount = 0;
    makeallrandom(tangolist, tangocount);
    KanaPairs pairs;
    for (const QString& entry : tangolist) {
        QString reading = entry.section(QChar(0x3000), 0, 0);
        if (reading.size() == 3) pairs.insert(reading.remove(QChar(0x30FB)));
    }
    return pairs;
}

}  // namespace n7v::listrules
