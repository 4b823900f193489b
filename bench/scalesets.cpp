/*
 * Builds large record sets for the scale benchmarks without playing any game. writegames makes one
 * SeisekiRow per rank with gameat and adds each game's history row and two per-rank copy files. It
 * then stages the ranking, the keiken totals and the history in one RecordTransaction, which must
 * commit. cachedtree runs this once per game count in a fresh data tree under the temporary
 * folder, and workingcopy gives each benchmark a copy it may change.
 */
#include "scalesets.h"

#include "core/common/modetable.h"
#include "core/common/numbertext.h"
#include "core/game/checknumber.h"
#include "core/game/datatree.h"
#include "core/game/finishgame.h"
#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <filesystem>

namespace n7v::benchsets {

namespace {

using namespace Qt::StringLiterals;

// Bumped whenever the games written here change, so that no older tree is reused.
constexpr int treeVersion = 1;

SeisekiRow gameat(qint64 rank, qint64 games, double slowerby)
{
    SeisekiRow row;
    // Times grow with rank, so the ranking is in order: with 1000 games, rank 1 takes 40.03 s and
    // rank 1000 takes 70 s.
    row.segettime = 40 + 30.0 * double(rank) / double(games) + slowerby;
    // Scores cycle through 60..139, so at most 80 distinct Copies are ever built.
    row.score = 60 + rank % 80;
    row.level = u" 25.  初段"_s;
    row.miss = rank % 5;
    row.now = value(QDateTime(QDate(2026, 1, 1), QTime(12, 0)).addSecs(rank * 60));
    row.seigoritu = seigoritutext(row.score, row.miss);
    row.hiraganahit = 300;
    row.hitkanbyoutop = 0.1 + double(rank % 7) / 1000;
    row.hitkanbyoubottom = 0.3 + double(rank % 11) / 1000;
    return row;
}

void writefile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Any open failure or short write aborts the process, so a half-written tree is never
    // returned.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The two per-rank copies of a game of `score` keystrokes; games of one score share them.
struct Copies {
    QByteArray intervals;
    QByteArray typed;
};

Copies copiesfor(qint64 score, int foldernumber)
{
    // Index 0 stays 0.0; intervals run from 1 to score.
    QList<double> s(score + 1);
    for (qint64 k = 1; k <= score; ++k) s[k] = 0.1 + double(k % 10) / 100;
    // The text is repeated enough times to cover score keys, then cut: a score of 60 repeats it 4
    // times (64 letters) and keeps 60.
    const QString keys = u"nihongonorenshuu"_s.repeated(int(score / 16 + 1)).left(score);
    return {intervalbytes(s, seimitunumberof(s, foldernumber)),
        dakenkeybytes({keys, u"にほんごのれんしゅう"_s, u"日本語の練習"_s})};
}

}  // namespace

void writegames(const QString& folder, qint64 games, double slowerby)
{
    const int foldernumber = makefoldernumber(folder).toInt();
    ModeRecords records;
    records.rows.reserve(games);
    QByteArray history = "\r\n";
    QHash<qint64, Copies> copies;
    for (qint64 rank = 1; rank <= games; ++rank) {
        const SeisekiRow row = gameat(rank, games, slowerby);
        records.rows.append(row);
        records.keiken.keikenhit += row.score;
        // Each game's seconds are truncated before being summed.
        records.keiken.keikensec += qint64(row.segettime);
        history += rirekibytes(rirekirowof(row, rank, rank, foldernumber));
        // The copies are built once per score and then reused by every rank with that score.
        if (!copies.contains(row.score)) copies.insert(row.score, copiesfor(row.score, foldernumber));
        writefile(seimituhitkanbyoucopy(folder, rank), copies[row.score].intervals);
        writefile(dakenkeycopy(folder, rank), copies[row.score].typed);
    }
    writefile(seimituhitkanbyoucopy(folder, games + 1), emptylinebytes());
    writefile(dakenkeycopy(folder, games + 1), emptylinebytes());
    records.keiken.keikenkaisuu = games;
    records.keiken.esckaisuu = 3;
    RecordTransaction change(folder);
    stagerankingfiles(change, folder, records.rows);
    stagekeiken(change, folder, records, foldernumber);
    change.rewrite(folder + u"allrireki.dat"_s, history);
    // Nothing is staged to disk until the commit; a failed commit is fatal.
    if (!change.commit()) qFatal("cannot write the records: %s", qPrintable(change.errorstring()));
}

QString cachedtree(qint64 games)
{
    const QString root = QDir::tempPath() + u"/n7v-bench-sets/v%1-%2"_s.arg(treeVersion).arg(games);
    const QString complete = root + u"/complete"_s;
    // The marker is written only after everything else, so a tree cut short is removed and
    // rebuilt.
    if (QFile::exists(complete)) return root;
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    const QString previous = QDir::currentPath();
    // createmissingdatatree and writegames work relative to the current folder.
    QDir::setCurrent(root);
    createmissingdatatree();
    writegames(tangofolder, games);
    QDir::setCurrent(previous);
    writefile(complete, QByteArray());
    return root;
}

void workingcopy(const QString& from, const QString& to)
{
    namespace fs = std::filesystem;
    const fs::path source = from.toStdString();
    const fs::path target = to.toStdString();
    // Each directory is visited before its contents, so its target folder exists before its files
    // are placed.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path relative = fs::relative(entry.path(), source);
        if (relative == "complete") continue;
        if (entry.is_directory()) {
            fs::create_directories(target / relative);
            continue;
        }
        const bool rankcopy = relative.parent_path().filename().string().ends_with("rank");
        if (rankcopy)
            fs::create_hard_link(entry.path(), target / relative);
        else
            fs::copy_file(entry.path(), target / relative);
    }
}

}  // namespace n7v::benchsets
