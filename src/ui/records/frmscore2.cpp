/*
 * Shows one mode's ranking a page of rows at a time, with the mode's totals below it and buttons
 * to page, delete records, or open the history and per-item ranks. Form_Load reads the Ranking
 * through loadrecords, then takeranking, checkrankstatus and showrankpage fill the window in that
 * order. Every later view reads the kept ranking, rankpage and unit_. The table's cells live in
 * member arrays reached through the columns table, so building, filling and blanking a row all
 * walk the same list. After a deletion the ranking is read again and a 5 ms timer repaints one row
 * per tick.
 */
#include "ui/records/frmscore2.h"

#include "core/common/numbertext.h"
#include "core/game/recordsweeper.h"
#include "core/records/ranking.h"
#include "ui/common/controls.h"
#include "ui/common/frametable.h"
#include "ui/common/labelclick.h"
#include "ui/common/windowframe.h"
#include "ui/records/bringtofront.h"
#include "ui/records/frmhitkanbyou.h"
#include "ui/records/frmscorederite.h"
#include "ui/records/recordload.h"

#include <QLabel>
#include <QPushButton>

namespace n7v {

namespace {

// Row k stands at firstRowTop + rowStep * k twips, so row 3 is at 1440 + 720 = 2160. Cells are 255
// high, so each one overlaps the next by 15 twips.
constexpr double firstRowTop = 1440;
constexpr double rowStep = 240;
constexpr double cellHeight = 255;
constexpr int wipeIntervalMs = 5;
const QString fusei = QStringLiteral(u"不正");

// One table column: the member array that holds its cells, its heading, and where it stands. Its
// place in columns is also its place in what rowcells returns.
struct Column {
    std::array<QLabel*, frmscore2::rows> frmscore2::*cells;
    const char16_t* heading;
    double left, width;
    double headingWidth;  // a heading wider than this wraps onto a second line
    bool number;
};

// There are eleven entries, matching the size of the array rowcells returns; adding or removing a
// column means changing that size too.
const Column columns[] = {
    {&frmscore2::lblrank, u"順位", 0, 495, 495, true},
    {&frmscore2::lblfunkanmojirank, u"分速　文字数", 600, 615, 615, true},
    {&frmscore2::lblsegettimerank, u"タイム", 1320, 615, 615, true},
    {&frmscore2::lbllevelrank, u"レベル", 2160, 1935, 1935, false},
    {&frmscore2::lblhitkanbyouhrank, u"平均", 3960, 615, 615, true},
    {&frmscore2::lblhitkanbyoutoprank, u"最高", 4680, 615, 615, true},
    {&frmscore2::lblhitkanbyoubottomrank, u"最低", 5400, 615, 615, true},
    {&frmscore2::lblscorerank, u"打鍵数", 6240, 375, 600, true},
    {&frmscore2::lblmissrank, u"miss", 6840, 375, 480, true},
    {&frmscore2::lblseigoriturank, u"正誤率", 7320, 780, 780, false},
    {&frmscore2::lblnowrank, u"日付", 8160, 1755, 1755, false},
};

// Figures align right so their digits line up; text columns such as level and date align left.
QLabel* cell(QWidget* parent, double left, double top, double width, bool number)
{
    QLabel* label = makelabel(parent, QString(), left, top, width, cellHeight);
    label->setAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return label;
}

}  // namespace

frmscore2::frmscore2(WindowContext& context, const ModeChoice& choice, QWidget* chooser)
    : RecordWindow(context, frameof<frmscore2>(), chooser)
    , choice(choice)
{
    imghaikei = new QLabel(this);
    buildtable();
    buildtotals();
    buildbuttons();
    setescbutton(cmdreturn);
    timederite.setInterval(wipeIntervalMs);
    connect(&timederite, &QTimer::timeout, this, &frmscore2::timederite_Timer);
    // Form_Load runs last, once every control it fills exists.
    Form_Load();
}

void frmscore2::buildtable()
{
    Label4 = makelabel(this, QStringLiteral(u"↓各順位をクリックすると打鍵速度グラフを表示"), 120, 660);
    lblsokudo = makelabel(this, speedunitcaption(SpeedUnit::KeysPerMinute), 4320, 900);
    lblsokudo->setCursor(Qt::PointingHandCursor);
    onlabelclick(lblsokudo, [this] { lblsokudo_Click(); });
    lbldamaged = makelabel(this, QString(), 120, 120, 9675, 480);
    lbldamaged->setWordWrap(true);
    lbldamaged->setStyleSheet(QStringLiteral("color: #c00000"));
    lbldamaged->hide();
    for (const Column& c : columns) {
        // Headings too long for their column take two lines above it ("分速" over "文字数").
        QLabel* heading = makelabel(
            this, QString::fromUtf16(c.heading), c.left, firstRowTop - 2 * rowStep - 30, c.headingWidth, 2 * rowStep);
        // The heading box runs from 930 to 1410 twips (1440 - 480 - 30) and is bottom-aligned. A
        // one-line heading sits 30 twips above the first row, and a wrapped one grows upward.
        heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        heading->setWordWrap(true);
        heading->setAttribute(Qt::WA_TransparentForMouseEvents);  // the speed header above stays clickable
        // Each cell is stored through the column's member pointer into this window's own array.
        for (int k = 0; k < rows; ++k)
            (this->*c.cells)[k] = cell(this, c.left, firstRowTop + rowStep * k, c.width, c.number);
    }
    // Only the rank column opens a graph. The click passes the row index, which lblrank_Click maps
    // to a rank through shownranks_.
    for (int k = 0; k < rows; ++k) {
        lblrank[k]->setCursor(Qt::PointingHandCursor);
        onlabelclick(lblrank[k], [this, k] { lblrank_Click(k); });
    }
}

void frmscore2::buildtotals()
{
    makelabel(this, QStringLiteral(u"累積時間"), 240, 6360);
    lblkeikensec = makelabel(this, QString(), 1440, 6360, 1800, cellHeight);
    makelabel(this, QStringLiteral(u"累積ロス時間"), 3360, 6360);
    lblkeikenros = makelabel(this, QString(), 4680, 6360, 1800, cellHeight);
    makelabel(this, QStringLiteral(u"打ち切り回数"), 240, 6720);
    lblkeikenkaisuu = makelabel(this, QString(), 1440, 6720, 1200, cellHeight);
    makelabel(this, QStringLiteral(u"総合打鍵数"), 2760, 6720);
    lblkeikenhit = makelabel(this, QString(), 3840, 6720, 1560, cellHeight);
    makelabel(this, QStringLiteral(u"Esc回数"), 5520, 6720);
    lblesckaisuu = makelabel(this, QString(), 6360, 6720, 1200, cellHeight);
    lbltimederitei = makelabel(this, QString(), 2760, 7320, 1200, cellHeight);
    lbltimederitei->hide();
}

void frmscore2::buildbuttons()
{
    // Esc's button comes first in the tab order, so it holds the focus when the window opens.
    cmdreturn = makebutton(this, QStringLiteral(u"戻る(Esc)"), 8280, 7200, 1335, 375);
    cmdx20b = makebutton(this, QStringLiteral(u"前の20位(&B)"), 6960, 6360, 1215, 255);
    cmdx20n = makebutton(this, QStringLiteral(u"次の20位(&N)"), 8280, 6360, 1215, 255);
    cmdderite = makebutton(this, QStringLiteral(u"記録の削除(&D)"), 240, 7200);
    cmdrireki = makebutton(this, QStringLiteral(u"履歴　成長情報(&R)"), 4800, 7200);
    cmdrankother = makebutton(this, QStringLiteral(u"項目別順位(&O)"), 6720, 7200, 1455, 375);
    connect(cmdreturn, &QPushButton::clicked, this, &frmscore2::cmdreturn_Click);
    connect(cmdx20b, &QPushButton::clicked, this, &frmscore2::cmdx20b_Click);
    connect(cmdx20n, &QPushButton::clicked, this, &frmscore2::cmdx20n_Click);
    connect(cmdderite, &QPushButton::clicked, this, &frmscore2::cmdderite_Click);
    connect(cmdrireki, &QPushButton::clicked, this, &frmscore2::cmdrireki_Click);
    connect(cmdrankother, &QPushButton::clicked, this, &frmscore2::cmdrankother_Click);
}

void frmscore2::Show() { bringtofront(*this, cmdreturn); }

// A long ranking is read on a thread of its own: the window shows at once and
// fills in when the rows are in.
void frmscore2::Form_Load()
{
    applyframesteps();
    cmdx20b->hide();  // until the rows are in
    cmdx20n->hide();
    const QString folder = choice.lblfolder;
    const int foldernumber = choice.lblfoldernumber.toInt();
    // The reader lambda holds copies of the folder and its number, not the window; only the second
    // lambda touches the window's members.
    loadrecords<Ranking>(
        this, recordsreadslowly(folder), [folder, foldernumber] { return Ranking::read(folder, foldernumber); },
        [this](const Ranking& read) {
            // Order matters here. takeranking resets the page to 0, checkrankstatus writes 不正 over
            // everything, and showrankpage then leaves those cells alone because it returns early
            // on the same flag.
            takeranking(read);
            checkrankstatus();
            showrankpage();
            loaded_ = true;
        });
}

// The chooser is not locked; the caption names the mode and also goes to the frame.
void frmscore2::applyframesteps()
{
    applyframe(context(), *this, opener(), ownframe());
    makecaption(context(), *this, choice.lblcmdcaption + QChar(0x3000) + QStringLiteral(u"成績"));
    context().showonframe(windowTitle());
    applyhaikei(*this, *imghaikei);
}

// A read on the calling thread, used by the wipe after a deletion instead of the threaded load.
void frmscore2::loadranking() { takeranking(Ranking::read(choice.lblfolder, choice.lblfoldernumber.toInt())); }

void frmscore2::takeranking(const Ranking& read)
{
    ranking = read;
    showtotals();
    showdamage();
    // Every newly taken ranking starts again at its first page.
    rankpage = 0;
}

void frmscore2::showtotals()
{
    const RankingTotalsText totals = rankingtotalstext(ranking.keiken());
    lblkeikenkaisuu->setText(totals.keikenkaisuu);
    lblkeikenhit->setText(totals.keikenhit);
    lblesckaisuu->setText(totals.esckaisuu);
    lblkeikensec->setText(totals.keikensec);
    lblkeikenros->setText(totals.keikenros);
}

void frmscore2::showdamage()
{
    lbldamaged->setText(ranking.message());
    // The message text is set even when it stays hidden; visibility follows damaged() alone.
    lbldamaged->setVisible(ranking.damaged());
}

std::array<QLabel*, 11> frmscore2::rowcells(int index) const
{
    std::array<QLabel*, 11> cells{};
    // Gathers row index's eleven cells in column order, rank first.
    for (std::size_t c = 0; c < cells.size(); ++c) cells[c] = (this->*columns[c].cells)[index];
    return cells;
}

// Edited records: every value reads "不正" and only deletion and return stay.
void frmscore2::checkrankstatus()
{
    if (!ranking.fuseiflag()) return;
    for (QPushButton* button : {cmdx20b, cmdx20n, cmdrankother, cmdrireki}) button->hide();
    for (QLabel* label : {lblkeikenkaisuu, lblkeikenhit, lblesckaisuu, lblkeikensec, lblkeikenros})
        label->setText(fusei);
    for (int k = 0; k < rows; ++k)
        for (QLabel* label : rowcells(k)) label->setText(fusei);
}

void frmscore2::showrankpage()
{
    if (ranking.fuseiflag()) return;
    for (int k = 0; k < rows; ++k) {
        // Row k shows rank firstrankofpage(rankpage) + k, and shownranks_ records it for later
        // clicks.
        const qint64 rank = firstrankofpage(rankpage) + k;
        showrow(k, rank, ranking.rowtext(rank, unit_));
        lblrank[k]->setToolTip(ranktooltip(rank));
    }
    // These buttons' visibility is the only bound on rankpage, since cmdx20n_Click and
    // cmdx20b_Click change it without checking.
    cmdx20b->setVisible(Ranking::haspreviouspage(rankpage));
    cmdx20n->setVisible(ranking.hasnextpage(rankpage));
    // A page shown by paging also ends any wipe that is still ticking.
    timederite.stop();
}

// Where a cell's width cannot hold its figure (a long date, a five-digit count), its
// type shrinks so that the figure shows whole.
void frmscore2::showrow(int index, qint64 rank, const std::optional<RankingRowText>& text)
{
    // A rank with no game yields an empty row text, so its cells go blank while the rank number
    // still shows.
    const RankingRowText t = text.value_or(RankingRowText{});
    shownranks_[index] = rank;
    const std::pair<QLabel*, QString> cells[] = {
        {lblrank[index], plaintext(rank)},
        {lblfunkanmojirank[index], t.funkanmoji},
        {lblsegettimerank[index], t.segettime},
        {lbllevelrank[index], t.level},
        {lblhitkanbyouhrank[index], t.hitkanbyouh},
        {lblhitkanbyoutoprank[index], t.hitkanbyoutop},
        {lblhitkanbyoubottomrank[index], t.hitkanbyoubottom},
        {lblscorerank[index], t.score},
        {lblmissrank[index], t.miss},
        {lblseigoriturank[index], t.seigoritu},
        {lblnowrank[index], t.now},
    };
    for (const auto& [cell, value] : cells) setfittedtext(*cell, value);
}

void frmscore2::showspeeds(int index, qint64 rank)
{
    // Only the three speed cells change, so a unit switch leaves the rest of the row as it was.
    const SpeedCells speeds = ranking.speedcellsof(rank, unit_).value_or(SpeedCells{});
    setfittedtext(*lblhitkanbyouhrank[index], speeds.average);
    setfittedtext(*lblhitkanbyoutoprank[index], speeds.best);
    setfittedtext(*lblhitkanbyoubottomrank[index], speeds.worst);
}
void frmscore2::lblsokudo_Click()
{
    // The unit and its caption switch even on edited records, where the cells keep reading 不正.
    unit_ = otherspeedunit(unit_);
    lblsokudo->setText(speedunitcaption(unit_));
    if (ranking.fuseiflag()) return;
    for (int k = 0; k < rows; ++k) showspeeds(k, firstrankofpage(rankpage) + k);
}

void frmscore2::cmdx20n_Click()
{
    ++rankpage;
    showrankpage();
}

void frmscore2::cmdx20b_Click()
{
    --rankpage;
    showrankpage();
}

// A click on a row without a game remembers the rank and opens nothing.
void frmscore2::lblrank_Click(int index)
{
    if (ranking.fuseiflag()) return;
    lblranks = shownranks_[index];
    // Ranks outside 1 to rankrows() open nothing, yet lblranks keeps the clicked value.
    if (lblranks < 1 || lblranks > ranking.rankrows()) return;
    // Each valid click makes a new graph window, parented to this one.
    graphwindow = new frmhitkanbyou(context(), choice, lblranks, this);
    graphwindow->Show();
}

void frmscore2::cmdrankother_Click() { emit rankotherrequested(choice); }

void frmscore2::cmdrireki_Click() { emit rirekirequested(choice); }

// A damaged set can be deleted too, even when its count could not be read.
void frmscore2::cmdderite_Click()
{
    // With no games and no damage there is nothing to delete, so the button does nothing.
    if (ranking.keiken().keikenkaisuu <= 0 && !ranking.damaged()) return;
    deletewindow = new frmscorederite(context(), choice, this);
    // The wipe starts only when the delete window reports a deletion.
    connect(deletewindow, &frmscorederite::deleted, this, &frmscore2::startwipe);
    deletewindow->Show();
}

void frmscore2::startwipe()
{
    // The counter restarts at 0, so the first tick is 1, and that tick reloads the ranking.
    wipedrows_ = 0;
    lbltimederitei->setText(QString::number(wipedrows_));
    lbltimederitei->show();
    timederite.start();
    // The deleted copies go on being removed behind the wipe; a bar shows while that lasts.
    sweeping_ = std::make_unique<ProgressOver>(this, QStringLiteral(u"削除した記録を片付けています… %p%"), [] {
        const RecordSweeper& sweeper = RecordSweeper::instance();
        const RecordSweeper::Progress progress = sweeper.progress();
        // Returns -1 once the sweeper is idle; otherwise it returns the per-mille of done over
        // total.
        if (!sweeper.busy()) return -1;
        return permilleof(progress.done, progress.total);
    });
}

// One row a tick: the first tick reads the emptied records, the twentieth ends the wipe.
void frmscore2::timederite_Timer()
{
    const qint64 n = ++wipedrows_;
    lbltimederitei->setText(QString::number(n));
    if (n == 1) {
        // Reading again also resets rankpage to 0, so tick n paints rank n into row n - 1 of the
        // first page.
        loadranking();
        cmdx20b->hide();
        cmdx20n->hide();
    }
    if (n >= 1 && n <= rows) {
        const int index = static_cast<int>(n - 1);
        showrow(index, n, ranking.rowtext(n, unit_));
        // Two of the new row's cells are blanked again right after showrow fills them.
        lblfunkanmojirank[index]->clear();
        lblhitkanbyouhrank[index]->clear();
    }
    // At 5 ms a tick, the wipe lasts about rows times 5 ms. The page buttons hidden on the first
    // tick stay hidden after it ends, until showrankpage runs again.
    if (n >= rows) {
        timederite.stop();
        lbltimederitei->setText(QStringLiteral(u"削除終了"));
    }
}

void frmscore2::cmdreturn_Click()
{
    Form_Unload();
    close();
}

}  // namespace n7v
