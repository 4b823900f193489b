#pragma once
// Check numbers: digit texts computed from record values, the mode's folder
// number and the constants of checkconstants.h. A writer stores them beside
// the values; a reader computes them again from what it read and compares the
// texts exactly. A mismatch means the records were edited by hand.
//
// Four numbers exist:
// - statusnumber (statusnumber.dat line 1): the five totals and the six
//   numeric fields of ranking rows 1 to 100 (rows without a game count as 0);
// - rank1number (statusnumber.dat line 2): the six numeric fields of row 1;
// - seimitunumber (last line of every key-interval file): the intervals;
// - rirekinumber (last item of every history row): the row's eight numbers.
//
// Verifiers: call statusnumberof() / seimitunumberof() / rirekinumberof() on
// the values as read and compare with the stored text (or use the helpers
// below). The record-set reader of recordset.h does this for the status number.
#include "core/game/checkconstants.h"
#include "core/game/records.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <string_view>

namespace n7v {

// Replaces every digit d of text by table[d]; any other character repeats
// the digit appended last (nothing before the first digit).
QString swapdigits(const QString& text, std::string_view table);

// acc = seed + sum over characters j (1-based) of code(j) * (j + foldernumber);
// result swapdigits(Str(acc), statusdigits).
QString makestatusnumber(const QString& text, std::int64_t seed, int foldernumber);

// n = Int(acc * foldernumber) * checkscale; Str(n) without its first two and
// its last character, through swapdigits with checkdigits.
QString makechecknumber(double acc, int foldernumber);

// The text a status number is computed over: Str of keikenhit, esckaisuu,
// keikensec, keikenros, keikenkaisuu, then for rows 1 .. 100 Str of
// segettime, score, miss, hiraganahit, hitkanbyoutop, hitkanbyoubottom.
QString statustext(const Keiken& keiken, const QList<SeisekiRow>& rows);
// The six fields of row 1 alone.
QString rank1text(const QList<SeisekiRow>& rows);

QString statusnumberof(const ModeRecords& records, int foldernumber);
QString rank1numberof(const QList<SeisekiRow>& rows, int foldernumber);
// intervals: s(0) .. s(hits) as written to the interval file.
QString seimitunumberof(const QList<double>& intervals, int foldernumber);
QString rirekinumberof(const RirekiRow& row, int foldernumber);

// Rows of the ranking that the status number covers.
inline constexpr int statusRows = 100;

}  // namespace n7v
