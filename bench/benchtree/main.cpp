// Lays out the play folder that bench/outside.py starts the built program in:
// the data tree whose Japanese-words mode holds GAMES saved games
// (bench/scalesets.h), with a game in each of the other two modes that open the
// ending on the password screen.
//
//   n7v_benchtree GAMES FOLDER
#include "core/common/modetable.h"
#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"
#include "scalesets.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

using namespace n7v;

// One game of `kanaPerMinute` kana in 60 seconds as the mode's only record.
void saveonegame(const QString& folder, qint64 kanaPerMinute)
{
    SeisekiRow row;
    row.hiraganahit = kanaPerMinute;
    row.segettime = 60;
    row.score = kanaPerMinute * 2;
    row.miss = 3;
    row.level = QStringLiteral("Ｃ級");
    row.seigoritu = QStringLiteral("99.00%");
    row.hitkanbyoutop = 0.1;
    row.hitkanbyoubottom = 0.4;
    ModeRecords records;
    records.rows.append(row);
    records.keiken.keikenhit = row.score;
    records.keiken.keikensec = 60;
    records.keiken.keikenkaisuu = 1;
    RecordTransaction change(folder);
    stagerankingfiles(change, folder, records.rows);
    stagekeiken(change, folder, records, makefoldernumber(folder).toInt());
    if (!change.commit()) qFatal("cannot write %s: %s", qPrintable(folder), qPrintable(change.errorstring()));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool counted = false;
    const qint64 games = arguments.value(1).toLongLong(&counted);
    if (arguments.size() != 3 || !counted || games < 1) {
        std::fprintf(stderr, "usage: n7v_benchtree GAMES FOLDER\n");
        return 2;
    }
    const QString folder = arguments.at(2);
    QDir().mkpath(folder);
    benchsets::workingcopy(benchsets::cachedtree(games), folder);
    QDir::setCurrent(folder);
    saveonegame(QStringLiteral("data/random/"), 150);
    saveonegame(QStringLiteral("data/alphabet2/"), 120);
    return 0;
}
