#include "ui/records/frmscore.h"

#include "core/common/settings.h"
#include "core/records/speedgraph.h"
#include "platform/colours.h"
#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/common/frametable.h"
#include "ui/common/labelclick.h"
#include "ui/common/windowcontext.h"
#include "ui/common/windowframe.h"
#include "ui/records/speedgraphview.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace n7v {

namespace {

constexpr double rowTop = 4920;
constexpr double rowHeight = 240;
constexpr double labelHeight = 240;
constexpr double textBoxLowTop = 8760;
constexpr double textBoxOverTableTop = 4320;
constexpr double textBoxParkedTop = 8200;
constexpr double graphTop = 1440;
constexpr double graphHeight = 2595;
constexpr int markerFill = 0xC0FFC0;
constexpr int markerBorder = 0x80FF80;
constexpr double smallWidth = 10005;
constexpr double smallHeight = 8010;
constexpr double pictureWidth = 9915;  // the picture control as designed
constexpr double pictureHeight = 7695;

// The ruled lines of the window, in twips: three rules across it and the ranking table.
struct Rule {
    double x1, y1, x2, y2;
};

QList<Rule> windowrules()
{
    QList<Rule> rules;
    for (double y : {600.0, 1425.0, 4035.0}) rules.append({0, y, frmscore::widthTwips, y});
    const double left = 60, right = 9840, top = 4320, bottom = 7320;
    rules.append({left, top, right, top});
    rules.append({left, bottom, right, bottom});
    rules.append({left, top, left, bottom});
    rules.append({right, top, right, bottom});
    rules.append({left, 4800, right, 4800});
    for (double x : {600.0, 1320.0, 2040.0, 3960.0, 4680.0, 5400.0, 6120.0, 6720.0, 7320.0, 8040.0})
        rules.append({x, x == 4680.0 || x == 5400.0 ? 4560.0 : top, x, bottom});
    rules.append({3960, 4560, 6120, 4560});
    return rules;
}

// Paints the rules over the background picture and under the labels.
class TableLines final : public QWidget {
public:
    explicit TableLines(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
        for (const Rule& r : windowrules()) painter.drawLine(QLineF(r.x1, r.y1, r.x2, r.y2));
    }
};

QLabel* valuelabel(QWidget* parent, double left, double top, double width)
{
    return makelabel(parent, QString(), left, top, width, labelHeight);
}

// Scroll bars that lie over the content instead of beside it: the frame has no room
// beside the screen for a bar, and the screen's whole width must stay in view.
class OverlayScrollBars final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ScrollBar_Transient) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

frmscore::frmscore(WindowContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
{
    setWindowTitle(QStringLiteral(u"スコア"));
    QFont designFont(QStringLiteral(u"ＭＳ Ｐゴシック"));
    designFont.setPixelSize(12);
    setFont(designFont);
    windowsize_ = pxsize(widthTwips, heightTwips);
    setFixedSize(windowsize_);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    buildscrollarea();

    imghaikei = new QLabel(content_);
    imghaikei->setScaledContents(true);
    imghaikei->hide();
    Shapeview = new QWidget(content_);
    Shapeview->setAutoFillBackground(true);
    Shapeview->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %2;")
                                 .arg(colourfromnumber(markerFill).name(), colourfromnumber(markerBorder).name()));
    placetwips(*Shapeview, 120, 4320, 9705, 255);
    Shapeview->hide();
    tablelines_ = new TableLines(content_);
    tablelines_->setGeometry(content_->rect());

    buildgamelabels();
    buildtable();
    framegraph = new SpeedGraphView(content_);
    placetwips(*framegraph, 0, graphTop, widthTwips, graphHeight);
    framegraph->setAutoFillBackground(true);
    connect(framegraph, &SpeedGraphView::sixthrowclicked, this, &frmscore::lblbyoutikuseki6_Click);
    lblfusei = makelabel(content_, QString(), 840, graphTop + 900, 8400, 480);
    lblfusei->setAlignment(Qt::AlignCenter);
    lblfusei->setWordWrap(true);
    lblfusei->setAutoFillBackground(true);
    lblfusei->hide();

    txtdakenkey = new QPlainTextEdit(content_);
    txtdakenkey->setReadOnly(true);
    txtdakenkey->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtdakenkey->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placetwips(*txtdakenkey, 60, textBoxLowTop, 9795, 3015);
    buildbuttons();
}

// The controls lie on a content widget of the design size inside a scroll area that
// fills the window, so a window smaller than its design (inside the frame, or after
// ">>") scrolls to the rest. The content paints the window's background colour.
void frmscore::buildscrollarea()
{
    content_ = new QWidget;
    content_->setFixedSize(pxsize(widthTwips, heightTwips));
    content_->setBackgroundRole(QPalette::Window);
    scrollarea = new QScrollArea(this);
    scrollarea->setFrameShape(QFrame::NoFrame);
    // Only up and down: the width always fits, and the bar lies over the right edge
    // only while it is used.
    scrollarea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* overlay = new OverlayScrollBars;
    overlay->setParent(this);
    for (QWidget* w : std::initializer_list<QWidget*>{scrollarea, scrollarea->verticalScrollBar()})
        w->setStyle(overlay);
    scrollarea->setFocusPolicy(Qt::NoFocus);  // Tab keeps going between the buttons only
    scrollarea->setBackgroundRole(QPalette::Window);
    scrollarea->setWidget(content_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollarea);
}

void frmscore::buildgamelabels()
{
    struct Caption {
        const char16_t* text;
        double left, top;
    };
    const Caption captions[] = {
        {u"累積時間", 840, 120},
        {u"累積ロス時間", 4680, 120},
        {u"総合打鍵数", 840, 360},
        {u"Esc回数", 4680, 360},
        {u"今回の成績", 120, 720},
        {u"順位", 1320, 720},
        {u"タイム", 4560, 720},
        {u"分速打鍵数", 7080, 720},
        {u"レベル", 1320, 960},
        {u"ミス", 4560, 960},
        {u"クリア文字数", 7080, 960},
        {u"打鍵数", 1320, 1200},
        {u"正誤率", 4560, 1200},
        {u"(←クリック）", 1440, 4080},
    };
    for (const Caption& c : captions) makelabel(content_, QString::fromUtf16(c.text), c.left, c.top);
    lblkeikensec = valuelabel(content_, 2040, 120, 2520);
    lblkeikenros = valuelabel(content_, 5880, 120, 2520);
    lblkeikenhit = valuelabel(content_, 2040, 360, 2520);
    lblesckaisuu = valuelabel(content_, 5880, 360, 2520);
    rank = valuelabel(content_, 2040, 720, 2400);
    lblsegettime = valuelabel(content_, 5280, 720, 1680);
    lblfunkanhith = valuelabel(content_, 8520, 720, 1320);
    level = valuelabel(content_, 2040, 960, 2400);
    miss = valuelabel(content_, 5280, 960, 1680);
    lblhiraganahit = valuelabel(content_, 8520, 960, 1320);
    hit = valuelabel(content_, 2040, 1200, 2400);
    seigoritu = valuelabel(content_, 5280, 1200, 1680);

    lblookiku = makelabel(content_, QStringLiteral(">>"), 0, 0, 255, 255);
    lbltiisaku = makelabel(content_, QStringLiteral("<<"), 0, 360, 255, 255);
    lblookiku->hide();
    lbltiisaku->hide();
    onlabelclick(lblookiku, [this] { lblookiku_Click(); });
    onlabelclick(lbltiisaku, [this] { lbltiisaku_Click(); });
    lbldakenkey = makelabel(content_, QStringLiteral(u"ランキング"), 360, 4080, 1080, labelHeight);
    onlabelclick(lbldakenkey, [this] { lbldakenkey_Click(); });
}

void frmscore::buildtable()
{
    struct Heading {
        const char16_t* text;
        double left, top, width;
    };
    const Heading headings[] = {
        {u"順位", 120, 4590, 0},
        {u"分速　文字数", 720, 4440, 540},
        {u"タイム", 1440, 4590, 0},
        {u"レベル", 2160, 4590, 0},
        {u"速度（打／分）", 4320, 4380, 0},
        {u"平均", 4080, 4620, 0},
        {u"最高", 4800, 4620, 0},
        {u"最低", 5520, 4620, 0},
        {u"打鍵数", 6120, 4590, 0},
        {u"miss", 6840, 4590, 0},
        {u"正誤率", 7440, 4590, 0},
        {u"日付", 8160, 4590, 0},
    };
    for (const Heading& h : headings) {
        const QString text = QString::fromUtf16(h.text);
        QLabel* label = makelabel(content_, text, h.left, h.top, h.width, h.width ? 360 : 0);
        if (h.width == 0) continue;
        // The two lines stand between the table's top and its header rule; the
        // type shrinks where they do not fit there.
        label->setWordWrap(true);
        setfittedtext(*label, text);
    }
    for (int r = 0; r < resultRankRows; ++r) {
        const double top = rowTop + rowHeight * r;
        makelabel(content_, QString::number(r + 1), r == 9 ? 120 : 240, top);
        struct Cell {
            std::array<QLabel*, resultRankRows>& column;
            double left, width;
            bool number;
        };
        // A speed cell spans its column but for a pixel at either rule, so that
        // a four-digit speed keeps clear of the rules.
        const Cell cells[] = {
            {lblfunkanmojirank, 615, 690, true},
            {lblsegettimerank, 1320, 660, true},
            {lbllevelrank, 2160, 1740, false},
            {lblhitkanbyouhrank, 3975, 690, true},
            {lblhitkanbyoutoprank, 4695, 690, true},
            {lblhitkanbyoubottomrank, 5415, 690, true},
            {lblscorerank, 6240, 450, true},
            {lblmissrank, 6840, 420, true},
            {lblseigoriturank, 7320, 660, false},
            {lblnowrank, 8160, 1755, false},
        };
        for (const Cell& c : cells) {
            c.column[r] = valuelabel(content_, c.left, top, c.width);
            if (c.number) c.column[r]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        }
    }
}

void frmscore::buildbuttons()
{
    lblreturn = makelabel(content_, QStringLiteral(u"戻る(Esc)"), 8400, 7440);
    onlabelclick(lblreturn, [this] { lblreturn_Click(); });
    // Designed below the frame's client area, out of the player's reach: the two
    // buttons stand in the strip under the table instead, left of "戻る(Esc)",
    // as far apart as designed and as high as the strip allows.
    Command1 = makebutton(content_, QStringLiteral(u"サポートしてます→"), 4080, 7350, 1815, 270);
    cmdreturn = makebutton(content_, QStringLiteral(u"もう一度"), 6120, 7350, 1695, 270);
    connect(cmdreturn, &QPushButton::clicked, this, &frmscore::cmdreturn_Click);
    setTabOrder(cmdreturn, Command1);
}

frmscore& frmscore::showresult(WindowContext& context, QWidget& gamewindow, const ModeChoice& chosen)
{
    auto* screen = qobject_cast<frmscore*>(context.lasting.resultscreen.data());
    if (!screen) context.lasting.resultscreen = screen = new frmscore(context);
    screen->Show(gamewindow, chosen);
    return *screen;
}

void frmscore::Show(QWidget& gamewindow, const ModeChoice& chosen)
{
    if (!isVisible()) {
        gamewindow_ = &gamewindow;
        chosen_ = chosen;
        Form_Load();
        show();
        cmdreturn->setFocus();
    }
    raise();
    activateWindow();
}

void frmscore::applyframesteps()
{
    applyframe(context_, *this, gamewindow_, framerow<frmscore>());
    if (gamewindow_) setWindowIcon(gamewindow_->windowIcon());
    makecaption(context_, *this, chosen_.lblcmdcaption + QStringLiteral(u" スコア"));
    context_.showonframe(windowTitle());
}

// An unloaded window comes back with its controls as designed; only its fields
// (the click counters) carry on.
void frmscore::restoredesign()
{
    windowsize_ = pxsize(widthTwips, heightTwips);
    setFixedSize(windowsize_);
    scrollarea->horizontalScrollBar()->setValue(0);
    scrollarea->verticalScrollBar()->setValue(0);
    txtdakenkey->setPlainText(QStringLiteral("txtdakenkey"));
    movetwips(*txtdakenkey, 60, textBoxLowTop);
    lbldakenkey->setText(QStringLiteral(u"ランキング"));
    lblookiku->hide();
    lbltiisaku->hide();
}

void frmscore::Form_Load()
{
    restoredesign();
    applyframesteps();
    fittospace();
    const ResultRecords records = readresultrecords(chosen_.lblfolder);
    applybackground();
    showrecords(records);
    applysmallwindow();
}

void frmscore::showrecords(const ResultRecords& records)
{
    const ResultScreenText text = resultscreentext(records);
    showtexts(text);
    dakenkeylines_ = records.dakenkeylines;

    SpeedGraphInput input;
    input.intervals = records.intervals;
    input.keystrokes = static_cast<int>(std::clamp<qint64>(records.game.score, 0, std::numeric_limits<int>::max()));
    input.seconds = records.game.segettime;
    input.fastestMean = records.game.hitkanbyoutop;
    input.slowestMean = records.game.hitkanbyoubottom;
    framegraph->setgraph(SpeedGraph(input));

    const QString message = damagedfilesmessage(records.damagedFiles);
    lblfusei->setText(message);
    lblfusei->setVisible(!message.isEmpty());
    lblfusei->raise();
}

void frmscore::showtexts(const ResultScreenText& t)
{
    const std::pair<QLabel*, QString> labels[] = {
        {lblkeikensec, t.keikensec},
        {lblkeikenros, t.keikenros},
        {lblkeikenhit, t.keikenhit},
        {lblesckaisuu, t.esckaisuu},
        {rank, t.rank},
        {lblsegettime, t.segettime},
        {lblfunkanhith, t.funkanhit},
        {level, t.level},
        {miss, t.miss},
        {lblhiraganahit, t.hiraganahit},
        {hit, t.hit},
        {seigoritu, t.seigoritu},
    };
    for (const auto& [label, value] : labels) setfittedtext(*label, value);
    for (int r = 0; r < resultRankRows; ++r) {
        const ResultTableRow& row = t.rows[r];
        const std::pair<QLabel*, QString> cells[] = {
            {lblfunkanmojirank[r], row.funkanmoji},
            {lblsegettimerank[r], row.segettime},
            {lbllevelrank[r], row.level},
            {lblhitkanbyouhrank[r], row.hitkanbyouh},
            {lblhitkanbyoutoprank[r], row.hitkanbyoutop},
            {lblhitkanbyoubottomrank[r], row.hitkanbyoubottom},
            {lblscorerank[r], row.score},
            {lblmissrank[r], row.miss},
            {lblseigoriturank[r], row.seigoritu},
            {lblnowrank[r], row.now},
        };
        for (const auto& [label, value] : cells) setfittedtext(*label, value);
    }
    if (t.markerTop) placetwips(*Shapeview, 120, *t.markerTop, 9705, 255);
    Shapeview->setVisible(t.markerTop.has_value());
}

// The play background, as other windows paint it, except that the colour also
// fills the graph area and the text box, and a stretched picture keeps the design
// size of the picture control (9915 x 7695 twips).
void frmscore::applybackground()
{
    applyhaikei(*this, *imghaikei);
    if (imghaikei->isVisibleTo(this) && imghaikei->hasScaledContents())
        imghaikei->resize(pxsize(pictureWidth, pictureHeight));
    const QColor colour = palette().color(QPalette::Window);
    for (QWidget* w : std::initializer_list<QWidget*>{framegraph, txtdakenkey}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Base, colour);
        w->setPalette(palette);
    }
}

// Small-window mode gives the screen the small-window caption and shows ">>" and
// "<<"; the screen keeps its size until ">>" is clicked. The frame keeps its fixed
// size.
void frmscore::applysmallwindow()
{
    const MiniSettings mini = readmini();
    if (mini.miniari != 1) return;
    setWindowTitle(mini.minicaption);
    lblookiku->show();
    lbltiisaku->show();
    lblookiku->raise();
    lbltiisaku->raise();
}

// The first click of a fresh window object shows the seconds; the counter outlives
// the window's showings, so a later screen may start from either view.
void frmscore::lblbyoutikuseki6_Click()
{
    ++byoutikusekicount;
    if (byoutikusekicount % 2 == 1)
        framegraph->showsixthseconds();
    else
        framegraph->showsixthspeeds();
}

// Keys, kana, display text, then back to the ranking table; only the step to the
// keys moves the box over the table.
void frmscore::lbldakenkey_Click()
{
    ++dakenkeycount;
    switch (dakenkeycount) {
    case 1:
        txtdakenkey->setPlainText(dakenkeylines_[0]);
        movetwips(*txtdakenkey, 60, textBoxOverTableTop);
        lbldakenkey->setText(QStringLiteral(u"打鍵文字"));
        break;
    case 2:
        txtdakenkey->setPlainText(dakenkeylines_[1]);
        lbldakenkey->setText(QStringLiteral(u"平仮名文字"));
        break;
    case 3:
        txtdakenkey->setPlainText(dakenkeylines_[2]);
        lbldakenkey->setText(QStringLiteral(u"漢字文字"));
        break;
    default:
        movetwips(*txtdakenkey, 60, textBoxParkedTop);
        lbldakenkey->setText(QStringLiteral(u"ランキング"));
        dakenkeycount = 0;
        break;
    }
}

void frmscore::lblookiku_Click()
{
    windowsize_ = pxsize(smallWidth, smallHeight);
    if (gamewindow_) {
        const int top = y();
        placeonparent(*this, *gamewindow_);
        move(x(), top);
    }
    fittospace();
}

// Inside the frame the window takes no more than the room from its place to the
// frame's edges; the scroll bars reach the rest. A top-level window keeps its size.
void frmscore::fittospace()
{
    QSize size = windowsize_;
    if (!isWindow() && parentWidget()) {
        const QRect room = parentWidget()->contentsRect();
        size = size.boundedTo(QSize(room.right() + 1 - x(), room.bottom() + 1 - y()));
    }
    setFixedSize(size.expandedTo(scrollarea->minimumSizeHint()));
}

// The small-window "<<" has no work: the screen has only the one small view.
void frmscore::lbltiisaku_Click() { }

void frmscore::cmdreturn_Click() { close(); }

void frmscore::lblreturn_Click() { close(); }

// Back in the game window, whose Start the next Enter presses.
void frmscore::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
    if (gamewindow_ && gamewindow_->isVisible()) {
        gamewindow_->activateWindow();
        gamewindow_->setFocus(Qt::OtherFocusReason);
    }
}

void frmscore::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: cmdreturn->click(); return;
    default: QWidget::keyPressEvent(event);
    }
}

}  // namespace n7v
