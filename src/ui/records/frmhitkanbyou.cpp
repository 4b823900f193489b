#include "ui/records/frmhitkanbyou.h"

#include "core/records/resultscreentext.h"
#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/common/frametable.h"
#include "ui/common/labelclick.h"
#include "ui/common/windowframe.h"
#include "ui/records/bringtofront.h"
#include "ui/records/recordload.h"
#include "ui/records/speedgraphview.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace n7v {

namespace {
constexpr double legendTop = 2400;
}

frmhitkanbyou::frmhitkanbyou(WindowContext& context, const ModeChoice& choice, qint64 rank, QWidget* ranking)
    : RecordWindow(context, frameof<frmhitkanbyou>(), ranking)
    , choice(choice)
    , r(rank)
    , dakenkeycount(context.lasting.typedtextclicks)
{
    imghaikei = new QLabel(this);
    graph = new SpeedGraphView(this);
    placetwips(*graph, 0, 0, widthTwips, heightTwips);
    // The legend row under the graph leaves room for the two step buttons at its right end.
    graph->movelegendentry(GraphSeries::Interval, 1920, legendTop);
    graph->movelegendentry(GraphSeries::CumulativeMean, 3720, legendTop);
    graph->movelegendentry(GraphSeries::SixthSpeed, 5520, legendTop);
    graph->legendtexts[static_cast<std::size_t>(GraphSeries::SixthSpeed)]->setText(QStringLiteral(u"区間打鍵数/分"));

    lblfusei = makelabel(this, QString(), 0, 0, 9975, 2655);
    lblfusei->setAlignment(Qt::AlignCenter);
    lblfusei->setWordWrap(true);
    lblfusei->setAutoFillBackground(true);
    QFont large = lblfusei->font();
    large.setPointSize(16);
    lblfusei->setFont(large);
    lblfusei->hide();

    lbldakenkey = makelabel(this, QStringLiteral(u"ランキング"), 120, 2400, 1695, 255);
    lbldakenkey->setCursor(Qt::PointingHandCursor);
    onlabelclick(lbldakenkey, [this] { lbldakenkey_Click(); });
    // Designed to end 30 twips below the client area: raised to end at its edge.
    cmdrankb = makebutton(this, QStringLiteral(u"前の順位(&B)"), 7200, 2370, 1215, 255);
    cmdrankn = makebutton(this, QStringLiteral(u"次の順位(&N)"), 8400, 2370, 1215, 255);
    connect(cmdrankb, &QPushButton::clicked, this, &frmhitkanbyou::cmdrankb_Click);
    connect(cmdrankn, &QPushButton::clicked, this, &frmhitkanbyou::cmdrankn_Click);
    txtdakenkey = new QPlainTextEdit(this);
    txtdakenkey->setReadOnly(true);
    txtdakenkey->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placetwips(*txtdakenkey, 120, 2640, 9495, 1215);
    Form_Load();
}

void frmhitkanbyou::Form_Load()
{
    applyframe(context(), *this, opener(), ownframe());
    makebordered();
    applyhaikei(*this, *imghaikei);
    settypedview(false);
    cmdrankb->hide();  // until the game is in
    cmdrankn->hide();
    // A long ranking, or copies still being renumbered by a save, are read on a thread of their own.
    const QString folder = choice.lblfolder;
    const int foldernumber = choice.lblfoldernumber.toInt();
    loadrecords<std::pair<Ranking, RankedGame>>(
        this, recordsreadslowly(folder, true),
        [folder, foldernumber, rank = r] {
            const Ranking read = Ranking::read(folder, foldernumber);
            return std::pair(read, readrankedgame(folder, foldernumber, read, rank));
        },
        [this](const std::pair<Ranking, RankedGame>& read) {
            ranking = read.first;
            showrankgraph(read.second);
        });
}

// A small window with a border and a close box, owned by the frame and standing
// where the frame steps put it: below the ranking window's top by 3300 twips.
void frmhitkanbyou::makebordered()
{
    const QPoint corner = isWindow() ? pos() : mapToGlobal(QPoint(0, 0));
    setParent(context().dialogowner(),
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint);
    move(corner);
}

void frmhitkanbyou::Show() { bringtofront(*this, cmdrankn->isVisible() ? cmdrankn : cmdrankb); }

// A game that cannot be drawn keeps the previous drawing under the message; the
// step buttons follow the rank shown, so no step leads outside the ranking.
void frmhitkanbyou::drawrankgraph()
{
    showrankgraph(readrankedgame(choice.lblfolder, choice.lblfoldernumber.toInt(), ranking, r));
}

void frmhitkanbyou::showrankgraph(const RankedGame& read)
{
    game = read;
    loaded_ = true;
    makecaption(context(), *this, rankedgraphcaption(choice.lblcmdcaption, r));
    if (game.drawable()) graph->setgraph(SpeedGraph(game.input));
    const QString message = game.fuseiflag ? rankedgamefuseimessage() : damagedfilesmessage(game.damagedFiles);
    lblfusei->setText(message);
    lblfusei->setVisible(!game.drawable());
    lbldakenkey->raise();
    cmdrankb->raise();
    cmdrankn->raise();
    cmdrankb->setVisible(r > 1);
    cmdrankn->setVisible(r < ranking.rankrows());
}

void frmhitkanbyou::cmdrankn_Click()
{
    settypedview(false);
    ++r;
    drawrankgraph();
}

void frmhitkanbyou::cmdrankb_Click()
{
    settypedview(false);
    --r;
    drawrankgraph();
}

// Keys, kana, display text of the rank shown, then the view closes again.
void frmhitkanbyou::lbldakenkey_Click()
{
    ++dakenkeycount;
    static const QString captions[] = {QStringLiteral(u"打鍵文字"), QStringLiteral(u"平仮名文字"),
        QStringLiteral(u"漢字文字"), QStringLiteral(u"打鍵文字表示")};
    if (dakenkeycount <= 3) txtdakenkey->setPlainText(game.dakenkeylines[dakenkeycount - 1]);
    lbldakenkey->setText(captions[dakenkeycount - 1]);
    settypedview(dakenkeycount <= 3);
    if (dakenkeycount >= 4) dakenkeycount = 0;
}

void frmhitkanbyou::settypedview(bool open) { setFixedSize(pxsize(widthTwips, open ? openHeightTwips : heightTwips)); }

}  // namespace n7v
