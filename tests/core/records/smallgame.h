#pragma once
// A game of 24 keystrokes (four per sixth, 350 twips per keystroke) whose
// intervals are exact binary fractions, so the graph figures are worked by hand:
//   sixth 1: 1, .25, .5, .25 = 2 s          sixth 4: .5 x 4 = 2 s
//   sixth 2: .25 x 4 = 1 s                  sixth 5: .25, .25, .5, .5 = 1.5 s
//   sixth 3: .125, .25, .125, .25 = .75 s   sixth 6: .375 x 4 = 1.5 s
// 8.75 s in all; intervals 2..24 lie between .125 and .5; the 20-keystroke means
// m(21..24) are .33125, .3375, .33125, .3375, so top .33125 and bottom .3375.
#include "core/records/speedgraph.h"

namespace n7v::fixtures {

inline SpeedGraphInput smallgame()
{
    SpeedGraphInput in;
    in.intervals = {0, 1, .25, .5, .25, .25, .25, .25, .25, .125, .25, .125, .25, .5, .5, .5, .5, .25, .25, .5, .5,
        .375, .375, .375, .375};
    in.keystrokes = 24;
    in.seconds = 8.75;
    in.fastestMean = .33125;
    in.slowestMean = .3375;
    return in;
}

}  // namespace n7v::fixtures
