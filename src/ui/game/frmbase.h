#pragma once
// The game window: opens on the mode the title window chose, counts down, takes the
// player's keys into the typing engine, draws the question lines, the live figures
// and the keyboard guide, and hands a finished game to the records.
#include "game/keyboardguide.h"
#include "game/questionlines.h"
#include "platform/mediaplayer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace n7v {

class PlaySurface;

class frmbase : public QWidget {
    Q_OBJECT
public:
    explicit frmbase(QWidget* parent = nullptr);
    ~frmbase() override;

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
    QLabel* lblfolder;
    QLabel* imghaikei;
    QPlainTextEdit* txtfusei;
    QTimer timestart;
    QTimer timeanime;
    std::unique_ptr<MediaPlayer> mediajisakumusic;

    QuestionLines& questionlines() { return *lines_; }
    KeyboardGuide& keyguide() { return *guide_; }
    PlaySurface& playsurface() { return *surface_; }

    // Lays the three lines out at their offsets (twips below the top of the lines'
    // area, 1080, or below the window's top in small-window mode).
    void placequestionlines(const std::array<int, 3>& scrollOffsets, const std::array<int, 3>& fixedOffsets,
                            bool smallWindow);
    // Small-window mode: the four figures in the top row, the rest out of view.
    void applysmallwindow(const QString& caption);
    void setbackcolour(const QColor& colour);

private:
    void buildcontrols();
    void buildfigures();
    void buildtotals();

    std::unique_ptr<QuestionLines> lines_;
    std::unique_ptr<KeyboardGuide> guide_;
    PlaySurface* surface_;
};

}  // namespace n7v
