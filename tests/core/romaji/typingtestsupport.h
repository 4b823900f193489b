#pragma once
// Helpers that drive a whole game key by key with a manual clock.
#include "core/platform/clock.h"
#include "core/romaji/keymaps.h"
#include "core/romaji/typinggame.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace n7v::testing {

struct Stroke {
    int keycode = 0;
    int mask = 0;
};

// The key press that types `key`: the first code, unshifted before shifted,
// whose character through the maps of the input method is `key`.
inline std::optional<Stroke> strokeof(char16_t key, bool kanalayout)
{
    for (int mask : {0, 1})
        for (int code = 0; code < 256; ++code)
            if (typedcharacterof(code, mask, kanalayout, {}) == key && code != 16) return Stroke{code, mask};
    return std::nullopt;
}

// A text shown as itself, one display character per kana.
inline GameText plaintext(const QString& kana)
{
    GameText text{kana, kana, {}};
    for (qsizetype i = 0; i < kana.size(); ++i) text.segmentlengths.append(1);
    return text;
}

class TypingDriver {
public:
    explicit TypingDriver(EngineSettings settings = {})
        : game(std::move(settings), clock)
    {
    }

    void start(const GameText& text, int clearmojisuu)
    {
        game.resetgame();
        game.startgame(text, clearmojisuu);
    }
    void start(const QString& kana) { start(plaintext(kana), int(kana.size())); }

    // Types one key as the player would: the stroke that gives it on the
    // layout the engine reads the key through now.
    KeyOutcome type(char16_t key, qint64 afterms = 100)
    {
        clock.advance(afterms);
        const bool kanalayout = game.engine().nyuuryoku() == InputMethod::kana && iskanakey(game.nextkey());
        const std::optional<Stroke> stroke = strokeof(key, kanalayout);
        return stroke ? game.keydown(stroke->keycode, stroke->mask) : KeyOutcome{};
    }

    ManualClock clock;
    TypingGame game;
};

inline EngineSettings settingswith(const std::vector<Spelling>& preferred, InputMethod input = InputMethod::roma)
{
    EngineSettings settings;
    settings.nyuuryoku = input;
    for (Spelling s : preferred) {
        if (s == Spelling::xn)
            settings.keyviewflags.set(s, true);
        else
            settings.keyviewflags.prefer(s);
    }
    return settings;
}

}  // namespace n7v::testing
