// Every window of the program as a player meets it, at the frame's real size, after
// games that leave the largest figures a player reaches (four-digit speeds, a game
// of over half an hour, every password revealed): every text and button is whole;
// so is the message of each window that can meet a full disk.
// With N7V_SCREENSHOT_DIR set it also leaves a picture of each window there:
//   N7V_SCREENSHOT_DIR=/tmp/shots xvfb-run -a build/tests/ui_tests --gtest_filter='*EveryWindow*'
#include "core/common/fileops.h"
#include "core/common/passwords.h"
#include "game/gamewindowfixture.h"
#include "shared/noroomonthedisk.h"
#include "shared/savedgames.h"
#include "ui/common/textfit.h"
#include "ui/records/frmall1rank.h"
#include "ui/records/frmhitkanbyou.h"
#include "ui/records/frmrankother.h"
#include "ui/records/frmrireki.h"
#include "ui/records/frmscore.h"
#include "ui/records/frmscore2.h"
#include "ui/records/frmscorechoose.h"
#include "ui/records/frmscorederite.h"
#include "ui/settings/frmhaikei.h"
#include "ui/settings/frmjisakusetting.h"
#include "ui/settings/frmkeygaido.h"
#include "ui/settings/frmkeysetting.h"
#include "ui/settings/frmwindowsitisetting.h"
#include "ui/settings/settingsfixture.h"
#include "ui/title/frmabout.h"
#include "ui/title/frmending.h"
#include "ui/title/frmmini.h"
#include "ui/title/frmnyuuryokusetting.h"
#include "ui/title/frmpassword.h"
#include "ui/title/frmtimesetting.h"
#include "ui/title/tickerbox.h"
#include "ui/title/tipticker.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <limits>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

class EveryWindow : public GameWindowTest {
protected:
    // Types the expected keys, `msPerKey` apart on average (a quick key, a slower
    // one), until the game ends or `keys` are typed.
    void typekeys(qint64 msPerKey, int keys = std::numeric_limits<int>::max())
    {
        for (int key = 0; key < keys && window->typinggame()->inplay(); ++key) {
            clock.advance(key % 7 ? msPerKey * 2 / 3 : msPerKey * 3);
            type(QChar(window->typinggame()->nextkey()));
        }
    }

    // A whole game of the mode, its result screen closed.
    void play(qint64 msPerKey)
    {
        startgame();
        typekeys(msPerKey);
        waitforsave();
        if (window->resultwindow()) window->resultwindow()->close();
    }

    // Checks the window's texts and buttons and, when asked, leaves its picture
    // (with the frame around a window inside it).
    void look(QWidget* window, const char* name, const QList<const QWidget*>& scrolling = {})
    {
        ASSERT_NE(window, nullptr) << name;
        QCoreApplication::processEvents();
        const QStringList crowded = crowdedtexts(*window, scrolling);
        EXPECT_TRUE(crowded.isEmpty()) << name << ":\n" << crowded.join(u'\n').toStdString();
        const QString folder = qEnvironmentVariable("N7V_SCREENSHOT_DIR");
        if (folder.isEmpty()) return;
        QWidget* picture = window->isWindow() ? window : window->window();
        EXPECT_TRUE(picture->grab().save(folder + u'/' + QString::fromLatin1(name) + u".png"_s)) << name;
    }

    template <typename Window> Window* openfromtitle(QPushButton* button)
    {
        button->click();
        return shownwindow<Window>();
    }

    // A failed save's message shows whole in its window. The disk that takes no byte
    // fails a write as too large a file, a wording longer than the full disk's.
    void lookatfulldisk(const QLabel* message, const char* name)
    {
        ASSERT_NE(message, nullptr) << name;
        EXPECT_TRUE(message->text().contains(u"できませんでした"_s)) << message->text().toStdString();
        EXPECT_GT(message->text().size(), fileerrortext(ENOSPC).size() + 20);
        look(message->parentWidget(), name);
    }
};

class EveryWindowOnAFullDisk;

// The windows that can meet a full disk, each saving on one.
struct FullDiskWindow {
    const char* name;
    void (EveryWindowOnAFullDisk::*save)();
};

void PrintTo(const FullDiskWindow& row, std::ostream* os) { *os << row.name; }

class EveryWindowOnAFullDisk : public EveryWindow, public testing::WithParamInterface<FullDiskWindow> {
public:
    // The result of a game whose records cannot be saved.
    void savegame()
    {
        frmbase& game = open(u"data/tango/"_s);
        startgame();
        {
            const fixtures::NoRoomOnTheDisk full;
            typekeys(60);
            waitforsave();
        }
        lookatfulldisk(game.lblmessage, "result-fulldisk");
    }

    // The deletion of a mode's records, in a folder whose absolute path is long.
    void deleterecords()
    {
        const QString deep = u"a-folder-of-a-player-with-a-long-name/"_s.repeated(6);
        ASSERT_TRUE(QDir().mkpath(deep) && QDir().rename(u"data"_s, deep + u"data"_s));
        QDir::setCurrent(deep);
        fixtures::savespeed(u"data/tango/"_s, 300);
        frmscorechoose* chooser = openfromtitle<frmscorechoose>(title->cmdscorechoose);
        ASSERT_NE(chooser, nullptr);
        chooser->modebutton(u"cmdtango")->click();
        frmscore2* ranking = shownwindow<frmscore2>();
        ASSERT_NE(ranking, nullptr);
        ranking->cmdderite->click();
        frmscorederite* confirm = ranking->deletewindow;
        ASSERT_NE(confirm, nullptr);
        {
            const fixtures::NoRoomOnTheDisk full;
            confirm->cmddesire->click();
            ASSERT_TRUE(QTest::qWaitFor([confirm] { return confirm->cmddesire->isEnabled(); }, 10000));
        }
        EXPECT_TRUE(confirm->Label1->text().contains(QDir::currentPath())) << confirm->Label1->text().toStdString();
        lookatfulldisk(confirm->Label1, "scorederite-fulldisk");
    }

    // A password entered on the password screen.
    void enterpassword()
    {
        frmpassword* screen = openfromtitle<frmpassword>(title->cmdpasssetting);
        ASSERT_NE(screen, nullptr);
        screen->txtpassword->setText(password(1));
        {
            const fixtures::NoRoomOnTheDisk full;
            screen->cmdok->click();
        }
        const auto* box = screen->findChild<QMessageBox*>(u"savefailure"_s);
        ASSERT_NE(box, nullptr);
        lookatfulldisk(box->findChild<QLabel*>(u"qt_msgbox_label"_s), "password-fulldisk");
    }

    // A settings window's OK: its message box lies over the window's lower left.
    template <typename Window> void savesettings(QPushButton* opener, QPushButton* Window::*ok, const char* name)
    {
        Window* window = openfromtitle<Window>(opener);
        ASSERT_NE(window, nullptr);
        {
            const fixtures::NoRoomOnTheDisk full;
            (window->*ok)->click();
        }
        lookatfulldisk(window->lblwriteerror, name);
    }
    void savesmallwindow() { savesettings(title->cmdmini, &frmmini::cmddecide, "mini-fulldisk"); }
    void savefullsizewindow() { savesettings(title->cmdkeysetting, &frmkeysetting::cmddesire, "keysetting-fulldisk"); }
};

TEST_P(EveryWindowOnAFullDisk, ShowsTheMessageWhole) { (this->*GetParam().save)(); }

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowOnAFullDisk,
    testing::Values(FullDiskWindow{"Result", &EveryWindowOnAFullDisk::savegame},
        FullDiskWindow{"Deletion", &EveryWindowOnAFullDisk::deleterecords},
        FullDiskWindow{"Password", &EveryWindowOnAFullDisk::enterpassword},
        FullDiskWindow{"SmallSettingsWindow", &EveryWindowOnAFullDisk::savesmallwindow},
        FullDiskWindow{"FullSizeSettingsWindow", &EveryWindowOnAFullDisk::savefullsizewindow}),
    [](const testing::TestParamInfo<FullDiskWindow>& info) { return std::string(info.param.name); });

TEST_F(EveryWindow, ShowsEveryTextAndButtonWhole)
{
    frmbase& game = open(u"data/tango/"_s);
    play(2500);  // a game of over half an hour
    for (qint64 ms = 80; ms >= 25; ms -= 5) play(ms);  // ever faster: a best each time
    fixtures::savespeed(u"data/random/"_s, 300);
    fixtures::savespeed(u"data/alphabet2/"_s, 120);
    fixtures::savespeed(u"data/alphabet/"_s, 650);
    fixtures::savespeed(u"data/place/"_s, 650);
    // A long game at the top of a ranking: the summary's total of times reaches four digits.
    fixtures::savegames(u"data/english/"_s, {{850 * 20, 1200}});

    // The play screen halfway through a game, then the result of the fastest game.
    startgame();
    typekeys(20, 200);
    look(&game, "game");
    typekeys(20);
    waitforsave();
    look(game.resultwindow(), "result");
    game.resultwindow()->close();
    game.cmdreturn->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    title->timerflash_Timer();  // the intro is over
    for (int step = 0; step < 20; ++step) title->timermessage_Timer();  // the greeting in view
    look(title, "title");
    // The ticker's widest view, all full-width characters, fits its line whole.
    const QString widestview(TipTicker::viewLength, QChar(0x3000));
    EXPECT_LE(QFontMetrics(title->txtmessage->font()).horizontalAdvance(widestview), title->txtmessage->linewidth());
    const auto small = [&]<typename Window>(QPushButton* button, const char* name) {
        Window* w = openfromtitle<Window>(button);
        look(w, name);
        if (w) w->close();
    };
    small.operator()<frmnyuuryokusetting>(title->cmdnyuuryokusetting, "nyuuryokusetting");
    small.operator()<frmtimesetting>(title->cmdtimesetting, "timesetting");
    small.operator()<frmmini>(title->cmdmini, "mini");
    small.operator()<frmabout>(title->cmdabout, "about");
    small.operator()<frmkeysetting>(title->cmdkeysetting, "keysetting");
    small.operator()<frmwindowsitisetting>(title->cmdwindowitisetting, "windowsitisetting");
    small.operator()<frmkeygaido>(title->cmdkeygaido, "keygaido");
    small.operator()<frmhaikei>(title->cmdhaikeisetting, "haikei");
    small.operator()<frmjisakusetting>(title->cmdjisakusetting, "jisakusetting");

    frmpassword* password = openfromtitle<frmpassword>(title->cmdpasssetting);
    look(password, "password");
    ASSERT_TRUE(password && password->cmdending->isEnabled());
    password->cmdending->click();
    frmending* ending = shownwindow<frmending>();
    ASSERT_NE(ending, nullptr);
    ending->Timer1_Timer();  // the credits move into view
    look(ending, "ending", {ending->Label1});
    ending->close();
    password->close();

    frmscorechoose* chooser = openfromtitle<frmscorechoose>(title->cmdscorechoose);
    look(chooser, "scorechoose");
    chooser->cmdall1rank->click();
    frmall1rank* summary = shownwindow<frmall1rank>();
    look(summary, "all1rank");
    summary->cmdallstatus->click();
    look(summary, "all1rank-totals");
    summary->close();
    chooser->modebutton(u"cmdtango")->click();
    frmscore2* ranking = shownwindow<frmscore2>();
    look(ranking, "score2");
    QTest::mouseClick(ranking->lblrank[0], Qt::LeftButton);
    look(ranking->graphwindow, "hitkanbyou");
    ranking->graphwindow->close();
    ranking->cmdderite->click();
    look(ranking->deletewindow, "scorederite");
    ranking->deletewindow->cmdreturn->click();
    ranking->cmdrankother->click();
    look(shownwindow<frmrankother>(), "rankother");
    shownwindow<frmrankother>()->close();
    ranking->cmdrireki->click();
    frmrireki* history = shownwindow<frmrireki>();
    look(history, "rireki");
    history->cmdkirikae->click();
    look(history, "rireki-updates");
    history->close();
    ranking->close();
    chooser->close();
}

}  // namespace
}  // namespace n7v
