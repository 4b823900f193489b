/*
 * Builds the all-modes summary by reading each summary folder's record set in the mode table's row
 * order and turning it into one row of texts. fillbest fills the first view from the folder's
 * first ranking row, and filltotals fills the second view from its totals. add folds each folder
 * into running sums, which become the totals row once every folder is read. A damaged folder or a
 * mismatched status number is noted on the summary and does not stop the read. switchspeedcells
 * later rewrites the speed columns of rows already built.
 */
#include "core/records/allmodes.h"

#include "core/common/modetable.h"
#include "core/common/numbertext.h"
#include "core/game/checknumber.h"
#include "core/game/recordset.h"
#include "core/records/timetext.h"

namespace n7v {

namespace {

// Running totals across folders: the first rows' time and score, plus every folder's experience
// counts.
struct Sums {
    double segettime = 0;
    qint64 score = 0;
    Keiken keiken;
};

// Fills in stages: level and date whenever a row exists, then time, score and misses only once
// games were played. The speeds come last and only when the time is positive, a test that also
// rejects a time that is not a number.
void fillbest(AllModesRow& row, const RecordSet& set)
{
    if (set.records.rows.isEmpty()) return;
    const SeisekiRow& best = set.records.rows.constFirst();
    row.levelfolder = best.level;
    row.nowfolder = best.now.totext();
    if (set.records.keiken.keikenkaisuu <= 0) return;
    row.segettimefolder = plaintext(best.segettime);
    row.scorefolder = QString::number(best.score);
    row.missfolder = QString::number(best.miss);
    if (!(best.segettime > 0)) return;
    const QString twoPlaces = QStringLiteral("0.00");
    // Kana per minute from the first row, e.g. 300 kana in 60 s gives 300 / 60 * 60 = "300.00";
    // keys per minute likewise from score.
    row.funkanmojisuufolder = Format(best.hiraganahit / best.segettime * 60, twoPlaces);
    row.hitkanbyouhfolder = Format(best.score * 60 / best.segettime, twoPlaces);
    row.hitkanbyoutopfolder = perminutetext(best.hitkanbyoutop);
    row.hitkanbyoubottomfolder = perminutetext(best.hitkanbyoubottom);
}

void filltotals(AllModesRow& row, const RecordSet& set)
{
    const Keiken& k = set.records.keiken;
    row.keikenkaisuu = QString::number(k.keikenkaisuu);
    row.esckaisuu = QString::number(k.esckaisuu);
    row.keikenhit = QString::number(k.keikenhit);
    row.keikensec = timetext(k.keikensec);
    row.keikenros = timetext(k.keikenros);
    // A folder with no games shows status number "0", whatever its record set holds.
    row.statusnumber = k.keikenkaisuu > 0 ? set.rank1number : QStringLiteral("0");
}

// The first row's time and score enter the sums only for a folder with games and rows; experience
// totals are added for every folder.
void add(Sums& sums, const RecordSet& set)
{
    const Keiken& k = set.records.keiken;
    if (k.keikenkaisuu > 0 && !set.records.rows.isEmpty()) {
        sums.segettime += set.records.rows.constFirst().segettime;
        sums.score += set.records.rows.constFirst().score;
    }
    sums.keiken.keikenkaisuu += k.keikenkaisuu;
    sums.keiken.esckaisuu += k.esckaisuu;
    sums.keiken.keikenhit += k.keikenhit;
    sums.keiken.keikensec += k.keikensec;
    sums.keiken.keikenros += k.keikenros;
}

AllModesSums sumtexts(const Sums& s)
{
    return {plaintext(s.segettime), QString::number(s.score), QString::number(s.keiken.keikenkaisuu),
        QString::number(s.keiken.esckaisuu), QString::number(s.keiken.keikenhit), timetext(s.keiken.keikensec),
        timetext(s.keiken.keikenros)};
}

// Keys per minute and seconds per keystroke convert by the same 60 / x, so one routine serves both
// directions. For example, "120.00" turns into 60 / 120 = "0.500", and converting back gives
// "120.00". A cell that is not a positive number becomes empty.
void switchcell(QString& cell, SpeedUnit to)
{
    double shown = 0;
    const bool isnumber = readsasnumber(cell, &shown);
    const QString pattern = to == SpeedUnit::KeysPerMinute ? QStringLiteral("0.00") : QStringLiteral("0.000");
    cell = isnumber && shown > 0 ? Format(60 / shown, pattern) : QString();
}

}  // namespace

AllModesSummary readallmodes()
{
    AllModesSummary summary;
    Sums sums;
    // Each mode with a summary row gives one row, in the order of its summary row value.
    for (const mode* m : modesinorder(&mode::summaryrow)) {
        AllModesRow row;
        row.folder = m->folder;
        row.caption = m->summarycaption;
        // Only the best game is shown, and the status number covers the first
        // hundred ranks: nothing beyond them is read.
        const RecordSet set = readrecordset(row.folder, m->foldernumber().toInt(), statusRows);
        // A damaged folder is listed but still filled from whatever was read.
        if (set.damaged) summary.damagedfolders.append(row.folder);
        if (set.fuseiflag) summary.fuseiflag = true;
        fillbest(row, set);
        filltotals(row, set);
        add(sums, set);
        summary.rows.append(row);
    }
    summary.sums = sumtexts(sums);
    return summary;
}

void switchspeedcells(QList<AllModesRow>& rows, SpeedUnit to)
{
    for (AllModesRow& row : rows) {
        // A row without a time never had speeds; its cells are cleared rather than parsed.
        if (row.segettimefolder.isEmpty()) {
            row.hitkanbyouhfolder.clear();
            row.hitkanbyoutopfolder.clear();
            row.hitkanbyoubottomfolder.clear();
            continue;
        }
        switchcell(row.hitkanbyouhfolder, to);
        switchcell(row.hitkanbyoutopfolder, to);
        switchcell(row.hitkanbyoubottomfolder, to);
    }
}

}  // namespace n7v
