// Lays out the play folder that bench/outside.py starts the built program in:
// the data tree whose Japanese-words mode holds GAMES saved games
// (bench/scalesets.h), with a game in each of the other two modes that open the
// ending on the password screen. With CUSTOMGAMES, the custom-word mode is open
// (its password entered), set up for a game of two kana (the word あい, one second
// of countdown, no music), and holds CUSTOMGAMES saved games with their per-rank
// copies, each over an hour: any game a run plays takes rank 1.
//
//   n7v_benchtree GAMES FOLDER [CUSTOMGAMES]
#include "core/common/modetable.h"
#include "core/common/passwords.h"
#include "core/common/settings.h"
#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"
#include "scalesets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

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

void customwordmode(qint64 games)
{
    PasswordEntries entered;
    entered.passentry[7] = password(7);
    const QString words = QStringLiteral("data/data/ai.txt");
    QFile file(words);
    JisakuSettings jisaku;
    jisaku.jisakuword = words;
    jisaku.jisakumojisuu = value(2);
    jisaku.jisakumusicsaisei = 0;
    if (!writepasswordini(entered) || !writetimesetting({1}) || !file.open(QIODevice::WriteOnly)
        || file.write(QStringLiteral(u"あい\r\nあい\r\n").toUtf8()) < 0 || !writejisakusetting(jisaku))
        qFatal("cannot set up the custom-word mode");
    benchsets::writegames(QStringLiteral("data/jisaku/"), games, 3600);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool counted = false;
    bool customcounted = true;
    const qint64 games = arguments.value(1).toLongLong(&counted);
    const qint64 customgames = arguments.size() == 4 ? arguments.at(3).toLongLong(&customcounted) : 0;
    if (arguments.size() < 3 || arguments.size() > 4 || !counted || games < 1 || !customcounted || customgames < 0) {
        std::fprintf(stderr, "usage: n7v_benchtree GAMES FOLDER [CUSTOMGAMES]\n");
        return 2;
    }
    const QString folder = arguments.at(2);
    QDir().mkpath(folder);
    benchsets::workingcopy(benchsets::cachedtree(games), folder);
    QDir::setCurrent(folder);
    saveonegame(QStringLiteral("data/random/"), 150);
    saveonegame(QStringLiteral("data/alphabet2/"), 120);
    if (customgames > 0) customwordmode(customgames);
    return 0;
}
