#pragma once
// The tip ticker of the title window, without the window: a greeting, then endless
// randomly drawn tips scrolling one character per step through a 50-character view.
#include "core/platform/random.h"

#include <QString>
#include <QStringList>

namespace n7v {

struct TipTicker {
    static constexpr int viewLength = 50;
    static constexpr int listSize = 101;  // only the first `messagecount` are drawn

    QString tickertext;  // the text not yet scrolled away
    QStringList messagelist;  // the tips, then empty entries
    qint16 messagecount = 0;

    // Greeting as the start text and the 44 tips; indexes 44 onwards stay empty.
    void makemessages();
    // One step: tops the text up with a separator and a drawn tip when 50 characters
    // or fewer remain, drops the first character and returns the 50 now in view
    // (a view of `tickertext`, good until it changes: a step allocates nothing).
    QStringView step(RandomSource& random);
};

// "　／　", put before every appended tip.
QString tickerseparator();

}  // namespace n7v
