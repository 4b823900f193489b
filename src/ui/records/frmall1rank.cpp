/*
 * Shows one row per mode in two views: the record columns on the window itself, and the status
 * columns on framestatus, a child widget that is slid horizontally into or out of view rather than
 * hidden. Both views take their row tops from summaryrows, so label k of any column lies on the
 * k-th row of the table. Form_Load, run at the end of the constructor, reads the summary once and
 * fills both views. The two view buttons share one spot and swap places, and clicking the speed
 * label toggles the unit of three columns.
 */
#include "ui/records/frmall1rank.h"

#include "core/common/modetable.h"
#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/common/frametable.h"
#include "ui/common/labelclick.h"
#include "ui/common/windowframe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace n7v {

namespace {

constexpr double headerTop = 480;
constexpr double totalsTop = 6600;
// Two left edges for framestatus, both right of the table's last column, which ends at 9915: where
// it sits after construction and where cmdallseiseki sends it.
constexpr double frameOutOfView = 11000;
constexpr double frameAtLoad = 10050;

constexpr double firstRowTop = 840;
constexpr double rowHeight = 240;
constexpr double groupGap = 360;  // the heading line above a group, and a little more

// The rows of the table, one per mode in the summary's order, in three groups: the
// modes without a side, then the romaji sides, then the kana sides. A group after
// the first stands under a heading line.
struct SummaryRow {
    const mode* row;
    double top;
    bool startsgroup;
};

const QList<SummaryRow>& summaryrows()
{
    // Built once: each row lies 240 twips below the last, plus 360 where the side changes; two
    // rows of one side at 840 and 1080, then a row of another side at 1320 + 360 = 1680, with its
    // heading at 1440.
    static const QList<SummaryRow> rows = [] {
        QList<SummaryRow> laidout;
        double top = firstRowTop;
        for (const mode* m : modesinorder(&mode::summaryrow)) {
            // A group starts at each change of side from the row before, so the first row never
            // starts one and never gets a heading.
            const bool startsgroup = !laidout.isEmpty() && laidout.last().row->side != m->side;
            if (startsgroup) top += groupGap;
            laidout.append({m, top, startsgroup});
            top += rowHeight;
        }
        return laidout;
    }();
    return rows;
}

// One label per summary row, in row order, placed at that row's top.
template <typename Make> ModeColumn column(Make make)
{
    ModeColumn labels;
    for (const SummaryRow& r : summaryrows()) labels.append(make(r.top));
    return labels;
}

// `right` is passed through to makecolumnlabel; the level and update-time columns pass false.
ModeColumn numbercolumn(QWidget* parent, double left, double width, bool right = true)
{
    return column([&](double top) { return makecolumnlabel(parent, left, top, width, right); });
}

// The heading of a group: the input method its modes are typed with.
QString groupheading(const mode& first)
{
    return first.side == InputMethod::kana ? QStringLiteral("かな入力") : QStringLiteral("ローマ字入力");
}

// The row captions and group labels, on the window and again in the second view.
void buildrowcaptions(QWidget* parent)
{
    for (const SummaryRow& r : summaryrows())
        if (r.startsgroup) makelabel(parent, groupheading(*r.row), 120, r.top - rowHeight);
    for (const SummaryRow& r : summaryrows()) makelabel(parent, r.row->summarycaption, 120, r.top);
    makelabel(parent, QStringLiteral("合計"), 120, totalsTop);
}

}  // namespace

frmall1rank::frmall1rank(WindowContext& context, QWidget* chooser)
    : RecordWindow(context, frameof<frmall1rank>(), chooser)
{
    // Made first and lowered last, so the background picture lies under every control built in
    // between.
    imghaikei = new QLabel(this);
    buildfirstview();
    lblmessage = makelabel(this, QString(), 120, 6900, 3600, 495);
    lblmessage->setWordWrap(true);
    lblfusei = makenotice(this, QStringLiteral("不正な処理がされているので表示できません。"), 120, 8280, 9855, 6735);
    buildstatusview();
    // Both view buttons share one place; once Form_Load has hidden cmdallseiseki, only one of them
    // is visible at a time.
    cmdallstatus = makebutton(this, QStringLiteral("全実績一覧(&S)"), 3840, 6960, 1935, 375);
    cmdallseiseki = makebutton(this, QStringLiteral("全成績一覧(&S)"), 3840, 6960, 1935, 375);
    cmdreturn = makebutton(this, QStringLiteral("戻る(Esc)"), 8280, 6960, 1335, 375);
    setescbutton(cmdreturn);
    imghaikei->lower();
    connect(cmdallstatus, &QPushButton::clicked, this, &frmall1rank::cmdallstatus_Click);
    connect(cmdallseiseki, &QPushButton::clicked, this, &frmall1rank::cmdallseiseki_Click);
    connect(cmdreturn, &QPushButton::clicked, this, &frmall1rank::cmdreturn_Click);
    onlabelclick(lblsokudo, [this] { lblsokudo_Click(); });
    // Runs after the connections, so the window is filled before the constructor returns.
    Form_Load();
}

void frmall1rank::buildfirstview()
{
    buildrowcaptions(this);
    // A two-line heading: it starts 240 twips above the others and is 495 high with word wrap.
    QLabel* speedHeader = makelabel(this, QStringLiteral("分速　文字数"), 1920, headerTop - 240, 615, 495);
    speedHeader->setWordWrap(true);
    makelabel(this, QStringLiteral("タイム"), 2640, headerTop);
    makelabel(this, QStringLiteral("レベル"), 3360, headerTop);
    makelabel(this, QStringLiteral("平均"), 4800, headerTop);
    makelabel(this, QStringLiteral("最高"), 5520, headerTop);
    makelabel(this, QStringLiteral("最低"), 6240, headerTop);
    makelabel(this, QStringLiteral("打鍵数"), 6960, headerTop);
    makelabel(this, QStringLiteral("ミス"), 7560, headerTop);
    makelabel(this, QStringLiteral("更新日時"), 8160, headerTop);
    // The clickable unit label stands above the average, best and worst columns, the three the
    // unit switch rewrites.
    lblsokudo = makelabel(this, speedunitcaption(SpeedUnit::KeysPerMinute), 5280, 240);
    lblfunkanmojisuufolder = numbercolumn(this, 1920, 615);
    lblsegettimefolder = numbercolumn(this, 2640, 615);
    lbllevelfolder = numbercolumn(this, 3360, 1380, false);
    lblhitkanbyouhfolder = numbercolumn(this, 4800, 615);
    lblhitkanbyoutopfolder = numbercolumn(this, 5520, 615);
    lblhitkanbyoubottomfolder = numbercolumn(this, 6240, 615);
    lblscorefolder = numbercolumn(this, 6960, 495);
    lblmissfolder = numbercolumn(this, 7560, 495);
    lblnowfolder = numbercolumn(this, 8160, 1755, false);
    lblallsegettimefolder = makecolumnlabel(this, 2520, totalsTop, 735, true);
    lblallscorefolder = makecolumnlabel(this, 6840, totalsTop, 615, true);
}

void frmall1rank::buildstatusview()
{
    framestatus = new QWidget(this);
    placetwips(*framestatus, frameAtLoad, 0, 9975, 7695);
    imghaikei2 = new QLabel(framestatus);
    buildrowcaptions(framestatus);
    makelabel(framestatus, QStringLiteral("打ち切り回数"), 2040, headerTop);
    makelabel(framestatus, QStringLiteral("Esc回数"), 3240, headerTop);
    makelabel(framestatus, QStringLiteral("総合打鍵数"), 4200, headerTop);
    makelabel(framestatus, QStringLiteral("累積時間"), 5160, headerTop);
    makelabel(framestatus, QStringLiteral("累積ロス時間"), 6720, headerTop);
    makelabel(framestatus, QStringLiteral("ステータス.No"), 8400, headerTop);
    makelabel(framestatus, QStringLiteral("キャプチャ-厳禁↓"), 8400, headerTop - 240);
    lblkeikenkaisuu = numbercolumn(framestatus, 2040, 735);
    lblesckaisuu = numbercolumn(framestatus, 3240, 615);
    lblkeikenhit = numbercolumn(framestatus, 4200, 855);
    lblkeikensec = numbercolumn(framestatus, 5160, 1455);
    lblkeikenros = numbercolumn(framestatus, 6720, 1455);
    for (const SummaryRow& r : summaryrows()) {
        auto* statusnumber = new QLineEdit(framestatus);
        statusnumber->setReadOnly(true);
        placetwips(*statusnumber, 8400, r.top, 1455, 240);
        // Status numbers are read-only line edits rather than labels, so their text stays
        // selectable.
        txtstatusnumber.append(statusnumber);
    }
    lblallkeikenkaisuu = makecolumnlabel(framestatus, 2040, totalsTop, 735, true);
    lblallesckaisuu = makecolumnlabel(framestatus, 3240, totalsTop, 615, true);
    lblallkeikenhit = makecolumnlabel(framestatus, 4200, totalsTop, 855, true);
    lblallkeikensec = makecolumnlabel(framestatus, 5160, totalsTop, 1455, true);
    lblallkeikenros = makecolumnlabel(framestatus, 6720, totalsTop, 1455, true);
    // Lowered after everything else in the frame, so the frame's picture lies under its columns.
    imghaikei2->lower();
}

void frmall1rank::Form_Load()
{
    applyframe(context(), *this, opener(), ownframe());
    applyhaikei(*this, *imghaikei);
    applyhaikei(*framestatus, *imghaikei2);
    summary_ = readallmodes();
    // Every load starts in keys per minute, whatever unit was chosen before.
    unit_ = SpeedUnit::KeysPerMinute;
    lblsokudo->setText(speedunitcaption(unit_));
    cmdallseiseki->hide();
    // Both views are filled now, so switching views later only moves the frame.
    showfirstview();
    showstatusview();
    // Empty when every folder was read; otherwise the names of the damaged folders follow, joined
    // by "、".
    lblmessage->setText(summary_.damagedfolders.isEmpty() ? QString()
                                                          : QStringLiteral("記録を読めないフォルダがあります: ")
                + summary_.damagedfolders.join(QStringLiteral("、")));
    // On fuseiflag the notice moves to the top left and is raised over both tables, the view
    // buttons are hidden, and the return button is raised above the notice so it stays clickable.
    if (summary_.fuseiflag) {
        movetwips(*lblfusei, 120, 120);
        lblfusei->raise();
        cmdallstatus->hide();
        cmdallseiseki->hide();
        cmdreturn->raise();
    }
}

void frmall1rank::showfirstview()
{
    for (qsizetype k = 0; k < summary_.rows.size(); ++k) {
        const AllModesRow& r = summary_.rows.at(k);
        setfittedtext(*lblfunkanmojisuufolder[k], r.funkanmojisuufolder);
        setfittedtext(*lblsegettimefolder[k], r.segettimefolder);
        setfittedtext(*lbllevelfolder[k], r.levelfolder);
        setfittedtext(*lblscorefolder[k], r.scorefolder);
        setfittedtext(*lblmissfolder[k], r.missfolder);
        setfittedtext(*lblnowfolder[k], r.nowfolder);
    }
    showspeedcells();
    setfittedtext(*lblallsegettimefolder, summary_.sums.allsegettimefolder);
    setfittedtext(*lblallscorefolder, summary_.sums.allscorefolder);
}

// Fills only the three columns that depend on the unit, so the unit switch refills them without
// touching the rest.
void frmall1rank::showspeedcells()
{
    for (qsizetype k = 0; k < summary_.rows.size(); ++k) {
        const AllModesRow& r = summary_.rows.at(k);
        setfittedtext(*lblhitkanbyouhfolder[k], r.hitkanbyouhfolder);
        setfittedtext(*lblhitkanbyoutopfolder[k], r.hitkanbyoutopfolder);
        setfittedtext(*lblhitkanbyoubottomfolder[k], r.hitkanbyoubottomfolder);
    }
}

void frmall1rank::showstatusview()
{
    for (qsizetype k = 0; k < summary_.rows.size(); ++k) {
        const AllModesRow& r = summary_.rows.at(k);
        setfittedtext(*lblkeikenkaisuu[k], r.keikenkaisuu);
        setfittedtext(*lblesckaisuu[k], r.esckaisuu);
        setfittedtext(*lblkeikenhit[k], r.keikenhit);
        setfittedtext(*lblkeikensec[k], r.keikensec);
        setfittedtext(*lblkeikenros[k], r.keikenros);
        txtstatusnumber[k]->setText(r.statusnumber);
    }
    setfittedtext(*lblallkeikenkaisuu, summary_.sums.allkeikenkaisuu);
    setfittedtext(*lblallesckaisuu, summary_.sums.allesckaisuu);
    setfittedtext(*lblallkeikenhit, summary_.sums.allkeikenhit);
    setfittedtext(*lblallkeikensec, summary_.sums.allkeikensec);
    setfittedtext(*lblallkeikenros, summary_.sums.allkeikenros);
}

// The unit switch converts the texts shown, as they stand.
void frmall1rank::lblsokudo_Click()
{
    unit_ = otherspeedunit(unit_);
    lblsokudo->setText(speedunitcaption(unit_));
    // switchspeedcells rewrites the row texts held in summary_, and they are then shown again.
    switchspeedcells(summary_.rows, unit_);
    showspeedcells();
}

void frmall1rank::cmdallstatus_Click()
{
    makecaption(context(), *this, QStringLiteral("全実績一覧"));
    movetwips(*framestatus, 0, 0);
    // framestatus covers the first view at 0,0, and its raise puts it above the buttons made after
    // it, so the two visible buttons are raised again next.
    framestatus->raise();
    cmdallstatus->hide();
    cmdallseiseki->show();
    cmdallseiseki->raise();
    cmdreturn->raise();
}

void frmall1rank::cmdallseiseki_Click()
{
    makecaption(context(), *this, QStringLiteral("全成績一覧"));
    // At 11000 twips the frame's left edge lies right of every button (the return button ends at
    // 9615), so none needs raising.
    movetwips(*framestatus, frameOutOfView, 0);
    cmdallseiseki->hide();
    cmdallstatus->show();
}

void frmall1rank::cmdreturn_Click() { close(); }

}  // namespace n7v
