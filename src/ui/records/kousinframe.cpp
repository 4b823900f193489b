/*
 * Lays out the update table: two paging buttons, two-line headers and 13 columns of
 * updateRowsPerPage labels, then fills them from one page of a Growth. setgrowth stores the
 * pointer, goes back to page 0 and shows it, so it must come before any paging, since
 * showkousinpage reads growth_. The paging buttons only step kousinpage_ and redraw. Growth
 * decides which buttons are visible, so this frame never checks the page range itself.
 */
#include "ui/records/kousinframe.h"

#include "ui/common/controls.h"

#include <QLabel>
#include <QPushButton>

namespace n7v {

namespace {

// Top of the first data row, below the headers, which run from 120 to 525 (120 plus their height
// of 405).
constexpr double rowTop = 600;

// A header of two lines broken between its words (where a wrap would break a
// word), as wide as the room up to the next header but for a pixel; the type
// shrinks where a line does not fit.
QLabel* twolineheader(QWidget* parent, const QString& first, const QString& second, double left, double nextLeft)
{
    // Width stops one pixel (15 twips) short of the next header; e.g. the header from 120 to 720
    // gets 720 - 120 - 15 = 585.
    QLabel* label = makelabel(parent, QString(), left, 120, nextLeft - left - 15, 405);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The explicit newline puts the break between the two words, so a wrap never splits a word.
    setfittedtext(*label, first + u'\n' + second);
    return label;
}

}  // namespace

KousinFrame::KousinFrame(QWidget* parent)
    : QWidget(parent)
{
    cmdx10kn = makebutton(this, QStringLiteral("次の10個(&N)"), 8520, 0, 1215, 255);
    cmdx10kb = makebutton(this, QStringLiteral("前の10個(&B)"), 7320, 0, 1215, 255);
    buildheaders();
    constexpr int n = updateRowsPerPage;
    lblkousin = makecolumn<n>(this, 0, rowTop, 495);
    // The speed columns reach left into the room before them, keeping their right
    // edges, so that a four-digit speed keeps its type.
    lblfunkanmojikousin = makecolumn<n>(this, 525, rowTop, 690);
    lblfunkanmojibskousin = makecolumn<n>(this, 1245, rowTop, 690);
    lblfunkanmojibsskousin = makecolumn<n>(this, 1950, rowTop, 585);
    lblsegettimekousin = makecolumn<n>(this, 2640, rowTop, 615);
    lblkaisuukousin = makecolumn<n>(this, 3360, rowTop, 495);
    lblkaisuubskousin = makecolumn<n>(this, 4080, rowTop, 495);
    lblkaisuubsskousin = makecolumn<n>(this, 4680, rowTop, 495);
    lblhitkanbyouhkousin = makecolumn<n>(this, 5205, rowTop, 690);
    lblhitkanbyoutopkousin = makecolumn<n>(this, 5985, rowTop, 690);
    lblhitkanbyoubottomkousin = makecolumn<n>(this, 6690, rowTop, 645);
    lblmisskousin = makecolumn<n>(this, 7440, rowTop, 495);
    lblnowkousin = makecolumn<n>(this, 8160, rowTop, 1575, false);
    connect(cmdx10kn, &QPushButton::clicked, this, &KousinFrame::cmdx10kn_Click);
    connect(cmdx10kb, &QPushButton::clicked, this, &KousinFrame::cmdx10kb_Click);
}

void KousinFrame::buildheaders()
{
    twolineheader(this, QStringLiteral("更新"), QStringLiteral("回数"), 120, 720);
    twolineheader(this, QStringLiteral("分速"), QStringLiteral("文字数"), 720, 1440);
    twolineheader(this, QStringLiteral("上昇"), QStringLiteral("文字速度"), 1440, 2160);
    twolineheader(this, QStringLiteral("加速"), QStringLiteral("文字"), 2160, 2760);
    makelabel(this, QStringLiteral("タイム"), 2760, 240);
    twolineheader(this, QStringLiteral("打切"), QStringLiteral("回数"), 3480, 3960);
    twolineheader(this, QStringLiteral("更新間"), QStringLiteral("打切回数"), 3960, 4680);
    twolineheader(this, QStringLiteral("前打切"), QStringLiteral("回数差"), 4680, 5400);
    // The speed caption sits higher (60) and spans the three speed columns whose own headers sit
    // at 300.
    makelabel(this, QStringLiteral("速度（打／分）"), 5460, 60);
    makelabel(this, QStringLiteral("平均"), 5400, 300);
    makelabel(this, QStringLiteral("最高"), 6120, 300);
    makelabel(this, QStringLiteral("最低"), 6840, 300);
    makelabel(this, QStringLiteral("miss"), 7560, 300);
    makelabel(this, QStringLiteral("日付"), 8160, 300);
}

void KousinFrame::setgrowth(const Growth* growth)
{
    growth_ = growth;
    kousinpage_ = 0;
    showkousinpage();
}

void KousinFrame::showkousinpage()
{
    // rows[e] is read for each e below updateRowsPerPage, so page() must return at least that many
    // rows.
    const auto rows = growth_->page(kousinpage_);
    for (int e = 0; e < updateRowsPerPage; ++e) {
        const UpdateRow& r = rows[e];
        setfittedtext(*lblkousin[e], r.kousin);
        setfittedtext(*lblfunkanmojikousin[e], r.funkanmojikousin);
        setfittedtext(*lblfunkanmojibskousin[e], r.funkanmojibskousin);
        setfittedtext(*lblfunkanmojibsskousin[e], r.funkanmojibsskousin);
        setfittedtext(*lblsegettimekousin[e], r.segettimekousin);
        setfittedtext(*lblkaisuukousin[e], r.kaisuukousin);
        setfittedtext(*lblkaisuubskousin[e], r.kaisuubskousin);
        setfittedtext(*lblkaisuubsskousin[e], r.kaisuubsskousin);
        setfittedtext(*lblhitkanbyouhkousin[e], r.hitkanbyouhkousin);
        setfittedtext(*lblhitkanbyoutopkousin[e], r.hitkanbyoutopkousin);
        setfittedtext(*lblhitkanbyoubottomkousin[e], r.hitkanbyoubottomkousin);
        setfittedtext(*lblmisskousin[e], r.misskousin);
        setfittedtext(*lblnowkousin[e], r.nowkousin);
    }
    // The buttons are hidden at the ends of the list, which keeps the clicks below from stepping
    // kousinpage_ out of range.
    const PageButtons buttons = growth_->buttons(kousinpage_);
    cmdx10kb->setVisible(buttons.previous);
    cmdx10kn->setVisible(buttons.next);
}

void KousinFrame::cmdx10kn_Click()
{
    // No range check here; the next button is visible only while Growth reports a next page.
    ++kousinpage_;
    showkousinpage();
}

void KousinFrame::cmdx10kb_Click()
{
    // Likewise, the previous button is visible only while a previous page exists, so the page
    // cannot go below 0.
    --kousinpage_;
    showkousinpage();
}

}  // namespace n7v
