#include "core/game/recordset.h"

#include "core/common/fileops.h"
#include "core/common/numbertext.h"
#include "core/common/recordfile.h"
#include "core/game/checknumber.h"
#include "core/game/recordtransaction.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <future>
#include <vector>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

// Collects the first problem met while a record set is read.
struct Damage {
    bool damaged = false;
    QString file;

    void check(const RecordReader& reader, const QString& name)
    {
        if (!reader.ok()) mark(name);
    }
    void mark(const QString& name)
    {
        if (damaged) return;
        damaged = true;
        file = name;
    }
    QString message() const
    {
        if (!recovery.isEmpty())
            return recovery + u"この種目の記録は保存されません（スタートで記録なしの練習ができます）。"_s;
        return damaged
            ? u"記録ファイル「%1」が読めないか壊れています。この種目の記録は保存されません（スタートで記録なしの練習ができます）。"_s
                  .arg(file)
            : QString();
    }
    QString recovery;  // why an interrupted save could not be finished

    // Finishes or undoes an interrupted save before anything is read.
    void recover(const QString& folder)
    {
        if (!recoverrecords(folder, &recovery)) mark(u"records.journal"_s);
    }
};

constexpr qint64 maxTotal = 999'999'999'999'999;

// Every row of a record file takes at least one line end, so a file holds at
// most as many rows as it has bytes: a count from a file sizes nothing beyond that.
qint64 rowsatmost(const QString& path, qint64 count) { return std::min(count, QFileInfo(path).size()); }

// The history opens with an empty line; a file without it was not written by a save.
bool startswithemptyline(const QString& path)
{
    QFile file(path);
    if (openregularfile(file) != FileOpened::yes) return false;
    const QByteArray start = file.read(2);
    return start.startsWith("\n") || start == "\r\n";
}

Keiken readkeiken(const QString& folder, Damage& damage)
{
    RecordReader reader(folder + u"allkeiken.ini"_s);
    Keiken keiken;
    keiken.keikenkaisuu = reader.readinteger(0);
    keiken.keikenhit = reader.readinteger(0);
    keiken.esckaisuu = reader.readinteger(0);
    keiken.keikensec = reader.readinteger(0);
    keiken.keikenros = reader.readinteger(0);
    damage.check(reader, u"allkeiken.ini"_s);
    // Totals are counts of games, keystrokes and seconds: a value outside what
    // fifteen digits hold cannot come from play, and sums with it could overflow.
    for (qint64* total :
        {&keiken.keikenkaisuu, &keiken.keikenhit, &keiken.esckaisuu, &keiken.keikensec, &keiken.keikenros}) {
        if (*total < 0 || *total > maxTotal) {
            damage.mark(u"allkeiken.ini"_s);
            *total = 0;
        }
    }
    return keiken;
}

const QStringList rankingFiles
    = {u"allsegettime.dat"_s, u"score.dat"_s, u"alllevel.dat"_s, u"allmiss.dat"_s, u"allnow.dat"_s,
        u"allseigoritu.dat"_s, u"allhiraganahit.dat"_s, u"allhitkanbyoutop.dat"_s, u"allhitkanbyoubottom.dat"_s};

// The nine columns are independent files; they are read side by side, each
// into its own field of the rows.
QList<SeisekiRow> readranking(const QString& folder, qint64 count, Damage& damage)
{
    for (const QString& name : rankingFiles) {
        if (const qint64 present = rowsatmost(folder + name, count); present < count) {
            damage.mark(name);
            count = present;
        }
    }
    QList<SeisekiRow> rows(count);
    using Reader = std::function<void(RecordReader&, qint64)>;
    const std::pair<QString, Reader> columns[] = {
        {u"allsegettime.dat"_s, [&](RecordReader& in, qint64 i) { rows[i].segettime = in.readnumber(0); }},
        {u"score.dat"_s, [&](RecordReader& in, qint64 i) { rows[i].score = in.readinteger(0); }},
        {u"alllevel.dat"_s, [&](RecordReader& in, qint64 i) { rows[i].level = in.readtext(QString()); }},
        {u"allmiss.dat"_s, [&](RecordReader& in, qint64 i) { rows[i].miss = in.readinteger(0); }},
        {u"allnow.dat"_s, [&](RecordReader& in, qint64 i) { rows[i].now = in.readvalue(); }},
        {u"allseigoritu.dat"_s, [&](RecordReader& in, qint64 i) { rows[i].seigoritu = in.readtext(QString()); }},
        {u"allhiraganahit.dat"_s, [&](RecordReader& in, qint64 i) { rows[i].hiraganahit = in.readinteger(0); }},
        {u"allhitkanbyoutop.dat"_s, [&](RecordReader& in, qint64 i) { rows[i].hitkanbyoutop = in.readnumber(0); }},
        {u"allhitkanbyoubottom.dat"_s,
            [&](RecordReader& in, qint64 i) { rows[i].hitkanbyoubottom = in.readnumber(0); }},
    };
    std::vector<std::future<bool>> read;
    for (const auto& [name, field] : columns) {
        read.push_back(std::async(std::launch::async, [&folder, &name, &field, count] {
            RecordReader in(folder + name);
            for (qint64 i = 0; i < count; ++i) field(in, i);
            return in.ok();
        }));
    }
    for (std::size_t c = 0; c < read.size(); ++c)
        if (!read[c].get()) damage.mark(columns[c].first);
    return rows;
}

QByteArray columnbytes(const QList<SeisekiRow>& rows, const std::function<value(const SeisekiRow&)>& field)
{
    RecordWriter out(QString{});
    for (const SeisekiRow& row : rows) out.writeline({field(row)});
    return out.bytes();
}

}  // namespace

QString seimituhitkanbyoucopy(const QString& folder, qint64 rank)
{
    return folder + u"seimituhitkanbyourank/seimituhitkanbyou"_s + Str(rank) + u".dat"_s;
}

QString dakenkeycopy(const QString& folder, qint64 rank)
{
    return folder + u"dakenkeyrank/dakenkey"_s + Str(rank) + u".dat"_s;
}

RecordSet readrecordset(const QString& folder, int foldernumber, qint64 rowLimit)
{
    Damage damage;
    RecordSet set;
    damage.recover(folder);
    if (!damage.damaged) set.records.keiken = readkeiken(folder, damage);
    // The rows the status number guards are read even when the caller wants fewer.
    const qint64 count = std::min(set.records.keiken.keikenkaisuu, std::max<qint64>(rowLimit, statusRows));
    if (!damage.damaged) set.records.rows = readranking(folder, count, damage);
    if (!damage.damaged && set.records.keiken.keikenkaisuu > 0) {
        RecordReader reader(folder + u"statusnumber.dat"_s);
        set.statusnumber = reader.readtext(QString());
        set.rank1number = reader.readtext(QString());
        set.fuseiflag = !reader.ok() || set.statusnumber != statusnumberof(set.records, foldernumber);
        // Not a file at all is damage, not an edit.
        if (reader.problems() & RecordReader::notAFile) {
            damage.mark(u"statusnumber.dat"_s);
            set.fuseiflag = false;
        }
    }
    if (set.records.rows.size() > rowLimit) set.records.rows.resize(rowLimit);
    set.damaged = damage.damaged;
    set.message = damage.message();
    set.damagedfile = damage.file;
    return set;
}

void checkrirekiready(RecordSet& set, const QString& folder)
{
    if (set.damaged || startswithemptyline(folder + u"allrireki.dat"_s)) return;
    Damage damage;
    damage.mark(u"allrireki.dat"_s);
    set.damaged = true;
    set.message = damage.message();
    set.damagedfile = damage.file;
}

bool statusnumbermatches(const QString& folder, const ModeRecords& records, int foldernumber)
{
    if (records.keiken.keikenkaisuu <= 0) return true;
    if (!recoverrecords(folder)) return false;
    RecordReader reader(folder + u"statusnumber.dat"_s);
    const QString stored = reader.readtext(QString());
    return reader.ok() && stored == statusnumberof(records, foldernumber);
}

Rireki readrireki(const QString& folder, qint64 count)
{
    Rireki rireki;
    Damage damage;
    damage.recover(folder);
    if (damage.damaged) {
        rireki.damaged = true;
        rireki.message = damage.message();
        return rireki;
    }
    RecordReader in(folder + u"allrireki.dat"_s);
    in.readvalue();  // the empty first line
    rireki.rows.reserve(rowsatmost(folder + u"allrireki.dat"_s, count));
    for (qint64 i = 0; i < count && in.ok(); ++i) {
        RirekiRow row;
        row.kaisuu = in.readinteger(0);
        row.segettime = in.readnumber(0);
        row.level = in.readtext(QString());
        row.hitkanbyoutop = in.readnumber(0);
        row.hitkanbyoubottom = in.readnumber(0);
        row.score = in.readinteger(0);
        row.miss = in.readinteger(0);
        row.hiraganahit = in.readinteger(0);
        row.now = in.readvalue();
        row.rank = in.readinteger(0);
        row.rirekinumber = in.readtext(QString());
        if (in.wasshort()) break;  // the file ends before this row does: there is no such game
        rireki.rows.append(row);
    }
    damage.check(in, u"allrireki.dat"_s);
    rireki.damaged = damage.damaged;
    rireki.message = damage.message();
    return rireki;
}

bool rirekitrusted(const RirekiRow& row, int foldernumber)
{
    return row.rirekinumber == rirekinumberof(row, foldernumber);
}

IntervalFile readintervalfile(const QString& path, qint64 hits)
{
    IntervalFile file;
    RecordReader in(path);
    file.intervals.reserve(rowsatmost(path, hits + 1));
    for (qint64 k = 0; k <= hits && in.ok(); ++k) file.intervals.append(in.readnumber(0));
    file.seimitunumber = in.readtext(QString());
    file.damaged = !in.ok();
    return file;
}

bool intervalfiletrusted(const IntervalFile& file, int foldernumber)
{
    return !file.damaged && file.seimitunumber == seimitunumberof(file.intervals, foldernumber);
}

QByteArray keikenbytes(const Keiken& keiken)
{
    RecordWriter out(QString{});
    for (const qint64 total :
        {keiken.keikenkaisuu, keiken.keikenhit, keiken.esckaisuu, keiken.keikensec, keiken.keikenros})
        out.writeline({total});
    return out.bytes();
}

QByteArray statusnumberbytes(const QString& statusnumber, const QString& rank1number)
{
    RecordWriter out(QString{});
    out.writeline({statusnumber});
    out.writeline({rank1number});
    return out.bytes();
}

QByteArray rirekibytes(const RirekiRow& row)
{
    RecordWriter out(QString{});
    out.writeline({row.kaisuu, row.segettime, row.level, row.hitkanbyoutop, row.hitkanbyoubottom, row.score, row.miss,
        row.hiraganahit, row.now, row.rank, row.rirekinumber});
    return out.bytes();
}

QByteArray intervalbytes(const QList<double>& intervals, const QString& seimitunumber)
{
    RecordWriter out(QString{});
    for (const double s : intervals) out.writeline({s});
    out.writeline({seimitunumber});
    return out.bytes();
}

QByteArray dakenkeybytes(const QStringList& lines)
{
    RecordWriter out(QString{});
    for (const QString& line : lines) out.printline({line});
    return out.bytes();
}

QByteArray emptylinebytes()
{
    RecordWriter out(QString{});
    out.printline({});
    return out.bytes();
}

QByteArray tempbytes(const SeisekiRow& row, qint64 rank)
{
    RecordWriter out(QString{});
    for (const value& v :
        {value(row.segettime), value(rank), value(row.score), value(row.level), value(row.hiraganahit),
            value(row.seigoritu), value(row.miss), value(row.hitkanbyoutop), value(row.hitkanbyoubottom)})
        out.writeline({v});
    return out.bytes();
}

void stagerankingfiles(RecordTransaction& change, const QString& folder, const QList<SeisekiRow>& rows)
{
    using Field = std::function<value(const SeisekiRow&)>;
    const std::pair<QString, Field> columns[] = {
        {u"allsegettime.dat"_s, [](const SeisekiRow& r) { return value(r.segettime); }},
        {u"score.dat"_s, [](const SeisekiRow& r) { return value(r.score); }},
        {u"alllevel.dat"_s, [](const SeisekiRow& r) { return value(r.level); }},
        {u"allmiss.dat"_s, [](const SeisekiRow& r) { return value(r.miss); }},
        {u"allnow.dat"_s, [](const SeisekiRow& r) { return r.now; }},
        {u"allseigoritu.dat"_s, [](const SeisekiRow& r) { return value(r.seigoritu); }},
        {u"allhiraganahit.dat"_s, [](const SeisekiRow& r) { return value(r.hiraganahit); }},
        {u"allhitkanbyoutop.dat"_s, [](const SeisekiRow& r) { return value(r.hitkanbyoutop); }},
        {u"allhitkanbyoubottom.dat"_s, [](const SeisekiRow& r) { return value(r.hitkanbyoubottom); }},
    };
    // Each file's text is built on its own thread; the rows are only read.
    std::vector<std::future<QByteArray>> built;
    for (const auto& column : columns)
        built.push_back(std::async(std::launch::async, [&rows, &column] { return columnbytes(rows, column.second); }));
    for (std::size_t c = 0; c < built.size(); ++c) change.rewrite(folder + columns[c].first, built[c].get());
}

QString stagekeiken(RecordTransaction& change, const QString& folder, const ModeRecords& records, int foldernumber)
{
    const QString statusnumber = statusnumberof(records, foldernumber);
    change.rewrite(folder + u"allkeiken.ini"_s, keikenbytes(records.keiken));
    change.rewrite(
        folder + u"statusnumber.dat"_s, statusnumberbytes(statusnumber, rank1numberof(records.rows, foldernumber)));
    return statusnumber;
}

QString recordwritefailedmessage(const QString& detail)
{
    return u"記録ファイルに書き込めませんでした。この回の記録は保存されていません。（%1）"_s.arg(detail);
}

}  // namespace n7v
