#pragma once
// The on-screen JIS keyboard of the game window (the finger-chart editor builds its own
// from the same keys): 85 key labels indexed by key-label code (the virtual-key code of
// a typing key, 0 for ろ, 17 for the right Shift, 95 for the space bar, 1..26 for the
// other keys) and the stepped hand-boundary line.
#include "ui/common/filllabel.h"

#include <QLine>
#include <QMap>
#include <array>

namespace n7v {

// One key of the JIS keyboard as the game window's guide places it, in twips.
struct GuideKey {
    int code;  // key-label code
    QString caption;
    int left;
    int top;
    int width = 375;
    int height = 375;
};

// A bordered key label in the guide's font and caption size, moved by topShift twips;
// the finger-chart editor builds its keyboard from the same table.
FillLabel* makekeylabel(QWidget* window, const GuideKey& key, int topShift = 0);

class KeyboardGuide {
public:
    explicit KeyboardGuide(QWidget* window);

    // Places both ends of the vertical boundary line of keyboard row k (1..5) at x twips.
    void setboundaryx(int row, int xTwips);
    // Shows and colours the keys (finger colour by key-label code) and the boundary.
    void show(const std::array<qint64, 301>& keyColours);
    // Colours the typing keys alone, shown or not.
    void colourkeys(const std::array<qint64, 301>& keyColours);
    // Takes the fill off every typing key.
    void clear();
    void setfilled(int code, bool filled);
    bool isfilled(int code) const;
    bool isshown() const { return shown_; }
    FillLabel* key(int code) const { return keys_.value(code); }
    // The boundary lines in twips, in drawing order; empty while the guide is hidden.
    QList<QLine> boundarylines() const;

    static const QList<int>& typingkeycodes();
    // The 85 keys: the typing keys, then the other keys (1 to 26, without 16 and 17).
    static const QList<GuideKey>& keytable();

private:
    void addkey(const GuideKey& key);

    QWidget* window_;
    QMap<int, FillLabel*> keys_;
    std::array<QLine, 10> lines_;  // elements 1..9
    bool shown_ = false;
};

}  // namespace n7v
