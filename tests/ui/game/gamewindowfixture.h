#pragma once
// A game window opened the way the title window's mode buttons open it, over the
// frame and title window of the program, in a temporary folder holding a fresh data
// tree, with a hand-driven clock, fixed random numbers and scripted music.
#include "core/common/settings.h"
#include "core/platform/clock.h"
#include "core/platform/random.h"
#include "platform/scriptedplayer.h"
#include "ui/common/windowcontext.h"
#include "ui/game/frmbase.h"
#include "ui/title/frmtitle.h"
#include "ui/title/mdi.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace n7v {

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window through the title on a mode as a mode button does (any folder:
    // an unknown one gets an empty caption), with the input method of romakana.ini.
    // Returns once the window is ready (its mode prepared).
    frmbase& open(const QString& folder);
    // Returns as soon as the window is made: its mode is still being prepared.
    frmbase& openunready(const QString& folder);
    // The window prepares its mode on another thread; this waits for it.
    void waitforready();
    // A custom word file and the custom-word settings that play it.
    void usecustomwords(const QString& words, const QString& clearcount, qint64 music = 0);
    // The same with the file's bytes as they are (any encoding).
    void usecustomwordbytes(const QByteArray& bytes, const QString& clearcount, qint64 music = 0);
    // Sends the key press that types `character` (romaji input).
    void type(QChar character);
    void press(Qt::Key key);
    // Runs the countdown to its end: the game is in play afterwards.
    void startgame();
    // Types the expected key until the game ends (at most `limit` keys).
    void typewholegame(int limit = 5000);
    void waitforsave();

    QTemporaryDir dir;
    QString previousdir;
    ManualClock clock;
    FixedRandom random{{0.25, 0.75, 0.5, 0.1, 0.9}};
    WindowContext context;  // made before the frame, so it outlives every window
    std::unique_ptr<mdi> frame;
    frmtitle* title = nullptr;
    QPointer<frmbase> window;
    QStringList musiclog;
    ScriptedPlayers players{&musiclog};
};

}  // namespace n7v
