#include "ui/records/kousinframe.h"

#include "ui/common/controls.h"

#include <QLabel>
#include <QPushButton>

namespace n7v {

namespace {

constexpr double rowTop = 600;

QLabel* twolineheader(QWidget* parent, const QString& text, double left)
{
    QLabel* label = makelabel(parent, text, left, 120, 615, 375);
    label->setWordWrap(true);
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
    lblfunkanmojikousin = makecolumn<n>(this, 720, rowTop, 495);
    lblfunkanmojibskousin = makecolumn<n>(this, 1440, rowTop, 495);
    lblfunkanmojibsskousin = makecolumn<n>(this, 2040, rowTop, 495);
    lblsegettimekousin = makecolumn<n>(this, 2640, rowTop, 615);
    lblkaisuukousin = makecolumn<n>(this, 3360, rowTop, 495);
    lblkaisuubskousin = makecolumn<n>(this, 4080, rowTop, 495);
    lblkaisuubsskousin = makecolumn<n>(this, 4680, rowTop, 495);
    lblhitkanbyouhkousin = makecolumn<n>(this, 5400, rowTop, 495);
    lblhitkanbyoutopkousin = makecolumn<n>(this, 6180, rowTop, 495);
    lblhitkanbyoubottomkousin = makecolumn<n>(this, 6840, rowTop, 495);
    lblmisskousin = makecolumn<n>(this, 7440, rowTop, 495);
    lblnowkousin = makecolumn<n>(this, 8160, rowTop, 1575, false);
    connect(cmdx10kn, &QPushButton::clicked, this, &KousinFrame::cmdx10kn_Click);
    connect(cmdx10kb, &QPushButton::clicked, this, &KousinFrame::cmdx10kb_Click);
}

void KousinFrame::buildheaders()
{
    twolineheader(this, QStringLiteral("更新回数"), 120);
    twolineheader(this, QStringLiteral("分速　文字数"), 720);
    twolineheader(this, QStringLiteral("上昇文字速度"), 1440);
    twolineheader(this, QStringLiteral("加速文字"), 2160);
    makelabel(this, QStringLiteral("タイム"), 2760, 240);
    twolineheader(this, QStringLiteral("打切回数"), 3480);
    twolineheader(this, QStringLiteral("更新間　打切回数"), 3960);
    twolineheader(this, QStringLiteral("前打切回数差"), 4680);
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
    const PageButtons buttons = growth_->buttons(kousinpage_);
    cmdx10kb->setVisible(buttons.previous);
    cmdx10kn->setVisible(buttons.next);
}

void KousinFrame::cmdx10kn_Click()
{
    ++kousinpage_;
    showkousinpage();
}

void KousinFrame::cmdx10kb_Click()
{
    --kousinpage_;
    showkousinpage();
}

}  // namespace n7v
