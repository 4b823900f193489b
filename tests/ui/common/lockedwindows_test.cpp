// Windows that lie under the window in front, opened from the title as a player opens
// them: they take no click on any of their labels, keep their look, and are freed
// only when the last window they opened has closed.
#include "shared/rankedfolder.h"
#include "shared/savedgames.h"
#include "ui/records/frmhitkanbyou.h"
#include "ui/records/frmrankother.h"
#include "ui/records/frmrireki.h"
#include "ui/records/frmscore2.h"
#include "ui/records/frmscorechoose.h"
#include "ui/records/frmscorederite.h"
#include "ui/title/frmabout.h"
#include "ui/title/frmending.h"
#include "ui/title/frmpassword.h"
#include "ui/title/frmtimesetting.h"
#include "ui/title/titlefixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

class LockedWindows : public TitleWindowTest {
public:
    void SetUp() override
    {
        TitleWindowTest::SetUp();
        // A play background picture in colour: a locked window shows it in colour too.
        QImage back(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x) back.setPixelColor(x, y, QColor(4 * x, 5 * y, 200));
        ASSERT_TRUE(back.save(u"back.png"_s));
        writebytes(u"data/setting/haikei.ini"_s, " 8404992 \r\nback.png\r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
        mode.write();
        // Row 7's goals open the password screen's ending.
        fixtures::savespeed(u"data/kanatango/"_s, 250);
        fixtures::savespeed(u"data/random/"_s, 150);
        fixtures::savespeed(u"data/alphabet2/"_s, 120);
        opentitle();
        title->timerflash_Timer();  // the intro ends: the buttons show
        title->timermessage.stop();  // the ticker would change the title between two pictures
        frame->show();
    }

    template <typename Window> QList<Window*> open() const
    {
        QList<Window*> shown;
        for (Window* w : frame->findChildren<Window*>())
            if (w->isVisible()) shown.append(w);
        return shown;
    }
    template <typename Window> Window* find() const
    {
        const QList<Window*> shown = open<Window>();
        return shown.isEmpty() ? nullptr : shown.first();
    }

    frmscore2* openranking()
    {
        title->cmdscorechoose->click();
        if (auto* chooser = find<frmscorechoose>()) chooser->modebutton(u"cmdtango")->click();
        ranking = find<frmscore2>();
        return ranking;
    }

    frmtitle& titlewindow() const { return *title; }

    frmpassword* openpasswordscreen()
    {
        title->cmdpasssetting->click();
        return find<frmpassword>();
    }

    void clickrank(int index) { QTest::mouseClick(ranking->lblrank[index], Qt::LeftButton); }

    // The labels a player sees as clickable: they show the hand cursor.
    static QList<QLabel*> clickablelabels(QWidget& window)
    {
        QList<QLabel*> labels;
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisibleTo(&window) && label->cursor().shape() == Qt::PointingHandCursor) labels.append(label);
        return labels;
    }

    // Every window the player can see, in the frame or beside it.
    static QList<QWidget*> shownwindows()
    {
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::allWidgets())
            if (w->isVisible()
                && (w->isWindow() || w->inherits("n7v::RecordWindow") || w->inherits("n7v::FramedWindow")))
                shown.append(w);
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    // The window as drawn, without a focus frame of its own: every pixel but those of
    // its buttons, whose frame the style draws a shade lighter on a disabled button,
    // and the colour of each button's text.
    struct Look {
        QImage picture;
        QList<QColor> buttontexts;
        bool operator==(const Look&) const = default;
    };
    static Look look(QWidget& window)
    {
        if (QWidget* focus = QApplication::focusWidget(); focus && window.isAncestorOf(focus)) focus->clearFocus();
        Look look{window.grab().toImage(), {}};
        QPainter mask(&look.picture);
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(&window)) continue;
            mask.fillRect(QRect(button->mapTo(&window, QPoint(0, 0)), button->size()), Qt::magenta);
            look.buttontexts.append(button->palette().color(button->foregroundRole()));
        }
        return look;
    }

    fixtures::RankedFolder mode;
    QPointer<frmscore2> ranking;
};

struct LockCase {
    const char* name;
    std::function<QWidget*(LockedWindows&)> open;  // the window to lock, open and in front
    std::function<void(LockedWindows&, QWidget&)> cover;  // what the player opens over it
    int clickable;  // its labels that show the hand cursor
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class LockedWindowTakesNoClick : public LockedWindows, public testing::WithParamInterface<LockCase> { };

// Each clickable label of the window under another is clicked: no window opens and the
// window under looks as it did, in the colours it had while it took input.
TEST_P(LockedWindowTakesNoClick, NorChangesItsLook)
{
    QPointer<QWidget> window = GetParam().open(*this);
    ASSERT_TRUE(window);
    const Look taking = look(*window);
    GetParam().cover(*this, *window);
    ASSERT_FALSE(window->isEnabled());
    const QList<QLabel*> labels = clickablelabels(*window);
    EXPECT_EQ(labels.size(), GetParam().clickable);
    const QList<QWidget*> windows = shownwindows();
    EXPECT_TRUE(look(*window) == taking) << "a locked window keeps its look";
    for (QLabel* label : labels) {
        QTest::mouseClick(label, Qt::LeftButton);
        settle();
        ASSERT_TRUE(window);
        EXPECT_EQ(shownwindows(), windows) << label->text().toStdString();
        EXPECT_TRUE(look(*window) == taking) << label->text().toStdString();
    }
}

const LockCase lockCases[] = {
    {"RankingUnderItsGraph", [](LockedWindows& t) -> QWidget* { return t.openranking(); },
        [](LockedWindows& t, QWidget&) { t.clickrank(0); }, 21},
    {"RankingUnderTheDeletion", [](LockedWindows& t) -> QWidget* { return t.openranking(); },
        [](LockedWindows&, QWidget& w) { static_cast<frmscore2&>(w).cmdderite->click(); }, 21},
    {"RankingUnderItsItemRankings", [](LockedWindows& t) -> QWidget* { return t.openranking(); },
        [](LockedWindows&, QWidget& w) { static_cast<frmscore2&>(w).cmdrankother->click(); }, 21},
    {"RankingUnderItsHistory", [](LockedWindows& t) -> QWidget* { return t.openranking(); },
        [](LockedWindows&, QWidget& w) { static_cast<frmscore2&>(w).cmdrireki->click(); }, 21},
    {"PasswordScreenUnderTheEnding", [](LockedWindows& t) -> QWidget* { return t.openpasswordscreen(); },
        [](LockedWindows&, QWidget& w) { static_cast<frmpassword&>(w).cmdending->click(); }, 12},
};

INSTANTIATE_TEST_SUITE_P(Windows, LockedWindowTakesNoClick, testing::ValuesIn(lockCases),
    [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

struct HolderCase {
    const char* name;
    std::function<QWidget*(LockedWindows&)> lock;  // opens the holder over its locked window; returns it
    std::function<QWidget*(LockedWindows&)> click;  // what the player clicks on the locked window
};

void PrintTo(const HolderCase& c, std::ostream* os) { *os << c.name; }

class ClickOnALockedWindow : public LockedWindows, public testing::WithParamInterface<HolderCase> { };

// The windowing system gives the keyboard to the window clicked, here the frame: the
// click brings the window that holds it locked back to the front with the keyboard.
TEST_P(ClickOnALockedWindow, GivesTheKeyboardBackToTheWindowHoldingIt)
{
    QPointer<QWidget> holder = GetParam().lock(*this);
    ASSERT_TRUE(holder);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QWidget* clicked = GetParam().click(*this);
    ASSERT_FALSE(clicked->isEnabled());
    QTest::mouseClick(clicked, Qt::LeftButton);
    // The windowing system answers the request in its own time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !holder || QApplication::activeWindow() == holder->window(); }));
    ASSERT_TRUE(holder);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && holder->isAncestorOf(focus)) << (focus ? focus->metaObject()->className() : "no focus");
}

const HolderCase holderCases[] = {
    {"TitleUnderTheCountdownSetting",
        [](LockedWindows& t) -> QWidget* {
            t.titlewindow().cmdtimesetting->click();
            return t.find<frmtimesetting>();
        },
        [](LockedWindows& t) -> QWidget* { return t.titlewindow().modebutton(u"cmdtango"); }},
    {"RankingUnderTheDeletion",
        [](LockedWindows& t) -> QWidget* {
            if (!t.openranking()) return nullptr;
            t.ranking->cmdderite->click();
            return t.ranking->deletewindow;
        },
        [](LockedWindows& t) -> QWidget* { return t.ranking->lblrank[0]; }},
    {"RankingUnderItsGraph",
        [](LockedWindows& t) -> QWidget* {
            if (!t.openranking()) return nullptr;
            t.clickrank(0);
            return t.ranking->graphwindow;
        },
        [](LockedWindows& t) -> QWidget* { return t.ranking->cmdreturn; }},
};

INSTANTIATE_TEST_SUITE_P(Windows, ClickOnALockedWindow, testing::ValuesIn(holderCases),
    [](const testing::TestParamInfo<HolderCase>& info) { return std::string(info.param.name); });

// Rank 1 opens its graph; rank 2 clicked meanwhile opens nothing, and the ranking is
// free again once that graph has closed.
TEST_F(LockedWindows, ASecondRankWaitsForTheFirstGraphToClose)
{
    ASSERT_TRUE(openranking());
    clickrank(0);
    QPointer<frmhitkanbyou> graph = ranking->graphwindow;
    ASSERT_TRUE(graph);
    clickrank(1);
    EXPECT_EQ(open<frmhitkanbyou>().size(), 1);
    EXPECT_EQ(graph->r, 1);
    EXPECT_EQ(ranking->lblranks, 1);
    QTest::keyClick(graph, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(graph);
    EXPECT_TRUE(ranking->isEnabled());
    clickrank(1);
    ASSERT_TRUE(ranking->graphwindow);
    EXPECT_EQ(ranking->graphwindow->r, 2);
}

// While the deletion asks, a rank opens no graph; and should a graph be open beside the
// question, Esc in the graph leaves the ranking locked until the question is answered.
TEST_F(LockedWindows, TheRankingStaysLockedUntilItsLastWindowCloses)
{
    ASSERT_TRUE(openranking());
    ranking->cmdderite->click();
    QPointer<frmscorederite> confirm = find<frmscorederite>();
    ASSERT_TRUE(confirm);
    clickrank(0);
    EXPECT_TRUE(open<frmhitkanbyou>().isEmpty());

    ranking->lblrank_Click(0);  // the rank's handler itself, as if the click had come through
    QPointer<frmhitkanbyou> graph = ranking->graphwindow;
    ASSERT_TRUE(graph);
    QTest::keyClick(graph, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(graph);
    EXPECT_FALSE(ranking->isEnabled()) << "the deletion still asks";
    QTest::keyClick(ranking->cmdreturn, Qt::Key_Escape);
    settle();
    ASSERT_TRUE(ranking) << "a locked ranking does not close";
    confirm->cmdreturn->click();
    settle();
    EXPECT_TRUE(ranking->isEnabled());
}

// A small window over the title: the title's buttons keep their look, those that a
// password has not opened yet still look switched off, and a click on one does nothing
// until the small window has closed.
TEST_F(LockedWindows, TheTitleUnderASmallWindowKeepsItsSwitchedOffButtons)
{
    ASSERT_FALSE(title->modebutton(u"cmdplace")->isEnabled());
    const Look taking = look(*title);
    title->cmdabout->click();
    QPointer<frmabout> about = find<frmabout>();
    ASSERT_TRUE(about);
    ASSERT_FALSE(title->isEnabled());
    EXPECT_TRUE(look(*title) == taking);
    QTest::mouseClick(title->modebutton(u"cmdtango"), Qt::LeftButton);
    EXPECT_EQ(gamesOpened, 0);
    about->close();
    settle();
    EXPECT_TRUE(title->isEnabled());
    EXPECT_FALSE(title->modebutton(u"cmdplace")->isEnabled());
    EXPECT_TRUE(look(*title) == taking);
    QTest::mouseClick(title->modebutton(u"cmdtango"), Qt::LeftButton);
    EXPECT_EQ(gamesOpened, 1);
}

}  // namespace
}  // namespace n7v
