#include "records/resultrecords.h"

#include "common/recordfile.h"

#include <algorithm>
#include <functional>

namespace n7v {

namespace {

// Opens one file of the folder, lets `read` take its values, and names the file
// when it was missing or ended early.
void readFile(const QString& folder, const QString& name, QStringList& damaged,
              const std::function<void(RecordReader&)>& read)
{
    RecordReader in(folder + name);
    read(in);
    if (in.problems() & (RecordReader::missingFile | RecordReader::shortFile)) damaged.append(name);
}

void readTotals(RecordReader& in, ResultTotals& t)
{
    t.keikenkaisuu = in.readInteger(0);
    t.keikenhit = in.readInteger(0);
    t.esckaisuu = in.readInteger(0);
    t.keikensec = in.readInteger(0);
    t.keikenros = in.readInteger(0);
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

// The nine ranking files, one field of every row each.
struct RankField {
    const char* file;
    std::function<void(RecordReader&, ResultRankRow&)> read;
};

const QList<RankField>& rankFields()
{
    static const QList<RankField> fields = {
        {"allsegettime.dat", [](RecordReader& in, ResultRankRow& r) { r.segettime = in.readNumber(0); }},
        {"score.dat", [](RecordReader& in, ResultRankRow& r) { r.score = in.readInteger(0); }},
        {"alllevel.dat", [](RecordReader& in, ResultRankRow& r) { r.level = in.readText(QString()); }},
        {"allmiss.dat", [](RecordReader& in, ResultRankRow& r) { r.miss = in.readInteger(0); }},
        {"allseigoritu.dat", [](RecordReader& in, ResultRankRow& r) { r.seigoritu = in.readText(QString()); }},
        {"allnow.dat", [](RecordReader& in, ResultRankRow& r) { r.now = in.readValue(); }},
        {"allhiraganahit.dat", [](RecordReader& in, ResultRankRow& r) { r.hiraganahit = in.readInteger(0); }},
        {"allhitkanbyoutop.dat", [](RecordReader& in, ResultRankRow& r) { r.hitkanbyoutop = in.readNumber(0); }},
        {"allhitkanbyoubottom.dat", [](RecordReader& in, ResultRankRow& r) { r.hitkanbyoubottom = in.readNumber(0); }},
    };
    return fields;
}

// s(0) to s(score); reading stops at the end of the file rather than inventing values.
void readIntervals(RecordReader& in, qint64 score, QList<double>& intervals)
{
    for (qint64 i = 0; i <= score; ++i) {
        if (in.atEnd()) {
            in.readValue();  // records the short file
            return;
        }
        intervals.append(in.readNumber(0));
    }
}

}  // namespace

ResultRecords readResultRecords(const QString& folder)
{
    ResultRecords r;
    QStringList& damaged = r.damagedFiles;
    readFile(folder, QStringLiteral("allkeiken.ini"), damaged, [&](RecordReader& in) { readTotals(in, r.totals); });
    readFile(folder, QStringLiteral("temp.dat"), damaged, [&](RecordReader& in) { readGame(in, r.game); });

    const int rows = static_cast<int>(std::clamp<qint64>(r.totals.keikenkaisuu, 0, resultRankRows));
    r.rows.resize(rows);
    for (const RankField& field : rankFields()) {
        readFile(folder, QString::fromLatin1(field.file), damaged, [&](RecordReader& in) {
            for (ResultRankRow& row : r.rows) field.read(in, row);
        });
    }
    readFile(folder, QStringLiteral("seimituhitkanbyou.dat"), damaged,
             [&](RecordReader& in) { readIntervals(in, r.game.score, r.intervals); });
    readFile(folder, QStringLiteral("dakenkey.dat"), damaged, [&](RecordReader& in) {
        for (QString& line : r.dakenkeylines) line = in.readLine();
    });
    return r;
}

}  // namespace n7v
