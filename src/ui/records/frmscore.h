#pragma once
// The result screen shown after every saved game: the game's figures, the mode's
// totals, the first ten ranks with the new game's row marked, the keystroke-speed
// graphs with their tooltip, and on request the keys, kana and text typed.
// It reads the files the end of the game has just written and writes nothing.
// Its design is taller than the frame's client area: inside the frame it stops at
// the frame's edge and scroll bars reach the rest.
//
// The game window hands over itself (position, icon, the window Esc returns to) and
// the mode it plays, by value:
//
//   frmscore::showresult(context, *this, chosen);   // at the end of a game
//
// A test passes any widget and mode it likes.
#include "core/game/modechoice.h"
#include "core/records/resultscreentext.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace n7v {

class SpeedGraphView;
class WindowContext;

class frmscore : public QWidget {
    Q_OBJECT
public:
    explicit frmscore(WindowContext& context, QWidget* parent = nullptr);

    // The program's one result screen, kept in the context: loads and shows it, or only
    // brings it to the front while it is still open (its contents then stay those of
    // the earlier game).
    static frmscore& showresult(WindowContext& context, QWidget& gamewindow, const ModeChoice& chosen);
    // Loads when hidden, then shows and raises this screen.
    void Show(QWidget& gamewindow, const ModeChoice& chosen);

    static constexpr int widthTwips = 9915;
    static constexpr int heightTwips = 9600;

    // Event procedures.
    void Form_Load();
    void lblbyoutikuseki6_Click();
    void lbldakenkey_Click();
    void lblookiku_Click();
    void lbltiisaku_Click();
    void cmdreturn_Click();
    void lblreturn_Click();

    // Controls, by the names of the layout.
    QLabel* lblkeikensec;
    QLabel* lblkeikenros;
    QLabel* lblkeikenhit;
    QLabel* lblesckaisuu;
    QLabel* rank;
    QLabel* lblsegettime;
    QLabel* lblfunkanhith;
    QLabel* level;
    QLabel* miss;
    QLabel* lblhiraganahit;
    QLabel* hit;
    QLabel* seigoritu;
    QLabel* lblookiku;
    QLabel* lbltiisaku;
    QLabel* lbldakenkey;
    QLabel* lblreturn;
    QLabel* lblfusei;  // names the damaged files over the graph
    QLabel* imghaikei;
    QWidget* Shapeview;
    SpeedGraphView* framegraph;
    QPlainTextEdit* txtdakenkey;
    QPushButton* Command1;
    QPushButton* cmdreturn;
    QScrollArea* scrollarea;  // holds all the controls above; scrolls when the window is smaller
    std::array<QLabel*, resultRankRows> lblfunkanmojirank{};
    std::array<QLabel*, resultRankRows> lblsegettimerank{};
    std::array<QLabel*, resultRankRows> lbllevelrank{};
    std::array<QLabel*, resultRankRows> lblhitkanbyouhrank{};
    std::array<QLabel*, resultRankRows> lblhitkanbyoutoprank{};
    std::array<QLabel*, resultRankRows> lblhitkanbyoubottomrank{};
    std::array<QLabel*, resultRankRows> lblscorerank{};
    std::array<QLabel*, resultRankRows> lblmissrank{};
    std::array<QLabel*, resultRankRows> lblseigoriturank{};
    std::array<QLabel*, resultRankRows> lblnowrank{};

    // Click counters; they live with the window object, across its showings.
    int byoutikusekicount = 0;
    int dakenkeycount = 0;

signals:
    void closed();  // the player left the screen; its game window is in front again

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildscrollarea();
    void buildgamelabels();
    void buildtable();
    void buildbuttons();
    void restoredesign();
    void applyframesteps();
    void applybackground();
    void applysmallwindow();
    void fittospace();
    void showtexts(const ResultScreenText& text);
    void showrecords(const ResultRecords& records);

    WindowContext& context_;
    QWidget* content_;  // the design-size surface the controls lie on
    QSize windowsize_;  // the size the window asks for before it meets the frame's edges
    QPointer<QWidget> gamewindow_;
    ModeChoice chosen_;
    std::array<QString, 3> dakenkeylines_;
    QWidget* tablelines_;  // the ruled lines, above the background picture
};

}  // namespace n7v
