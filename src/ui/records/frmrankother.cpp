/*
 * Builds a window for one mode's per-item rankings and reads the ranking lists into it. The
 * constructor lays out headers, a grid, seven label columns, the paging and return buttons, a
 * message line and a notice parked out of view, then calls Form_Load. Form_Load reads the lists
 * through loadrecords, either at once or on a thread of its own when recordsreadslowly says they
 * are long, and hands them to showitems. showitems keeps the lists in items_ and either fills the
 * current page or, when the lists fail their check, moves the notice over the window. The two page
 * buttons only step page_ and redraw; ItemRanking supplies both the rows and which buttons show.
 */
#include "ui/records/frmrankother.h"

#include "core/game/recordset.h"
#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/common/frametable.h"
#include "ui/common/windowframe.h"
#include "ui/records/recordload.h"

#include <QLabel>
#include <QPushButton>

namespace n7v {

namespace {

// Top of the first row in twips, shared by all seven columns so their rows line up.
constexpr double rowTop = 1320;
// The most rows ItemRanking::read is asked to take from the records.
constexpr qint64 viewerRowLimit = 99999;
// The notice waits below the table at top 8000, and showitems moves it to 0,0 only when the lists
// fail their check.
constexpr double noticeTopOutOfView = 8000;

}  // namespace

// Every control is built before Form_Load runs at the end, because Form_Load and showitems use the
// buttons and labels.
frmrankother::frmrankother(WindowContext& context, const ModeChoice& mode, QWidget* ranking)
    : RecordWindow(context, frameof<frmrankother>(), ranking)
    , mode_(mode)
{
    imghaikei = new QLabel(this);
    buildheaders();
    lblrank = makecolumn<itemRankingRowsPerPage>(this, 1080, rowTop, 615);
    lblfunkanhithrank = makecolumn<itemRankingRowsPerPage>(this, 2160, rowTop, 615);
    lblhitkanbyouhrank = makecolumn<itemRankingRowsPerPage>(this, 3360, rowTop, 615);
    lblfunkanhittoprank = makecolumn<itemRankingRowsPerPage>(this, 4440, rowTop, 615);
    lblhitkanbyoutoprank = makecolumn<itemRankingRowsPerPage>(this, 5640, rowTop, 615);
    lblfunkanhitbottomrank = makecolumn<itemRankingRowsPerPage>(this, 6720, rowTop, 615);
    lblhitkanbyoubottomrank = makecolumn<itemRankingRowsPerPage>(this, 7920, rowTop, 615);
    cmdx20b = makebutton(this, QStringLiteral("前の20位(&B)"), 6120, 6600, 1215, 255);
    cmdx20n = makebutton(this, QStringLiteral("次の20位(&N)"), 7440, 6600, 1215, 255);
    cmdreturn = makebutton(this, QStringLiteral("戻る"), 8280, 6960, 1335, 375);
    setescbutton(cmdreturn);
    lblmessage = makelabel(this, QString(), 240, 6960, 7800, 495);
    lblmessage->setWordWrap(true);
    lblfusei = makenotice(this, QStringLiteral("不正な処理がされました。"), 0, noticeTopOutOfView, 9855, 7575);
    // The background was created first, so it is lowered to stay behind every control made after
    // it.
    imghaikei->lower();
    connect(cmdx20n, &QPushButton::clicked, this, &frmrankother::cmdx20n_Click);
    connect(cmdx20b, &QPushButton::clicked, this, &frmrankother::cmdx20b_Click);
    connect(cmdreturn, &QPushButton::clicked, this, &frmrankother::cmdreturn_Click);
    Form_Load();
}

void frmrankother::buildheaders()
{
    makelabel(this, QStringLiteral("順位"), 1320, 960);
    makelabel(this, QStringLiteral("平均"), 2880, 600);
    makelabel(this, QStringLiteral("最高"), 5280, 600);
    makelabel(this, QStringLiteral("最低"), 7440, 600);
    for (double left : {2280, 4560, 6840}) makelabel(this, QStringLiteral("打／分"), left, 960);
    for (double left : {3360, 5640, 7920}) makelabel(this, QStringLiteral("秒／打"), left, 960);
    // The grid: a line under the headers, and one between the row numbers and each item.
    makegridline(this, 960, 1260, 8760, 1260);
    for (double x : {1920.0, 4320.0, 6600.0, 8760.0}) makegridline(this, x, 480, x, 6180);
}

void frmrankother::Form_Load()
{
    applyframe(context(), *this, opener(), ownframe());
    setWindowTitle(
        context().titlecaption() + u' ' + mode_.lblcmdcaption + QChar(0x3000) + QStringLiteral("項目別順位"));
    applyhaikei(*this, *imghaikei);

    // Resets to the first page, so a reload never starts on a page the new lists may not have.
    page_ = 0;
    cmdx20b->hide();  // until the rows are in
    cmdx20n->hide();
    // The three lists are read and sorted on a thread of their own when they are long.
    const QString folder = mode_.lblfolder;
    const int foldernumber = mode_.lblfoldernumber.toInt();
    // The reading lambda captures copies of the folder and its number and never captures this,
    // because it may run on another thread.
    loadrecords<std::shared_ptr<const ItemRanking>>(
        this, recordsreadslowly(folder),
        [folder, foldernumber] {
            return std::make_shared<const ItemRanking>(ItemRanking::read(folder, foldernumber, viewerRowLimit));
        },
        [this](const std::shared_ptr<const ItemRanking>& read) { showitems(read); });
}

void frmrankother::showitems(const std::shared_ptr<const ItemRanking>& read)
{
    items_ = read;
    lblmessage->setText(read->message());
    fuseiflag_ = read->fuseiflag();
    loaded_ = true;
    // On a failed check the page buttons keep the hidden state Form_Load gave them, since
    // showitempage is never called. loaded_ is already true on both paths.
    if (!fuseiflag_) return showitempage();
    movetwips(*lblfusei, 0, 0);
    lblfusei->raise();
}

void frmrankother::showitempage()
{
    // Each label of a row is filled in turn, for d from 0 to itemRankingRowsPerPage - 1.
    const auto rows = items_->page(page_);
    for (int d = 0; d < itemRankingRowsPerPage; ++d) {
        const ItemRankingRow& row = rows[d];
        setfittedtext(*lblrank[d], row.rank);
        setfittedtext(*lblfunkanhithrank[d], row.funkanhithrank);
        setfittedtext(*lblhitkanbyouhrank[d], row.hitkanbyouhrank);
        setfittedtext(*lblfunkanhittoprank[d], row.funkanhittoprank);
        setfittedtext(*lblhitkanbyoutoprank[d], row.hitkanbyoutoprank);
        setfittedtext(*lblfunkanhitbottomrank[d], row.funkanhitbottomrank);
        setfittedtext(*lblhitkanbyoubottomrank[d], row.hitkanbyoubottomrank);
    }
    // page_ is stepped below without a bounds check. The only guard is that a hidden button cannot
    // be clicked, and ItemRanking::buttons decides which buttons show for this page.
    const PageButtons buttons = items_->buttons(page_);
    cmdx20b->setVisible(buttons.previous);
    cmdx20n->setVisible(buttons.next);
}

void frmrankother::cmdx20n_Click()
{
    ++page_;
    showitempage();
}

void frmrankother::cmdx20b_Click()
{
    --page_;
    showitempage();
}

void frmrankother::cmdreturn_Click() { close(); }

}  // namespace n7v
