/*
 * Shows one mode's play history as a graph, growth statistics, a paged table and an update frame
 * that slides over the table. The constructor builds every control and then calls Form_Load.
 * Form_Load reads the history at once when it is short. Otherwise it reads in steps on another
 * thread: a FirstPage report fills the table early, and the final HistoryRecords replaces it.
 * showhistory stores history_ and growth_, and all later paging, unit switching and the update
 * frame read from these two members. When the history fails its check, showfusei covers the window
 * and leaves only the return button usable.
 */
#include "ui/records/frmrireki.h"

#include "core/common/settings.h"
#include "core/game/recordset.h"
#include "core/records/historygraph.h"
#include "platform/colours.h"
#include "ui/common/controls.h"
#include "ui/common/frametable.h"
#include "ui/common/labelclick.h"
#include "ui/common/offthread.h"
#include "ui/common/windowframe.h"
#include "ui/records/historygraphview.h"
#include "ui/records/kousinframe.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace n7v {

namespace {

// The largest game count readhistory will ask readrireki for.
constexpr qint64 viewerRowLimit = 99999;
// Top of the first table row, shared by every column.
constexpr double tableTop = 4680;
// At 4080 the frame covers the table and its headers: 4080 + 3015 = 7095, which ends just above
// the bottom buttons at 7200.
constexpr double kousinOverTable = 4080;
// 10000 lies past the 8295-twip client area, so the parked frame shows no edge.
constexpr double kousinOutOfView = 10000;
constexpr double noticeOutOfView = 8400;
// cmdkirikae always names the view it would switch to, so it starts with this caption while the
// table is shown.
const QString showUpdates = QStringLiteral("更新履歴表示(&R)");
const QString showHistory = QStringLiteral("履歴表示(&R)");

QLabel* valuelabel(QWidget* parent, double left, double top, double width)
{
    return makecolumnlabel(parent, left, top, width, true);
}

}  // namespace

// Form_Load must come last, because it styles framekousin and fills the labels built here.
frmrireki::frmrireki(WindowContext& context, const ModeChoice& mode, QWidget* placeon)
    : RecordWindow(context, frameof<frmrireki>(), placeon)
    , mode_(mode)
{
    imghaikei = new QLabel(this);
    graph = new HistoryGraphView(this);
    buildgraphlabels();
    buildstatistics();
    buildtable();
    lblmessage = makelabel(this, QString(), 120, 7200, 6000, 495);
    lblmessage->setWordWrap(true);
    // Parked wholly below the client area (8295 twips high), so no edge of the notice shows.
    lblfusei = makenotice(this, QStringLiteral("不正な処理がされました。"), 0, noticeOutOfView, 9975, 7695);
    cmdx10b = makebutton(this, QStringLiteral("前の10位(&B)"), 7440, 4080, 1215, 255);
    cmdx10n = makebutton(this, QStringLiteral("次の10位(&N)"), 8640, 4080, 1215, 255);
    cmdreturn = makebutton(this, QStringLiteral("戻る(Esc)"), 8280, 7200, 1335, 375);
    setescbutton(cmdreturn);
    framekousin = new KousinFrame(this);
    // Parked below the client area until asked for: at the design's Top 8000 its
    // headings and a page button would peek out under the buttons.
    placetwips(*framekousin, 0, kousinOutOfView, 9855, 3015);
    cmdkirikae = makebutton(this, showUpdates, 6360, 7200, 1695, 375);
    imghaikei->lower();
    connect(cmdx10n, &QPushButton::clicked, this, &frmrireki::cmdx10n_Click);
    connect(cmdx10b, &QPushButton::clicked, this, &frmrireki::cmdx10b_Click);
    connect(cmdkirikae, &QPushButton::clicked, this, &frmrireki::cmdkirikae_Click);
    connect(cmdreturn, &QPushButton::clicked, this, &frmrireki::cmdreturn_Click);
    // lblsokudo is created inside buildtable, so this connection must come after buildtable.
    onlabelclick(lblsokudo, [this] { lblsokudo_Click(); });
    Form_Load();
}

frmrireki::~frmrireki() = default;

void frmrireki::buildgraphlabels()
{
    // The speeds beside the graph's axis take the room up to the graph's box; a
    // four-digit speed shrinks its type there.
    lblfunkanmojitop = valuelabel(this, 120, 360, 705);
    lblfunkanmojibottom = valuelabel(this, 120, 2880, 705);
    QLabel* axis = makelabel(this, QStringLiteral("文字数／分"), 120, 1440, 255, 1335);
    axis->setWordWrap(true);
    makelabel(this, QStringLiteral("0"), 840, 3120);
    makelabel(this, QStringLiteral("回数"), 4800, 3120);
    lblkeikenkaisuu = valuelabel(this, 8760, 3120, 615);
}

void frmrireki::buildstatistics()
{
    makelabel(this, QStringLiteral("平均更新上昇文字速度"), 720, 3360);
    makelabel(this, QStringLiteral("平均更新加速文字"), 720, 3600);
    makelabel(this, QStringLiteral("平均更新間打切回数"), 720, 3840);
    makelabel(this, QStringLiteral("平均前更新打切回数差"), 3720, 3360);
    makelabel(this, QStringLiteral("１打切ごとの成長速度(打／分）"), 3720, 3600);
    makelabel(this, QStringLiteral("更新予定打切回数"), 3720, 3840);
    makelabel(this, QStringLiteral("次更新時の分速文字数"), 6960, 3360);
    makelabel(this, QStringLiteral("次打切で更新する確率"), 6960, 3600);
    makelabel(this, QStringLiteral("※注意 2回以上更新してください。"), 6960, 3840);
    lblfunkanmojibshkousin = valuelabel(this, 2640, 3360, 735);
    lblfunkanmojibsshkousin = valuelabel(this, 2640, 3600, 735);
    lblkaisuubshkousin = valuelabel(this, 2640, 3840, 735);
    lblkaisuubsshkousin = valuelabel(this, 6000, 3360, 735);
    lblseityou1da = valuelabel(this, 6120, 3600, 615);
    lblkousinyoteikaisuu = valuelabel(this, 5640, 3840, 1095);
    lblnextfunkanmoji = valuelabel(this, 8880, 3360, 855);
    lblkousinkakuritu = valuelabel(this, 8880, 3600, 855);
}

void frmrireki::buildtable()
{
    makelabel(this, QStringLiteral("回数"), 120, 4320);
    QLabel* speedHeader = makelabel(this, QStringLiteral("分速　文字数"), 660, 4200, 615, 435);
    speedHeader->setWordWrap(true);
    makelabel(this, QStringLiteral("タイム"), 1440, 4320);
    makelabel(this, QStringLiteral("レベル"), 2160, 4320);
    makelabel(this, QStringLiteral("平均"), 4200, 4380);
    makelabel(this, QStringLiteral("最高"), 4920, 4380);
    makelabel(this, QStringLiteral("最低"), 5640, 4380);
    makelabel(this, QStringLiteral("打鍵数"), 6300, 4320);
    makelabel(this, QStringLiteral("miss"), 6960, 4380);
    makelabel(this, QStringLiteral("順位"), 7500, 4380);
    makelabel(this, QStringLiteral("日付"), 8160, 4380);
    // The caption is replaced on each click by lblsokudo_Click, which switches unit_.
    lblsokudo = makelabel(this, speedunitcaption(SpeedUnit::KeysPerMinute), 4440, 4140, 1335, 255);
    constexpr int n = historyRowsPerPage;
    lblrireki = makecolumn<n>(this, 0, tableTop, 495);
    lblfunkanmojirireki = makecolumn<n>(this, 600, tableTop, 615);
    lblsegettimerireki = makecolumn<n>(this, 1320, tableTop, 615);
    lbllevelrireki = makecolumn<n>(this, 2160, tableTop, 1935, false);
    lblhitkanbyouhrireki = makecolumn<n>(this, 4080, tableTop, 615);
    lblhitkanbyoutoprireki = makecolumn<n>(this, 4800, tableTop, 615);
    lblhitkanbyoubottomrireki = makecolumn<n>(this, 5520, tableTop, 615);
    lblscorerireki = makecolumn<n>(this, 6360, tableTop, 375);
    lblmissrireki = makecolumn<n>(this, 6960, tableTop, 375);
    lblrankrireki = makecolumn<n>(this, 7440, tableTop, 495);
    lblnowrireki = makecolumn<n>(this, 8160, tableTop, 1575, false);
}

void frmrireki::Form_Load()
{
    applyframe(context(), *this, opener(), ownframe());
    setWindowTitle(context().titlecaption() + QChar(0x3000) + mode_.lblcmdcaption + QStringLiteral("　成績"));
    applyhaikei(*this, *imghaikei);
    // The frame paints an opaque background in the background colour, so table rows do not show
    // through it when it slides over the table.
    framekousin->setAutoFillBackground(true);
    QPalette back = framekousin->palette();
    back.setColor(QPalette::Window, colourfromnumber(readhaikei().backcolor));
    framekousin->setPalette(back);

    // These stay hidden until showrows sets their visibility from the rows that were read.
    cmdx10b->hide();  // until the history is in
    cmdx10n->hide();
    // A short history is read and shown at once, on the window's own thread.
    if (!recordsreadslowly(mode_.lblfolder)) {
        showhistory(readhistory(mode_));
        return;
    }
    // A long history is read, checked and drawn on a thread of its own; its first
    // page shows as soon as the rows it needs are read.
    runoffthreadinsteps<HistoryStep>(
        this,
        [mode = mode_](const auto& report, const std::stop_token& stop) {
            // readhistory forwards each first-page report through report. The full records are
            // reported only when no stop was requested, because a stopped read returns empty
            // HistoryRecords.
            HistoryRecords read = readhistory(
                mode, [&report](FirstPage first) { report(std::move(first)); }, stop);
            if (!stop.stop_requested()) report(std::move(read));
        },
        [this](const HistoryStep& step) {
            // A HistoryStep holds either a FirstPage or the finished HistoryRecords.
            if (const auto* first = std::get_if<FirstPage>(&step))
                showfirstpage(*first);
            else
                showhistory(std::get<HistoryRecords>(step));
        });
}

// Reads the record set, then reads that many history rows, and builds the history, growth and
// graph curves in that order, because each one is made from the ones before it.
frmrireki::HistoryRecords frmrireki::readhistory(
    const ModeChoice& mode, const std::function<void(FirstPage)>& firstpage, const std::stop_token& stop)
{
    QStringList problems;
    const RecordSet set = readrecordset(mode.lblfolder, mode.lblfoldernumber.toInt(), 0);
    if (set.damaged) problems << set.message;
    // The count is clamped to 0..99999. For example, a stored -5 becomes 0, so no rows are read
    // and the history is empty, and 150000 becomes 99999.
    const qint64 count = std::clamp<qint64>(set.records.keiken.keikenkaisuu, 0, viewerRowLimit);
    RirekiEndsWanted ends;
    // A first page is offered only to a caller that wants one and only when the record set is not
    // damaged. ends.take refers to firstpage, so it is valid only while this call runs.
    if (firstpage && !set.damaged) {
        ends.rows = historyRowsPerPage;
        ends.take = [&firstpage, count](const RirekiEnds& read) { firstpage({read, count}); };
    }
    Rireki rireki;
    if (count > 0) rireki = readrireki(mode.lblfolder, count, ends, stop);
    // A stopped read returns empty records with null pointers, and the worker then reports
    // nothing.
    if (stop.stop_requested()) return {};
    if (rireki.damaged) problems << rireki.message;
    HistoryRecords read;
    read.history = std::make_shared<const PlayHistory>(std::move(rireki.rows), mode.lblfoldernumber.toInt());
    if (stop.stop_requested()) return {};
    read.growth = std::make_shared<const Growth>(*read.history);
    read.curves = std::make_shared<const HistoryGraph>(*read.history, *read.growth);
    // When nothing was damaged the join is empty, which clears the message line.
    read.message = problems.join(u'\n');
    return read;
}

void frmrireki::showhistory(const HistoryRecords& read)
{
    // Setting history_ here makes any later FirstPage report a no-op in showfirstpage.
    history_ = read.history;
    growth_ = read.growth;
    lblmessage->setText(read.message);
    graph->setsegments(read.curves->history(), read.curves->updates());
    setfittedtext(*lblfunkanmojitop, read.curves->funkanmojitop());
    setfittedtext(*lblfunkanmojibottom, read.curves->funkanmojibottom());
    lblkeikenkaisuu->setText(read.curves->keikenkaisuu());
    showkousinstats();
    showrirekipage();
    // The frame gets a raw pointer, and growth_ keeps the Growth alive for as long as the window
    // holds it.
    framekousin->setgrowth(growth_.get());
    // The check comes after the table is filled, so the notice covers whatever was drawn.
    if (history_->fuseiflag()) showfusei();
}

void frmrireki::showkousinstats()
{
    const GrowthTexts t = growth_->texts();
    setfittedtext(*lblfunkanmojibshkousin, t.funkanmojibshkousin);
    setfittedtext(*lblfunkanmojibsshkousin, t.funkanmojibsshkousin);
    setfittedtext(*lblkaisuubshkousin, t.kaisuubshkousin);
    setfittedtext(*lblkaisuubsshkousin, t.kaisuubsshkousin);
    setfittedtext(*lblseityou1da, t.seityou1da);
    setfittedtext(*lblkousinyoteikaisuu, t.kousinyoteikaisuu);
    setfittedtext(*lblnextfunkanmoji, t.nextfunkanmoji);
    setfittedtext(*lblkousinkakuritu, t.kousinkakuritu);
}

// Shown until the whole history is in; a row there that fails its check leaves
// the table to the whole reading.
void frmrireki::showfirstpage(const FirstPage& first)
{
    // The whole history is already shown, so a late first page must not overwrite it.
    if (history_) return;
    // The rows are drawn in the unit selected when the report arrives.
    const auto rows = firsthistorypage(first.ends, first.games, mode_.lblfoldernumber.toInt(), unit_);
    if (rows) showrows(*rows, historybuttons(0, first.games));
}

// An edited row leaves the table as it stands and hides what would page it.
void frmrireki::showrirekipage()
{
    if (!history_ || history_->fuseiflag()) return;
    showrows(history_->page(rirekipage_, unit_), history_->buttons(rirekipage_));
}

// Every row index is filled, so rows left blank by the history also clear the labels from the
// previous page.
void frmrireki::showrows(const std::array<HistoryRow, historyRowsPerPage>& rows, const PageButtons& buttons)
{
    for (int e = 0; e < historyRowsPerPage; ++e) {
        const HistoryRow& r = rows[e];
        setfittedtext(*lblrireki[e], r.rireki);
        setfittedtext(*lblfunkanmojirireki[e], r.funkanmojirireki);
        setfittedtext(*lblsegettimerireki[e], r.segettimerireki);
        setfittedtext(*lbllevelrireki[e], r.levelrireki);
        setfittedtext(*lblhitkanbyouhrireki[e], r.hitkanbyouhrireki);
        setfittedtext(*lblhitkanbyoutoprireki[e], r.hitkanbyoutoprireki);
        setfittedtext(*lblhitkanbyoubottomrireki[e], r.hitkanbyoubottomrireki);
        setfittedtext(*lblscorerireki[e], r.scorerireki);
        setfittedtext(*lblmissrireki[e], r.missrireki);
        setfittedtext(*lblrankrireki[e], r.rankrireki);
        setfittedtext(*lblnowrireki[e], r.nowrireki);
    }
    cmdx10b->setVisible(buttons.previous);
    cmdx10n->setVisible(buttons.next);
}

void frmrireki::showfusei()
{
    cmdx10b->hide();
    cmdx10n->hide();
    cmdkirikae->hide();
    movetwips(*lblfusei, 0, 0);
    lblfusei->raise();
    // The return button is raised above the notice, so the window can still be closed while the
    // notice covers the window.
    cmdreturn->raise();
}

void frmrireki::lblsokudo_Click()
{
    // Only the current page is redrawn in the new unit. While the history is still being read,
    // showrirekipage returns without drawing.
    unit_ = otherspeedunit(unit_);
    lblsokudo->setText(speedunitcaption(unit_));
    showrirekipage();
}

void frmrireki::cmdx10n_Click()
{
    // There is no bounds check here; the button is hidden whenever the history has no next page to
    // show.
    ++rirekipage_;
    showrirekipage();
}

void frmrireki::cmdx10b_Click()
{
    --rirekipage_;
    showrirekipage();
}

void frmrireki::cmdkirikae_Click()
{
    // The frame either slides over the table or goes back to its parked place, and the caption
    // switches to name the other view.
    showingupdates_ = !showingupdates_;
    movetwips(*framekousin, 0, showingupdates_ ? kousinOverTable : kousinOutOfView);
    cmdkirikae->setText(showingupdates_ ? showHistory : showUpdates);
}

void frmrireki::cmdreturn_Click() { close(); }

}  // namespace n7v
