#include "core/game/recordset.h"

#include "core/common/codepage.h"
#include "core/common/filelines.h"
#include "core/common/fileops.h"
#include "core/common/numbertext.h"
#include "core/common/plainlines.h"
#include "core/common/recordfile.h"
#include "core/game/checknumber.h"
#include "core/game/recordtransaction.h"
#include "core/game/resetstate.h"
#include "core/platform/memory.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <array>
#include <charconv>
#include <functional>
#include <future>
#include <optional>
#include <utility>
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

    // An interrupted save is finished or undone before anything is read.
    void check(const RecordAccess& access)
    {
        if (access.ok()) return;
        recovery = access.error();
        mark(access.damagedfile());
    }
};

constexpr qint64 maxTotal = 999'999'999'999'999;

// Every row of a record file takes at least one line end, so a file holds at
// most as many rows as it has bytes: a count from a file sizes nothing beyond that.
qint64 rowsatmost(const QString& path, qint64 count) { return std::min(count, QFileInfo(path).size()); }

// Whether the file and its first `count` lines keep within `limits`. The general
// reader reads a file whole: it is given none that a size or a line far beyond what
// the game writes marks as damaged whatever its form, and the reading of such a
// file stops at its first long line.
bool linesfit(const QString& path, qint64 count, FileLimits limits)
{
    FileLines lines(path, limits);
    QByteArrayView line;
    for (qint64 i = 0; i < count && lines.next(line); ++i) { }
    return !lines.toolong();
}

// The last game's files, which the result screen reads within these limits.
const std::pair<QString, FileLimits> lastGameFiles[] = {
    {u"temp.dat"_s, smallFileLimits},
    {u"seimituhitkanbyou.dat"_s, intervalFileLimits},
    {u"dakenkey.dat"_s, dakenkeyFileLimits},
};

// Whether the file opens as a regular file no larger than its limit; what its lines
// hold is for its reader to judge.
bool readablewithin(const QString& path, FileLimits limits)
{
    QFile file(path);
    return openregularfile(file) == FileOpened::yes && file.size() <= limits.filebytes;
}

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

// One ranking file: its name, its field of a row as written, a line of it in the
// form the game writes it, and the reading of any other form.
struct RankingColumn {
    QString name;
    value (*field)(const SeisekiRow&);
    bool (*plain)(QByteArrayView line, SeisekiRow& row, PlainTexts& texts);
    void (*general)(RecordReader& in, SeisekiRow& row);
};

bool plaintext(QByteArrayView line, QString& text, PlainTexts& texts)
{
    QByteArrayView inside;
    return plainquoted(line, inside) && texts.text(inside, text);
}

const RankingColumn rankingColumns[] = {
    {u"allsegettime.dat"_s, [](const SeisekiRow& r) { return value(r.segettime); },
        [](QByteArrayView l, SeisekiRow& r, PlainTexts&) { return plainnumber(l, r.segettime); },
        [](RecordReader& in, SeisekiRow& r) { r.segettime = in.readnumber(0); }},
    {u"score.dat"_s, [](const SeisekiRow& r) { return value(r.score); },
        [](QByteArrayView l, SeisekiRow& r, PlainTexts&) { return plaininteger(l, r.score); },
        [](RecordReader& in, SeisekiRow& r) { r.score = in.readinteger(0); }},
    {u"alllevel.dat"_s, [](const SeisekiRow& r) { return value(r.level); },
        [](QByteArrayView l, SeisekiRow& r, PlainTexts& t) { return plaintext(l, r.level, t); },
        [](RecordReader& in, SeisekiRow& r) { r.level = in.readtext(QString()); }},
    {u"allmiss.dat"_s, [](const SeisekiRow& r) { return value(r.miss); },
        [](QByteArrayView l, SeisekiRow& r, PlainTexts&) { return plaininteger(l, r.miss); },
        [](RecordReader& in, SeisekiRow& r) { r.miss = in.readinteger(0); }},
    {u"allnow.dat"_s, [](const SeisekiRow& r) { return r.now; },
        [](QByteArrayView l, SeisekiRow& r, PlainTexts&) {
            QDateTime date;
            if (!plaindate(l, date)) return false;
            r.now = value(date);
            return true;
        },
        [](RecordReader& in, SeisekiRow& r) { r.now = in.readvalue(); }},
    {u"allseigoritu.dat"_s, [](const SeisekiRow& r) { return value(r.seigoritu); },
        [](QByteArrayView l, SeisekiRow& r, PlainTexts& t) { return plaintext(l, r.seigoritu, t); },
        [](RecordReader& in, SeisekiRow& r) { r.seigoritu = in.readtext(QString()); }},
    {u"allhiraganahit.dat"_s, [](const SeisekiRow& r) { return value(r.hiraganahit); },
        [](QByteArrayView l, SeisekiRow& r, PlainTexts&) { return plaininteger(l, r.hiraganahit); },
        [](RecordReader& in, SeisekiRow& r) { r.hiraganahit = in.readinteger(0); }},
    {u"allhitkanbyoutop.dat"_s, [](const SeisekiRow& r) { return value(r.hitkanbyoutop); },
        [](QByteArrayView l, SeisekiRow& r, PlainTexts&) { return plainnumber(l, r.hitkanbyoutop); },
        [](RecordReader& in, SeisekiRow& r) { r.hitkanbyoutop = in.readnumber(0); }},
    {u"allhitkanbyoubottom.dat"_s, [](const SeisekiRow& r) { return value(r.hitkanbyoubottom); },
        [](QByteArrayView l, SeisekiRow& r, PlainTexts&) { return plainnumber(l, r.hitkanbyoubottom); },
        [](RecordReader& in, SeisekiRow& r) { r.hitkanbyoubottom = in.readnumber(0); }},
};

static_assert(std::size(rankingColumns) == std::size_t(RankingFile::hitkanbyoubottom) + 1);

// Where the rows of the ranking files go as they are read: rows 1 .. `kept` into
// the list the set keeps, any later one into a passing row of each file; `take`,
// when given, gets each file's field of rows 1 .. `handed` once it is read.
class RankingRows {
public:
    RankingRows(qint64 kept, qint64 handed, const RankingFieldTaker& take)
        : kept_(withroomforone(kept))
        , keptrows_(kept_.data())
        , handed_(handed)
        , take_(take)
    {
    }

    SeisekiRow& row(std::size_t file, qint64 index) { return index < kept_.size() ? keptrows_[index] : passing_[file]; }
    void filled(std::size_t file, qint64 index)
    {
        if (take_ && index < handed_) take_(RankingFile(file), index, row(file, index));
    }
    QList<SeisekiRow> kept() && { return std::move(kept_); }

private:
    // `count` rows with room for one more: the save of a finished game puts its row
    // into the ranking it reads, and a long ranking's rows are megabytes to move to
    // a new block of memory.
    static QList<SeisekiRow> withroomforone(qint64 count)
    {
        QList<SeisekiRow> rows;
        rows.reserve(count + 1);
        mapbeforefilling(rows.data(), std::size_t(count + 1) * sizeof(SeisekiRow));
        rows.resize(count);
        return rows;
    }

    QList<SeisekiRow> kept_;
    SeisekiRow* keptrows_;  // each file fills its own field of every row, side by side
    std::array<SeisekiRow, std::size(rankingColumns)> passing_;
    qint64 handed_;
    const RankingFieldTaker& take_;
};

// Rows 1 .. count of one ranking file into its field of the rows; false when the
// file is damaged. The file is read a block at a time; lines in the game's own
// form are taken straight from the bytes, and a file with any other line is read
// again by the general reader.
bool readcolumn(const QString& path, std::size_t file, RankingRows& rows, qint64 count)
{
    const RankingColumn& column = rankingColumns[file];
    FileLines lines(path, rankingFileLimits);
    PlainTexts texts;
    QByteArrayView line;
    qint64 i = 0;
    for (; i < count && lines.next(line) && column.plain(line, rows.row(file, i), texts); ++i) rows.filled(file, i);
    if (i == count && lines.opened()) return true;
    if (lines.toolong() || !linesfit(path, count, rankingFileLimits)) return false;
    RecordReader in(path, rankingFileLimits, count);
    for (i = 0; i < count; ++i) {
        column.general(in, rows.row(file, i));
        rows.filled(file, i);
    }
    return in.ok();
}

// Rankings up to this many rows are read one file after the other; longer ones
// read their nine files side by side.
constexpr qint64 sideBySideRows = 4096;

// Rows 1 .. count of the ranking files; rows 1 .. `keep` are returned.
QList<SeisekiRow> readranking(
    const QString& folder, qint64 count, qint64 keep, qint64 handed, const RankingFieldTaker& take, Damage& damage)
{
    for (const RankingColumn& column : rankingColumns) {
        if (const qint64 present = rowsatmost(folder + column.name, count); present < count) {
            damage.mark(column.name);
            count = present;
        }
    }
    RankingRows rows(std::min(keep, count), handed, take);
    std::vector<std::future<bool>> read;
    for (std::size_t c = 0; c < std::size(rankingColumns); ++c) {
        const auto readOne
            = [&folder, &rows, c, count] { return readcolumn(folder + rankingColumns[c].name, c, rows, count); };
        read.push_back(std::async(count > sideBySideRows ? std::launch::async : std::launch::deferred, readOne));
    }
    for (std::size_t c = 0; c < read.size(); ++c)
        if (!read[c].get()) damage.mark(rankingColumns[c].name);
    return std::move(rows).kept();
}

// An interval file in the form the game writes it: s(0) .. s(hits), then the
// quoted check number.
bool readplainintervals(const QString& path, qint64 hits, IntervalFile& intervals)
{
    const std::optional<QByteArray> bytes
        = hits < 0 ? std::nullopt : readregularfile(path, intervalFileLimits.filebytes);
    if (!bytes || hits + 1 > bytes->size()) return false;  // too short to hold them
    PlainLines lines(*bytes);
    QByteArrayView line;
    intervals.intervals.resize(hits + 1);
    for (double& s : intervals.intervals)
        if (!lines.next(line) || !plainnumber(line, s)) return false;
    QByteArrayView number;
    PlainTexts texts;
    return lines.next(line) && plainquoted(line, number) && texts.text(number, intervals.seimitunumber);
}

// A history row in the form the game writes it: eleven values, the level and the
// check number quoted.
bool plainrirekirow(QByteArrayView line, RirekiRow& row, PlainTexts& texts)
{
    QByteArrayView f[11];
    QDateTime now;
    QByteArrayView number;
    if (!plainfields(line, f, 11) || !plaininteger(f[0], row.kaisuu) || !plainnumber(f[1], row.segettime)
        || !plaintext(f[2], row.level, texts) || !plainnumber(f[3], row.hitkanbyoutop)
        || !plainnumber(f[4], row.hitkanbyoubottom) || !plaininteger(f[5], row.score) || !plaininteger(f[6], row.miss)
        || !plaininteger(f[7], row.hiraganahit) || !plaindate(f[8], now) || !plaininteger(f[9], row.rank)
        || !plainquoted(f[10], number))
        return false;
    for (const char c : number)
        if (c < ' ' || c > '~') return false;
    row.now = value(now);
    row.rirekinumber = QString::fromLatin1(number);
    return true;
}

// A long history is read in blocks of about this size side by side (some ten thousand rows).
constexpr qsizetype historyBlockBytes = qsizetype(1) << 20;

// The history's empty first line and `count` rows, all in the game's own form;
// false for any other file, which the general reader then reads.
bool readplainrireki(QByteArrayView bytes, qint64 count, QList<RirekiRow>& rows, const std::stop_token& stop)
{
    PlainLines lines(bytes);
    QByteArrayView line;
    if (count > bytes.size() || !lines.next(line) || !line.isEmpty()) return false;
    rows.resize(count);
    RirekiRow* const into = rows.data();
    return parselinesinblocks(
        bytes.sliced(lines.position()), count, historyBlockBytes,
        [into](
            QByteArrayView row, qsizetype index, PlainTexts& texts) { return plainrirekirow(row, into[index], texts); },
        stop);
}

// The history's rows in any form the runtime took; false when it is damaged.
bool readgeneralrireki(const QString& path, qint64 count, QList<RirekiRow>& rows)
{
    if (!linesfit(path, count + 1, historyFileLimits)) return false;
    constexpr qint64 rowValues = 11;
    RecordReader in(path, historyFileLimits, 1 + rowValues * count);
    in.readvalue();  // the empty first line
    rows.reserve(rowsatmost(path, count));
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
        rows.append(row);
    }
    return in.ok();
}

// Rows 1 .. min(count, rows) and count - rows + 1 .. count of the history's bytes.
RirekiEnds rirekiendsof(QByteArrayView bytes, qint64 count, qint64 rows)
{
    RirekiEnds ends;
    PlainLines lines(bytes);
    PlainTexts texts;
    QByteArrayView line;
    if (!lines.next(line) || !line.isEmpty()) return ends;
    for (qint64 number = 1; number <= count; ++number) {
        if (!lines.next(line)) return ends;
        const bool oldest = number <= rows;
        if (!oldest && number <= count - rows) continue;
        RirekiRow row;
        if (!plainrirekirow(line, row, texts)) return ends;
        (oldest ? ends.oldest : ends.newest).append(row);
        if (oldest && number > count - rows) ends.newest.append(row);
    }
    ends.read = true;
    return ends;
}

// The digits of 0 <= number < 10^width, zero-padded to `width`, as "%0*d" writes them.
char* paddeddigits(char* at, int number, int width)
{
    for (int i = width - 1; i >= 0; --i, number /= 10) at[i] = char('0' + number % 10);
    return at + width;
}

// A date as the general writer writes it, "#2024-05-06 07:08:09#", into `into`
// (dateTextSize bytes); false for a date it writes otherwise: an invalid one, or
// one whose year takes more than four digits. A ranking writes a date a row, and a
// formatted print of each made its file the slowest of a save's to build.
constexpr qsizetype dateTextSize = 21;
bool plaindateinto(const QDateTime& date, char* into)
{
    if (!date.isValid()) return false;
    int year = 0;
    int month = 0;
    int day = 0;
    date.date().getDate(&year, &month, &day);
    if (year < 0 || year > 9999) return false;
    const QTime time = date.time();
    char* at = into;
    *at++ = '#';
    at = paddeddigits(at, year, 4);
    *at++ = '-';
    at = paddeddigits(at, month, 2);
    *at++ = '-';
    at = paddeddigits(at, day, 2);
    *at++ = ' ';
    at = paddeddigits(at, time.hour(), 2);
    *at++ = ':';
    at = paddeddigits(at, time.minute(), 2);
    *at++ = ':';
    at = paddeddigits(at, time.second(), 2);
    *at = '#';
    return true;
}

// The bytes of one ranking file, as RecordWriter writes its lines, built without
// the general writer: numbers and dates are plain ASCII, and each distinct text is
// encoded once.
QByteArray columnbytes(const QList<SeisekiRow>& rows, value (*field)(const SeisekiRow&))
{
    // Room for the longest line the game writes (a date's, 23 bytes with its line
    // end): a long ranking's file would otherwise be copied as it grows. Room never
    // written takes no memory.
    constexpr qsizetype lineBytes = 24;
    QByteArray out;
    out.reserve(rows.size() * lineBytes);
    QHash<QString, QByteArray> texts;
    for (const SeisekiRow& row : rows) {
        const value v = field(row);
        switch (v.type()) {
        case value::kind::text: {
            auto known = texts.constFind(v.totext());
            if (known == texts.constEnd()) known = texts.insert(v.totext(), encodecp932(writestyletext({v})));
            out += known.value();
            break;
        }
        case value::kind::date: {
            char written[dateTextSize];
            if (plaindateinto(v.todate(), written))
                out.append(written, dateTextSize);
            else
                out += encodecp932(writestyletext({v}));
            break;
        }
        case value::kind::floating: {
            char written[plainTextCapacity];
            out.append(written, plaintextinto(v.todouble(), written));
            break;
        }
        case value::kind::integer: {
            char written[24];
            out.append(written, std::to_chars(std::begin(written), std::end(written), v.tointeger()).ptr - written);
            break;
        }
        case value::kind::empty: break;
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace

QString seimituhitkanbyoustem(const QString& folder) { return folder + seimituhitkanbyouRankStem; }

QString dakenkeystem(const QString& folder) { return folder + dakenkeyRankStem; }

QString seimituhitkanbyoucopy(const QString& folder, qint64 rank)
{
    return rankedfilename(seimituhitkanbyoustem(folder), rank);
}

QString dakenkeycopy(const QString& folder, qint64 rank) { return rankedfilename(dakenkeystem(folder), rank); }

namespace {

// The rows 1 .. `keep` of the ranking stay in the set; `take` gets the rest as read.
RecordSet readset(const QString& folder, int foldernumber, qint64 rowLimit, qint64 keep, const RankingFieldTaker& take)
{
    Damage damage;
    RecordSet set;
    const RecordAccess access(folder, RecordAccess::mainfiles);
    damage.check(access);
    if (!damage.damaged) set.records.keiken = readkeiken(folder, damage);
    // The rows the status number guards are read even when the caller wants fewer.
    const qint64 count = std::min(set.records.keiken.keikenkaisuu, std::max<qint64>(rowLimit, statusRows));
    if (!damage.damaged) set.records.rows = readranking(folder, count, keep, rowLimit, take, damage);
    if (!damage.damaged && set.records.keiken.keikenkaisuu > 0) {
        RecordReader reader(folder + u"statusnumber.dat"_s);
        set.statusnumber = reader.readtext(QString());
        set.rank1number = reader.readtext(QString());
        set.fuseiflag = !reader.ok() || set.statusnumber != statusnumberof(set.records, foldernumber);
        // A file that cannot be read (missing, a dangling link or a loop of links, not a
        // file, far larger than the game writes) is damage, not an edit: only a number
        // read that does not match is one.
        if (!reader.opened()) {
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

}  // namespace

RecordSet readrecordset(const QString& folder, int foldernumber, qint64 rowLimit)
{
    return readset(folder, foldernumber, rowLimit, allRows, {});
}

RecordSet readrecordset(const QString& folder, int foldernumber, qint64 rowLimit, const RankingFieldTaker& take)
{
    return readset(folder, foldernumber, rowLimit, statusRows, take);
}

bool recordsreadslowly(const QString& folder, bool rankcopies)
{
    // About 3,500 games of the ranking, 2,500 of the history.
    constexpr qint64 slowRankingBytes = qint64(32) * 1024;
    constexpr qint64 slowHistoryBytes = qint64(256) * 1024;
    return QFileInfo(folder + u"allsegettime.dat"_s).size() > slowRankingBytes
        || QFileInfo(folder + u"allrireki.dat"_s).size() > slowHistoryBytes
        || (rankcopies && rankcopiespending(folder));
}

void checksaveready(RecordSet& set, const QString& folder)
{
    if (set.damaged) return;
    Damage damage;
    if (!startswithemptyline(folder + u"allrireki.dat"_s)) damage.mark(u"allrireki.dat"_s);
    for (const auto& [name, limits] : lastGameFiles)
        if (!readablewithin(folder + name, limits)) damage.mark(name);
    if (!damage.damaged) return;
    set.damaged = true;
    set.message = damage.message();
    set.damagedfile = damage.file;
}

bool statusnumbermatches(const QString& folder, const ModeRecords& records, int foldernumber)
{
    if (records.keiken.keikenkaisuu <= 0) return true;
    const RecordAccess access(folder, RecordAccess::mainfiles);
    // A change cut short that cannot be carried out leaves the set damaged, not
    // edited: its readers and its next save say so, and there is nothing to compare.
    if (!access.ok()) return true;
    RecordReader reader(folder + u"statusnumber.dat"_s);
    const QString stored = reader.readtext(QString());
    // Nor does a file that cannot be read: the set's reader names it as damaged.
    return !reader.opened() || (reader.ok() && stored == statusnumberof(records, foldernumber));
}

Rireki readrireki(const QString& folder, qint64 count, const RirekiEndsWanted& ends, const std::stop_token& stop)
{
    Rireki rireki;
    Damage damage;
    const RecordAccess access(folder, RecordAccess::mainfiles);
    damage.check(access);
    if (damage.damaged) {
        rireki.damaged = true;
        rireki.message = damage.message();
        return rireki;
    }
    const QString path = folder + u"allrireki.dat"_s;
    if (const std::optional<QByteArray> bytes = readregularfile(path, historyFileLimits.filebytes)) {
        if (ends.take) ends.take(rirekiendsof(*bytes, count, ends.rows));
        if (readplainrireki(*bytes, count, rireki.rows, stop)) return rireki;
    }
    if (stop.stop_requested()) return {};
    rireki.rows.clear();
    if (!readgeneralrireki(path, count, rireki.rows)) damage.mark(u"allrireki.dat"_s);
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
    if (readplainintervals(path, hits, file)) return file;
    file = IntervalFile{};
    const qint64 values = std::max<qint64>(hits, -1) + 2;  // the intervals and the check number, a line each
    file.damaged = !linesfit(path, values, intervalFileLimits);
    if (file.damaged) return file;
    RecordReader in(path, intervalFileLimits, values);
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

RirekiRow rirekirowof(const SeisekiRow& game, qint64 kaisuu, qint64 rank, int foldernumber)
{
    RirekiRow row{kaisuu, game.segettime, game.level, game.hitkanbyoutop, game.hitkanbyoubottom, game.score, game.miss,
        game.hiraganahit, game.now, rank, QString()};
    row.rirekinumber = rirekinumberof(row, foldernumber);
    return row;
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
    // Each file's text is built on its own thread; the rows are only read.
    std::vector<std::future<QByteArray>> built;
    for (const RankingColumn& column : rankingColumns)
        built.push_back(std::async(std::launch::async, [&rows, &column] { return columnbytes(rows, column.field); }));
    for (std::size_t c = 0; c < built.size(); ++c) change.rewrite(folder + rankingColumns[c].name, built[c].get());
}

QString stagekeiken(RecordTransaction& change, const QString& folder, const ModeRecords& records, int foldernumber)
{
    QString statusnumber = statusnumberof(records, foldernumber);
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
