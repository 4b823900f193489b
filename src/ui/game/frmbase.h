#pragma once
// The game window: opens on the mode the title window chose, counts down, takes the
// player's keys into the typing engine, draws the question lines, the live figures
// and the keyboard guide, and hands a finished game to the records and the result
// screen. It tells its owner when it has closed (`closed`).
#include "core/common/settings.h"
#include "core/game/finishgame.h"
#include "core/game/gamestate.h"
#include "core/game/modechoice.h"
#include "core/romaji/typinggame.h"
#include "platform/keytranslator.h"
#include "platform/mediaplayer.h"
#include "ui/common/keyboardguide.h"
#include "ui/common/recordsaving.h"
#include "ui/game/questionlines.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace n7v {

class PlaySurface;
class WindowContext;
struct PreparedMode;

class frmbase : public QWidget {
    Q_OBJECT
public:
    // Opens on the chosen mode, over the title window `title` (none in some tests).
    frmbase(WindowContext& context, const ModeChoice& chosen, QWidget* title = nullptr);
    ~frmbase() override;

    // Readies the next opening while `owner` (the title window) sits idle: the first time
    // in a run, builds the window's controls unseen and draws them into an image, so that
    // the font engines of every type and size they use are loaded, the keyboard guide's
    // captions fitted and their glyphs drawn; then builds the controls of the next game
    // window, kept unseen until it opens (make) or `owner` goes.
    static void warmup(WindowContext& context, QObject& owner);
    // Opens a game window on the chosen mode: the one warmup built, when there is one.
    static frmbase* make(WindowContext& context, const ModeChoice& chosen, QWidget* title);

    const ModeChoice& modechoice() const { return chosen_; }
    // The mode's records and word lists are in: Start can be pressed, or the message
    // says why the mode cannot be played. Until then Start is disabled and keys do nothing.
    bool isready() const { return ready_; }
    // Small-window mode: the window is the strip of four figures.
    bool issmallwindow() const { return mini_.miniari == 1; }

    // Events of the window.
    void cmdstart_Click();
    void cmdbreak_Click();
    void cmdreturn_Click();
    void timestart_Timer();
    void Form_KeyDown(int keycode, int shift);

    // The game's state, for the windows it hands over to and for tests.
    const GameState& gamestate() const { return state_; }
    const TypingGame* typinggame() const { return game_.get(); }
    QWidget* resultwindow() const { return resultwindow_; }
    // True while the records of the game just finished are being written (the
    // renumbering of the per-rank copies included).
    bool saving() const { return saving_ != nullptr; }

    // Client area of the play screen, and of the small window, in twips.
    static constexpr int widthTwips = 9915;
    static constexpr int heightTwips = 7695;
    static constexpr int smallWidthTwips = 10005;
    static constexpr int smallHeightTwips = 1250;

    // Controls, by the names the rest of the program uses.
    QPushButton* cmdstart;
    QPushButton* cmdbreak;
    QPushButton* cmdreturn;
    QLabel* Label1;
    QLabel* lbltimestart;
    QLabel* lblclearmojisuu;
    QLabel* Label6;
    QLabel* lblhits;
    QLabel* Label;
    QLabel* lblmiss;
    QLabel* Label19;
    QLabel* lblhitmiss;
    QLabel* lblseigoritu;
    QLabel* Label2;
    QLabel* lblhiraganahit;
    QLabel* Label20;
    QLabel* lbltime;
    QLabel* lbltimecaption;
    QLabel* lblsokudo;
    QLabel* lblsokudohiragana;
    QLabel* Label24;
    QLabel* Label25;
    QLabel* Label26;
    QLabel* lblhitkanbyou;
    QLabel* lblhitkanbyoucaption;
    QLabel* lblnexttype;
    QLabel* lblnexttype2;
    QLabel* lblnexttypen;
    QLabel* lblnexttypecaption;
    QLabel* lblkeikenkaisuu;
    QLabel* Label15;
    QLabel* lblesckaisuu;
    QLabel* Label3;
    QLabel* lblkeikensec;
    QLabel* Label14;
    QLabel* lblkeikenros;
    QLabel* Label16;
    QLabel* lblkeikenhit;
    QLabel* Label9;
    QLabel* lblmessage;
    QLabel* imghaikei;
    QPlainTextEdit* txtfusei;
    QTimer timestart;
    std::unique_ptr<MediaPlayer> mediajisakumusic;

    QuestionLines& questionlines() { return *lines_; }
    KeyboardGuide& keyguide() { return *guide_; }
    PlaySurface& playsurface() { return *surface_; }

    // Lays the three lines out at their offsets (twips below the top of the lines'
    // area, 1080, or below the window's top in small-window mode).
    void placequestionlines(
        const std::array<int, 3>& scrollOffsets, const std::array<int, 3>& fixedOffsets, bool smallWindow);
    // Small-window mode: the four figures in the top row, the rest out of view.
    void applysmallwindow(const QString& caption);
    void setbackcolour(const QColor& colour);

signals:
    // The window has closed (by its return button, or with the frame).
    void closed();
    // The mode is prepared (isready).
    void ready();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Unseen { };
    // The controls alone, on no mode: what warmup builds.
    frmbase(WindowContext& context, Unseen);
    // Opens the window built unseen on the chosen mode.
    void open(const ModeChoice& chosen, QWidget* title);
    // Builds the controls with the keyboard guide shown and draws them into an image.
    static void drawunseen(WindowContext& context);
    // Gives the unseen window the colours opening gives it and polishes its controls.
    void dressunseen();

    void Form_Load();
    void readsettings();
    void layoutlines();
    void preparemode();
    void showprepared(PreparedMode& prepared);
    void resetgame();
    void startround();
    void startmusic();
    void endgame();
    void savelanded(bool written, const QString& error);
    void savefinished();
    void releasesaving();
    void showoutcome(const FinishResult& result);
    void showresult();
    void showcaptiononframe();
    void showfusei();
    void showmessage(const QString& message);
    void showtotals();
    // Copies what the engine shows into the controls.
    void showlines();
    void showfixedrows(QuestionLine line, const FixedRows& rows);
    void showfigures();
    void showkeyguide();
    bool viewscroll(QuestionLine line) const { return viewscroll_[static_cast<size_t>(line)]; }
    bool viewkotei(QuestionLine line) const { return viewkotei_[static_cast<size_t>(line)]; }

    void buildcontrols();
    void buildfigures();
    void buildtotals();

    WindowContext& context_;
    QPointer<QWidget> title_;
    ModeChoice chosen_;
    GameState state_;
    std::unique_ptr<TypingGame> game_;
    WindowsitiSettings windowsiti_;
    MiniSettings mini_;
    KeyhairetuSettings keyhairetu_;
    std::array<bool, 3> viewscroll_{};
    std::array<bool, 3> viewkotei_{};
    KeyLayout keylayout_ = KeyLayout::PrintedCharacters;
    qint64 countdown_ = 0;
    QString framecaption_;  // the frame's caption while this window is in front
    bool ready_ = false;
    QPointer<QWidget> resultwindow_;
    std::unique_ptr<RecordSaving> saving_;
    FinishPlan pending_;  // the outcome the save in progress leads to
    std::shared_ptr<SavedGame> saved_;  // what the save in progress works out

    QTimer firstpaint_;  // lets the first paint follow the opening a turn of the event loop later
    std::unique_ptr<QuestionLines> lines_;
    std::unique_ptr<KeyboardGuide> guide_;
    PlaySurface* surface_;
};

}  // namespace n7v
