/*
 * Runs one game of the typing window: startgame turns the segment lengths into running end
 * positions, builds the key line and starts the engine and the three scrolling rows. Keys already
 * passed by the engine at the start are carried into the rows at once. keydown reads one key with
 * a single clock reading, judges it against the engine's expected key, its alternative, or the
 * optional second n, then moves each row by the distance that key covered. romapos is derived from
 * hit counts plus romaoffset_, which the engine's spelling corrections keep in step with the key
 * line. keydown does nothing until startgame has run, and stops judging once the clear count is
 * reached or abort is called.
 */
#include "core/romaji/typinggame.h"

#include "core/common/modetable.h"
#include "core/romaji/keyline.h"
#include "core/romaji/keymaps.h"

namespace n7v {

namespace {

constexpr char16_t shiftkeycharacter = 0x10;  // the character of the Shift key's code

KeypadRules keypadrulesof(const mode* row)
{
    // With no mode, neither top-row-only nor ten-key-only digits apply.
    const DigitKeys digits = row ? row->digits : DigitKeys::either;
    return {digits == DigitKeys::toprow, digits == DigitKeys::tenkey};
}

}  // namespace

bool pcdemonstrationapplies(bool pcdemo, const mode* row, bool demonstrationentered)
{
    return pcdemo && playscustomwords(row) && demonstrationentered;
}

QList<int> segmentlengthsof(const QString& segmentstream)
{
    QList<int> lengths;
    // Fields are split on spaces with empties skipped. For example, " 2 1" gives [2, 1]; a field
    // toInt cannot read becomes 0.
    for (const QString& field : segmentstream.split(u' ', Qt::SkipEmptyParts)) lengths.append(field.toInt());
    return lengths;
}

// Members initialise in declaration order, so keypad_ is ready before keycodes_ is built from it.
TypingGame::TypingGame(EngineSettings settings, Clock& clock)
    : settings_(settings)
    , keypad_(keypadrulesof(settings_.row))
    , keycodes_(keypad_)
    , clock_(&clock)
    , engine_(settings_.keyviewflags, settings_.nyuuryoku)
{
}

void TypingGame::resetgame()
{
    inplay_ = false;
    englishrows_.clear();
    hiraganarows_.clear();
    kanjirows_.clear();
}

void TypingGame::startgame(const GameText& text, int clearmojisuu)
{
    text_ = text;
    clearmojisuu_ = clearmojisuu;
    segmentends_.clear();
    int end = 0;
    // Running sums: lengths [2, 1, 3] give ends [2, 3, 6], the kana count through each display
    // character.
    for (int length : text_.segmentlengths) segmentends_.append(end += length);
    romaline_ = makekeyline(text_.kanastream, settings_.keyviewflags, settings_.nyuuryoku, clearmojisuu_);
    romaoffset_ = 0;

    // startplay
    engine_.start(text_.kanastream);
    segmentpos_ = kanjishown_ = 0;
    segettime_ = 0;
    spaceasword_ = false;
    englishrows_.start(romaline_);
    hiraganarows_.start(text_.kanastream);
    kanjirows_.start(text_.displaystream);
    if (engine_.kanapos() > 1) {  // the text began with characters that no key types
        KeyOutcome passed;
        hiraganarows_.advanceto(0, engine_.kanapos() - 1);
        // The outcome of this catch-up is not reported to anyone.
        advancesegments(passed);
    }
    keyguide_.clearkeyguide();
    keyguide_.movekeyguide(0, engine_.nextkey(), settings_.nyuuryoku, keypad_.tenkeymode);
    const QTime now = clock_->now().time();
    // Seconds since midnight: 13:05:09 gives 46800 + 300 + 9 = 47109.
    clockstart_ = now.hour() * 3600 + now.minute() * 60 + now.second();
    // At most four presses a kana (a three-key spelling and the optional second
    // n), each counted twice when typed with Shift.
    stats_.reserve(8 * qMin<qsizetype>(clearmojisuu_, text_.kanastream.size()) + 8);
    stats_.start(clock_->milliseconds());
    inplay_ = true;
}

// Kana input reads a key on the kana layout while a kana key is expected.
char16_t TypingGame::typedcharacter(int keycode, bool shift) const
{
    const bool kanalayout = settings_.nyuuryoku == InputMethod::kana && iskanakey(engine_.nextkey());
    return keycodes_(keycode, shift, kanalayout);
}

KeyOutcome TypingGame::keydown(int keycode, int shiftmask)
{
    KeyOutcome outcome;
    if (!inplay_) return outcome;
    // The one clock reading of this key: every figure it changes is timed by it.
    const qint64 now = clock_->milliseconds();
    // Only a mask of exactly 1 counts as shifted; Shift with Ctrl (3) is read unshifted.
    const bool shift = shiftmask == 1;
    char16_t typed = typedcharacter(keycode, shift);
    // A press of Shift alone is ignored and left unjudged.
    if (typed == shiftkeycharacter && shift) return outcome;
    outcome.judged = true;
    // The demonstration types whatever is expected, so every key is a hit.
    if (settings_.pcdemonstration) typed = engine_.nextkey();
    engine_.settypedkey(typed);

    // Taken before any change, so the English row moves over exactly the characters this key
    // passed.
    const int passedbefore = romapos();
    int optionalnoffset = 0;
    // A key that maps to no character is never a hit, even when there is no alternative key (0).
    if (typed != 0 && (typed == engine_.nextkey() || typed == engine_.nextkey2())) {
        if (shift) stats_.addshifthit();
        // Must run before acceptkey, because it reads the step at which the key arrives.
        romaoffset_ += engine_.beforeaccept(typed);
        engine_.acceptkey();
        advanceunit(outcome, now);
        keyguide_.movekeyguide(typed, engine_.nextkey(), settings_.nyuuryoku, keypad_.tenkeymode);
        outcome.guidemoved = true;
    } else if (engine_.takeoptionaln(typed, optionalnoffset)) {
        romaoffset_ += optionalnoffset;
        advanceunit(outcome, now);
        outcome.optionaln = true;
    } else {
        countmiss();
        outcome.miss = true;
    }
    outcome.hit = !outcome.miss;
    if (outcome.hit) romaoffset_ += engine_.chicorrection(typed);
    englishrows_.advanceto(passedbefore, romapos());

    if (cleared()) {
        segettime_ = stats_.elapsedseconds(now);
        inplay_ = false;
        outcome.finished = true;
    }
    return outcome;
}

void TypingGame::advanceunit(KeyOutcome& outcome, qint64 now)
{
    stats_.counthit(now);
    // passed is 0 while the kana is still incomplete; the rows and kana speed then stay as they
    // are.
    const int passedbefore = hiraganahit();
    const int passed = engine_.advanceunit();
    // From the first hit on, an expected '_' is labelled スペース in nexttypetext.
    spaceasword_ = true;
    if (passed == 0) return;
    outcome.kanapassed = passed;
    hiraganarows_.advanceto(passedbefore, hiraganahit());
    stats_.takekanaspeed(hiraganahit(), now);
    advancesegments(outcome);
}

// Keeps `segmentpos` on the display character that holds the next kana; the
// display line moves when the last kana typed ends a display character.
void TypingGame::advancesegments(KeyOutcome& outcome)
{
    const int kanapos = engine_.kanapos();
    const int segments = segmentends_.size();
    while (segmentpos_ < segments && segmentends_[segmentpos_] + 1 < kanapos) ++segmentpos_;
    if (segmentpos_ < segments && segmentends_[segmentpos_] + 1 == kanapos) {
        ++segmentpos_;
        kanjirows_.advanceto(kanjishown_, segmentpos_);
        kanjishown_ = segmentpos_;
        outcome.displayadvanced = true;
    }
}

void TypingGame::countmiss()
{
    stats_.countmiss();
    // Each row marks its next cell at the current positions; no position moves on a miss.
    englishrows_.fillnext(romapos());
    hiraganarows_.fillnext(hiraganahit());
    kanjirows_.fillnext(segmentpos_);
}

QString TypingGame::nexttypetext() const
{
    if (spaceasword_ && engine_.nextkey() == u'_') return QStringLiteral("スペース");
    return textof(engine_.nextkey());
}

QStringList TypingGame::dakenkeylines() const
{
    // Clamped at 0 because QString::left with a negative count returns the whole string.
    return {romaline_.left(qMax(0, romapos())), engine_.kanacopy().left(hiraganahit()),
        text_.displaystream.left(segmentpos_)};
}

}  // namespace n7v
