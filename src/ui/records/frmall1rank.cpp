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
constexpr double frameOutOfView = 11000;
constexpr double frameAtLoad = 10050;

// Row k (1-based) of the table: three groups of rows.
double rowtop(int k)
{
    if (k <= 10) return 840 + 240.0 * (k - 1);
    if (k <= 15) return 3600 + 240.0 * (k - 11);
    return 5160 + 240.0 * (k - 16);
}

template <typename Make> LabelColumn<allModesRows> column(Make make)
{
    LabelColumn<allModesRows> labels{};
    for (int k = 1; k <= allModesRows; ++k) labels[k - 1] = make(rowtop(k));
    return labels;
}

LabelColumn<allModesRows> numbercolumn(QWidget* parent, double left, double width, bool right = true)
{
    return column([&](double top) { return makecolumnlabel(parent, left, top, width, right); });
}

// The row captions and group labels, on the window and again in the second view.
void buildrowcaptions(QWidget* parent)
{
    makelabel(parent, QStringLiteral("ローマ字入力"), 120, rowtop(11) - 240);
    makelabel(parent, QStringLiteral("かな入力"), 120, rowtop(16) - 240);
    const QList<const mode*> modes = modesinorder(&mode::summaryrow);
    for (int k = 1; k <= allModesRows; ++k) makelabel(parent, modes.at(k - 1)->summarycaption, 120, rowtop(k));
    makelabel(parent, QStringLiteral("合計"), 120, totalsTop);
}

}  // namespace

frmall1rank::frmall1rank(WindowContext& context, QWidget* chooser)
    : RecordWindow(context, u"frmall1rank", chooser)
{
    imghaikei = new QLabel(this);
    buildfirstview();
    lblmessage = makelabel(this, QString(), 120, 6900, 3600, 495);
    lblmessage->setWordWrap(true);
    lblfusei = makenotice(this, QStringLiteral("不正な処理がされているので表示できません。"), 120, 8280, 9855, 6735);
    buildstatusview();
    cmdallstatus = makebutton(this, QStringLiteral("全実績一覧(&S)"), 3840, 6960, 1935, 375);
    cmdallseiseki = makebutton(this, QStringLiteral("全成績一覧(&S)"), 3840, 6960, 1935, 375);
    cmdreturn = makebutton(this, QStringLiteral("戻る(Esc)"), 8280, 6960, 1335, 375);
    setescbutton(cmdreturn);
    imghaikei->lower();
    connect(cmdallstatus, &QPushButton::clicked, this, &frmall1rank::cmdallstatus_Click);
    connect(cmdallseiseki, &QPushButton::clicked, this, &frmall1rank::cmdallseiseki_Click);
    connect(cmdreturn, &QPushButton::clicked, this, &frmall1rank::cmdreturn_Click);
    onlabelclick(lblsokudo, [this] { lblsokudo_Click(); });
    Form_Load();
}

void frmall1rank::buildfirstview()
{
    buildrowcaptions(this);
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
    for (int k = 1; k <= allModesRows; ++k) {
        txtstatusnumber[k - 1] = new QLineEdit(framestatus);
        txtstatusnumber[k - 1]->setReadOnly(true);
        placetwips(*txtstatusnumber[k - 1], 8400, rowtop(k), 1455, 240);
    }
    lblallkeikenkaisuu = makecolumnlabel(framestatus, 2040, totalsTop, 735, true);
    lblallesckaisuu = makecolumnlabel(framestatus, 3240, totalsTop, 615, true);
    lblallkeikenhit = makecolumnlabel(framestatus, 4200, totalsTop, 855, true);
    lblallkeikensec = makecolumnlabel(framestatus, 5160, totalsTop, 1455, true);
    lblallkeikenros = makecolumnlabel(framestatus, 6720, totalsTop, 1455, true);
    imghaikei2->lower();
}

void frmall1rank::Form_Load()
{
    applyframe(context(), *this, opener(), u"frmall1rank");
    applyhaikei(*this, *imghaikei);
    applyhaikei(*framestatus, *imghaikei2);
    summary_ = readallmodes();
    unit_ = SpeedUnit::KeysPerMinute;
    lblsokudo->setText(speedunitcaption(unit_));
    cmdallseiseki->hide();
    showfirstview();
    showstatusview();
    lblmessage->setText(summary_.damagedfolders.isEmpty() ? QString()
                                                          : QStringLiteral("記録を読めないフォルダがあります: ")
                + summary_.damagedfolders.join(QStringLiteral("、")));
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
    for (int k = 0; k < allModesRows; ++k) {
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

void frmall1rank::showspeedcells()
{
    for (int k = 0; k < allModesRows; ++k) {
        const AllModesRow& r = summary_.rows.at(k);
        setfittedtext(*lblhitkanbyouhfolder[k], r.hitkanbyouhfolder);
        setfittedtext(*lblhitkanbyoutopfolder[k], r.hitkanbyoutopfolder);
        setfittedtext(*lblhitkanbyoubottomfolder[k], r.hitkanbyoubottomfolder);
    }
}

void frmall1rank::showstatusview()
{
    for (int k = 0; k < allModesRows; ++k) {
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
    switchspeedcells(summary_.rows, unit_);
    showspeedcells();
}

void frmall1rank::cmdallstatus_Click()
{
    makecaption(context(), *this, QStringLiteral("全実績一覧"));
    movetwips(*framestatus, 0, 0);
    framestatus->raise();
    cmdallstatus->hide();
    cmdallseiseki->show();
    cmdallseiseki->raise();
    cmdreturn->raise();
}

void frmall1rank::cmdallseiseki_Click()
{
    makecaption(context(), *this, QStringLiteral("全成績一覧"));
    movetwips(*framestatus, frameOutOfView, 0);
    cmdallseiseki->hide();
    cmdallstatus->show();
}

void frmall1rank::cmdreturn_Click() { close(); }

}  // namespace n7v
