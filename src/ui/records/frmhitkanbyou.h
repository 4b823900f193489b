#pragma once
// The keystroke-speed graphs of one ranked game, below the ranking window, which
// it locks while open. It draws the game from the ranking rows and the per-rank
// copies of its intervals and typed texts, steps to the previous or next rank,
// shows the typed texts on request, and covers the graph with a message when the
// intervals fail their check number or a copy cannot be read. Esc or the close box
// closes it.
//
//   auto* graph = new frmhitkanbyou(context, choice, 3, ranking);   // rank 3 of the mode
//   graph->Show();
#include "core/game/modechoice.h"
#include "core/records/rankedgame.h"
#include "core/records/ranking.h"
#include "ui/records/recordwindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace n7v {

class SpeedGraphView;

class frmhitkanbyou : public RecordWindow {
    Q_OBJECT
public:
    frmhitkanbyou(WindowContext& context, const ModeChoice& choice, qint64 rank, QWidget* ranking);

    void Show();

    void Form_Load();
    void drawrankgraph();
    void cmdrankn_Click();
    void cmdrankb_Click();
    void lbldakenkey_Click();

    static constexpr int widthTwips = 9915;
    static constexpr int heightTwips = 2625;  // the typed-text view closed
    static constexpr int openHeightTwips = 4025;  // with the typed-text view

    const ModeChoice choice;
    qint64 r;  // the rank shown
    Ranking ranking;
    RankedGame game;
    bool fuseiflag() const { return !game.drawable(); }
    // The game has been read and drawn (at once, or a moment later from a long ranking).
    bool loaded() const { return loaded_; }

    // The click counter of the typed-text view belongs to the window, not to one
    // showing of it: kept in the context, it carries on across ranks and across
    // closing and reopening.
    int& dakenkeycount;

    QLabel* imghaikei;
    SpeedGraphView* graph;
    QPushButton* cmdrankb;
    QPushButton* cmdrankn;
    QLabel* lbldakenkey;
    QPlainTextEdit* txtdakenkey;
    QLabel* lblfusei;

private:
    void showrankgraph(const RankedGame& read);
    void settypedview(bool open);
    void makebordered();

    bool loaded_ = false;
};

}  // namespace n7v
