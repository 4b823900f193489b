/*
 * Drives a game window the way a player would, on top of the program's real frame and title
 * window. SetUp switches into the temporary folder and builds the data tree there. It installs the
 * manual clock, the fixed random numbers and the scripted players as the app's services, then
 * builds the frame and title window; the title's opener callback records every game window it
 * opens in `window`. Tests call open or openunready, then startgame with type or typewholegame,
 * then waitforsave. TearDown undoes SetUp in reverse order.
 */
#include "gamewindowfixture.h"
#include "typecharacter.h"

#include "core/common/codepage.h"
#include "core/common/modetable.h"
#include "core/common/recordfile.h"
#include "core/game/datatree.h"
#include "platform/scriptedplayer.h"
#include "ui/common/fontsubstitutions.h"
#include "ui/title/gamewindowopener.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace n7v {
void GameWindowTest::SetUp()
{
    previousdir = QDir::currentPath();
    ASSERT_TRUE(dir.isValid());
    QDir::setCurrent(dir.path());
    createmissingdatatree();
    applyfontsubstitutions();
    setappclock(&clock);
    setapprandom(&random);
    setappmediaplayers(&players);
    frame = std::make_unique<mdi>(context);
    title = new frmtitle(
        context,
        [this](WindowContext& context, const ModeChoice& chosen, QWidget& title) {
            // The QPointer turns null when the window is destroyed, so every later `!window` check
            // sees a closed window.
            window = opengamewindow(context, chosen, title);
            return window.data();
        },
        frame.get());
    frame->settitlewindow(title);
    title->Form_Load();
    frame->show();
}

void GameWindowTest::TearDown()
{
    // The preparation reads the temporary folder: it ends before the folder goes.
    waitforready();
    // delete on the null pointer of an already destroyed window does nothing.
    delete window.data();
    frame.reset();
    // The services are cleared only after the window and frame are gone, the reverse of the order
    // SetUp installed them in.
    setappmediaplayers(nullptr);
    setapprandom(nullptr);
    setappclock(nullptr);
    QDir::setCurrent(previousdir);
}

frmbase& GameWindowTest::open(const QString& folder)
{
    openunready(folder);
    waitforready();
    return *window;
}

frmbase& GameWindowTest::openunready(const QString& folder)
{
    const mode* row = findmode(folder);
    const InputMethod input = inputmethodof(readromakana().nyuuryoku);
    // A known mode plays its own choice. Any other folder gets a number derived from its name, an
    // empty caption and "8k".
    title->playmode(row ? playchoice(*row, input)
                        : ModeChoice{folder, makefoldernumber(folder), QString(), input, QStringLiteral("8k")});
    return *window;
}

void GameWindowTest::waitforready()
{
    // A missing window counts as ready, so a failed open ends the wait at once instead of after 10
    // s.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window || window->isready(); }, 10000));
}

void GameWindowTest::usecustomwords(const QString& words, const QString& clearcount, qint64 music)
{
    usecustomwordbytes(encodecp932(words), clearcount, music);
}

void GameWindowTest::usecustomwordbytes(const QByteArray& bytes, const QString& clearcount, qint64 music)
{
    QFile file(QStringLiteral("words.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    JisakuSettings jisaku;
    jisaku.jisakuword = QStringLiteral("words.txt");
    jisaku.jisakurandom = 0;
    jisaku.jisakumojisuu = value(clearcount);
    jisaku.jisakumusicsaisei = music;
    jisaku.jisakumusic = QStringLiteral("tune.mp3");
    ASSERT_TRUE(writejisakusetting(jisaku));
}

void GameWindowTest::type(QChar character) { typecharacter(window.data(), character); }

void GameWindowTest::press(Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(window.data(), &event);
}

void GameWindowTest::startgame()
{
    // Calling the timer's handler directly runs the countdown without real waiting, until the
    // handler stops the timer.
    press(Qt::Key_Return);
    while (window->timestart.isActive()) window->timestart_Timer();
}

void GameWindowTest::typewholegame(int limit)
{
    ASSERT_TRUE(window && window->typinggame()) << "no game to type";
    for (int i = 0; i < limit && window->typinggame()->inplay(); ++i) {
        // Keys land 150 ms apart on the manual clock. `limit` bounds the loop if the game never
        // ends.
        clock.advance(150);
        type(QChar(window->typinggame()->nextkey()));
    }
    waitforsave();
}

// The records are written off the window's thread; the result follows.
void GameWindowTest::waitforsave()
{
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->saving(); }, 10000));
}

}  // namespace n7v
