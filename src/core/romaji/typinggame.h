#pragma once
// The typing engine of the game window, without windows.
//
// A TypingGame judges the keys of one game after another for one opening of
// the game window. It owns the engine's key state, the progress of the game
// in its three question lines and the hit statistics; the game core owns the
// word list, the records and the end of a game.
//
// Inputs
//   EngineSettings   the spelling preferences `keyviewflags` (40 values of
//                    keyview.ini, KeyViewFlags::fromvalues), the input method
//                    `nyuuryoku` (inputmethodof("roma"/"kana")), the mode
//                    `row` (the mode's digit keys change the
//                    keypad) and `pcdemonstration` (pcdemonstrationapplies).
//   GameText         the game's `kanastream`, `displaystream` and the kana
//                    count of each display character (`segmentlengths`,
//                    segmentlengthsof(segmentstream)).
//   Clock            key times come from the injectable clock (appclock()).
//
// Life of a game
//   resetgame()                 before a countdown: no game in play, the
//                               fixed rows blank and unfilled.
//   startgame(text, clear)      the end of the countdown: builds the key line
//                               `romaline` (keyline.h) and runs `startplay`.
//                               The game is in play from here.
//   keydown(code, mask)         Form_KeyDown: one key press as a virtual-key
//                               code and a modifier mask (1 Shift, 2 Ctrl,
//                               4 Alt). Judged only while a game is in play.
//                               KeyOutcome says what to redraw, whether to
//                               sound the alert (a miss) and whether the
//                               clear count was reached (`finished`: call
//                               finishgame; the game is then over).
//   abort()                     cmdbreak: the game is no longer in play.
//
// Figures (read back at any time)
//   nextkey(), nextkey2()            expected and alternative key (0: none)
//   nexttypetext(), nexttype2text(), nexttypentext()
//                                    the three next-key label texts
//   romaline(), romapos()            the key line and the characters of it
//                                    passed (hits - shifthits + romaoffset)
//   romalinetext(), hiraganalinetext(), kanjilinetext()
//                                    what the three scrolling lines show
//   kanapos(), segmentpos(), hiraganahit(), romaoffset()
//   statistics(): hits(), miss(), shifthits(), seimituhitkanbyou() and
//                 hitkanbyou() (indexes 0 to hits; an interval after the
//                 last hit is not held: read it as 0), starttime(),
//                 hitmisstext(), timetext(), sokudotext(), hitkanbyoutext(),
//                 sokudohiraganatext(), seigoritu()
//   segettime(), clockstart()        game seconds (taken at the last key) and
//                                    the time of day at the start, in seconds
//   cleared()                        kanapos - 1 >= clearmojisuu
//   dakenkeylines()                  the three typed texts of dakenkey.dat
//   englishrows(), hiraganarows(), kanjirows()
//                                    fixed-row models (fixedrows.h)
//   keyguide()                       keyboard-guide fills (keyguidemodel.h)
//   engine()                         the key state (keyengine.h)
#include "core/platform/clock.h"
#include "core/romaji/fixedrows.h"
#include "core/romaji/hitstatistics.h"
#include "core/romaji/keyengine.h"
#include "core/romaji/keyguidemodel.h"
#include "core/romaji/keymaps.h"
#include "core/romaji/keyviewflags.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace n7v {

struct mode;

struct EngineSettings {
    KeyViewFlags keyviewflags = KeyViewFlags::firstspellings();
    InputMethod nyuuryoku = InputMethod::roma;
    const mode* row = nullptr;  // the mode of the mode table (none: any digit key types)
    bool pcdemonstration = false;
};

// The PC demonstration counts every key as the expected one: only in the
// custom-word modes, with the option on and the demonstration's password entered.
bool pcdemonstrationapplies(bool pcdemo, const mode* row, bool demonstrationentered);

struct GameText {
    QString kanastream;
    QString displaystream;
    QList<int> segmentlengths;  // kana of each display character, in order
};

// The kana counts of a `segmentstream` (fields " n", one per display character).
QList<int> segmentlengthsof(const QString& segmentstream);

struct KeyOutcome {
    bool judged = false;  // false: no game in play, or Shift alone
    bool hit = false;  // counted as a hit (the optional second n too)
    bool miss = false;  // counted as a miss: sound the alert
    bool optionaln = false;  // the optional second n of ん
    int kanapassed = 0;  // kana completed: the hiragana line moved
    bool displayadvanced = false;  // a display character was completed
    bool guidemoved = false;  // the keyboard guide moved
    bool finished = false;  // the clear count was reached
};

class TypingGame {
public:
    explicit TypingGame(EngineSettings settings, Clock& clock = appclock());

    void resetgame();
    void startgame(const GameText& text, int clearmojisuu);
    void abort() { inplay_ = false; }
    KeyOutcome keydown(int keycode, int shiftmask);

    bool inplay() const { return inplay_; }
    bool cleared() const { return engine_.kanapos() - 1 >= clearmojisuu_; }

    const KeyEngine& engine() const { return engine_; }
    char16_t nextkey() const { return engine_.nextkey(); }
    char16_t nextkey2() const { return engine_.nextkey2(); }
    QString nexttypetext() const;
    QString nexttype2text() const { return textof(engine_.nextkey2()); }
    QString nexttypentext() const { return engine_.pendingn() ? QStringLiteral("n") : QString(); }

    const QString& romaline() const { return romaline_; }
    int romapos() const { return stats_.hits() - stats_.shifthits() + romaoffset_; }
    int romaoffset() const { return romaoffset_; }
    QString romalinetext() const { return romaline_.mid(romapos(), 19); }
    QString hiraganalinetext() const { return engine_.kanacopy().mid(engine_.kanapos() - 1, 13); }
    QString kanjilinetext() const { return text_.displaystream.mid(kanjishown_, 13); }

    int kanapos() const { return engine_.kanapos(); }
    int segmentpos() const { return segmentpos_; }
    int hiraganahit() const { return engine_.kanapos() - 1; }
    const HitStatistics& statistics() const { return stats_; }
    double segettime() const { return segettime_; }
    int clockstart() const { return clockstart_; }
    QStringList dakenkeylines() const;

    const FixedRows& englishrows() const { return englishrows_; }
    const FixedRows& hiraganarows() const { return hiraganarows_; }
    const FixedRows& kanjirows() const { return kanjirows_; }
    const KeyGuideModel& keyguide() const { return keyguide_; }

private:
    static QString textof(char16_t key) { return key ? QString(QChar(key)) : QString(); }
    char16_t typedcharacter(int keycode, bool shift) const;
    void advanceunit(KeyOutcome& outcome, qint64 now);
    void advancesegments(KeyOutcome& outcome);
    void countmiss();

    EngineSettings settings_;
    KeypadRules keypad_;
    KeyCodeTable keycodes_;
    Clock* clock_;
    KeyEngine engine_;
    HitStatistics stats_;
    GameText text_;
    QList<int> segmentends_;
    QString romaline_;
    int clearmojisuu_ = 0;
    int romaoffset_ = 0;
    int segmentpos_ = 0;
    int kanjishown_ = 0;
    double segettime_ = 0;
    int clockstart_ = 0;
    bool inplay_ = false;
    bool spaceasword_ = false;
    FixedRows englishrows_;
    FixedRows hiraganarows_;
    FixedRows kanjirows_;
    KeyGuideModel keyguide_;
};

}  // namespace n7v
