#pragma once
// The ending: its credits text and the scroll that moves it up one step a second.
//
//   CreditsScroll scroll;            // top at 2640 twips, tick 0
//   scroll.tick();                   // each second: 100 twips up, until tick 255
//   scroll.catchup(elapsedMs);       // the steps of every whole second since the start
//   if (scroll.finished()) ...       // the closing label replaces the credits
#include <QString>

namespace n7v {

// The credits, lines separated by "\n".
QString endingcredits();
// The closing label shown once the credits have passed.
QString endingclosing();

struct CreditsScroll {
    static constexpr int startTop = 2640;  // twips
    static constexpr int step = 100;  // twips a tick
    static constexpr int lastTick = 255;
    static constexpr int tickMs = 1000;

    int top = startTop;
    int ticks = 0;

    bool finished() const { return ticks >= lastTick; }
    // One step up; does nothing once finished.
    void tick();
    // Takes every step due `elapsedMs` after the start, one a whole second, however
    // late or early the caller comes: the credits keep time with the clock.
    void catchup(qint64 elapsedMs);
    // Milliseconds from `elapsedMs` after the start to the next whole second.
    static int untilnexttick(qint64 elapsedMs);
};

}  // namespace n7v
