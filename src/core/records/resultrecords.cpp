#include "core/records/resultrecords.h"

#include "core/common/recordfile.h"
#include "core/game/recordset.h"

#include <functional>

namespace n7v {

namespace {

// Opens one file of the folder, lets `read` take its values, and names the file
// when it was missing, refused or ended early.
void readfile(const QString& folder, const QString& name, FileLimits limits, QStringList& damaged,
    const std::function<void(RecordReader&)>& read)
{
    RecordReader in(folder + name, limits);
    read(in);
    if (!in.complete()) damaged.append(name);
}

void readgame(RecordReader& in, ResultGame& g)
{
    g.segettime = in.readnumber(0);
    g.rank = in.readinteger(0);
    g.score = in.readinteger(0);
    g.level = in.readtext(QString());
    g.hiraganahit = in.readinteger(0);
    g.seigoritu = in.readtext(QString());
    g.miss = in.readinteger(0);
    g.hitkanbyoutop = in.readnumber(0);
    g.hitkanbyoubottom = in.readnumber(0);
}

}  // namespace

ResultRecords readresultrecords(const QString& folder)
{
    ResultRecords r;
    QStringList& damaged = r.damagedFiles;
    // The screen verifies no check number, so no folder number is needed.
    const RecordSet set = readrecordset(folder, 0, resultRankRows);
    r.totals = set.records.keiken;
    r.rows = set.records.rows;
    if (set.damaged) damaged.append(set.damagedfile);

    readfile(
        folder, QStringLiteral("temp.dat"), smallFileLimits, damaged, [&](RecordReader& in) { readgame(in, r.game); });
    const QString intervalFile = QStringLiteral("seimituhitkanbyou.dat");
    const IntervalFile intervals = readintervalfile(folder + intervalFile, r.game.score);
    if (intervals.damaged)
        damaged.append(intervalFile);
    else
        r.intervals = intervals.intervals;
    readfile(folder, QStringLiteral("dakenkey.dat"), dakenkeyFileLimits, damaged, [&](RecordReader& in) {
        for (QString& line : r.dakenkeylines) line = in.readline();
    });
    return r;
}

}  // namespace n7v
