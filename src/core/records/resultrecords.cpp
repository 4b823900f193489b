#include "core/records/resultrecords.h"

#include "core/common/recordfile.h"
#include "core/game/recordset.h"

#include <functional>

namespace n7v {

namespace {

// Opens one file of the folder, lets `read` take its values, and names the file
// when it was missing or ended early.
void readFile(
    const QString& folder, const QString& name, QStringList& damaged, const std::function<void(RecordReader&)>& read)
{
    RecordReader in(folder + name);
    read(in);
    if (in.problems() & (RecordReader::missingFile | RecordReader::shortFile)) damaged.append(name);
}

void readGame(RecordReader& in, ResultGame& g)
{
    g.segettime = in.readNumber(0);
    g.rank = in.readInteger(0);
    g.score = in.readInteger(0);
    g.level = in.readText(QString());
    g.hiraganahit = in.readInteger(0);
    g.seigoritu = in.readText(QString());
    g.miss = in.readInteger(0);
    g.hitkanbyoutop = in.readNumber(0);
    g.hitkanbyoubottom = in.readNumber(0);
}

}  // namespace

ResultRecords readResultRecords(const QString& folder)
{
    ResultRecords r;
    QStringList& damaged = r.damagedFiles;
    // The screen verifies no check number, so no folder number is needed.
    const RecordSet set = readrecordset(folder, 0, resultRankRows);
    r.totals = set.records.keiken;
    r.rows = set.records.rows;
    if (set.damaged) damaged.append(set.damagedfile);

    readFile(folder, QStringLiteral("temp.dat"), damaged, [&](RecordReader& in) { readGame(in, r.game); });
    const QString intervalFile = QStringLiteral("seimituhitkanbyou.dat");
    const IntervalFile intervals = readintervalfile(folder + intervalFile, r.game.score);
    if (intervals.damaged)
        damaged.append(intervalFile);
    else
        r.intervals = intervals.intervals;
    readFile(folder, QStringLiteral("dakenkey.dat"), damaged, [&](RecordReader& in) {
        for (QString& line : r.dakenkeylines) line = in.readLine();
    });
    return r;
}

}  // namespace n7v
