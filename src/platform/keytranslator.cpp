#include "platform/keytranslator.h"

#include "core/romaji/jiskeyboard.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>

namespace n7v {
namespace {

constexpr int shiftBit = 1;
constexpr int ctrlBit = 2;
constexpr int altBit = 4;

constexpr int vkShift = 16;
constexpr int vkControl = 17;
constexpr int vkMenu = 18;

int modifiermask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= shiftBit;
    if (modifiers & Qt::ControlModifier) mask |= ctrlBit;
    if (modifiers & Qt::AltModifier) mask |= altBit;
    return mask;
}

// A modifier key reports its own modifier as held, as the game expects of Shift alone.
int withownmodifier(int code, int mask)
{
    if (code == vkShift) return mask | shiftBit;
    if (code == vkControl) return mask | ctrlBit;
    if (code == vkMenu) return mask | altBit;
    return mask;
}

// X11 and Wayland key codes (Linux input codes + 8) of a JIS keyboard.
const QHash<quint32, int>& jiscodebyscancode()
{
    static const QHash<quint32, int> table = [] {
        QHash<quint32, int> t;
        for (const JisKeyTop& key : jiskeyboard()) t.insert(key.scancode, key.code);
        for (int i = 0; i < 10; ++i) t.insert(67 + i, 112 + i);  // F1..F10
        t.insert(95, 122);  // F11
        t.insert(96, 123);  // F12
        const std::pair<quint32, int> others[] = {
            {9, 27},
            {22, 8},
            {23, 9},
            {36, 13},
            {37, 17},
            {49, 243},  // Esc .. 半角/全角
            {50, 16},
            {62, 16},
            {64, 18},
            {65, 32},
            {66, 20},  // .. Shift, Alt, space, Caps Lock
            {77, 144},
            {78, 145},
            {100, 28},
            {101, 242},
            {102, 29},  // .. 変換, かな, 無変換
            {105, 17},
            {108, 18},
            {110, 36},
            {111, 38},
            {112, 33},
            {113, 37},
            {114, 39},
            {115, 35},
            {116, 40},
            {117, 34},
            {118, 45},
            {119, 46},
        };
        for (const auto& [scan, code] : others) t.insert(scan, code);
        return t;
    }();
    return table;
}

// Codes by Qt key, for events that carry no scan code (synthetic events, other platforms).
// A character key is named by the Qt key of either character it prints (a shifted
// symbol names the JIS key that types it); the first key that prints a character wins.
const QHash<int, int>& jiscodebyqtkey()
{
    static const QHash<int, int> table = [] {
        QHash<int, int> t;
        for (const JisKeyTop& key : jiskeyboard())
            for (char16_t printed : {key.plain, key.shifted})
                if (printed && !t.contains(QChar(printed).toUpper().unicode()))
                    t.insert(QChar(printed).toUpper().unicode(), key.code);
        for (int i = 0; i < 12; ++i) t.insert(Qt::Key_F1 + i, 112 + i);
        const std::pair<int, int> others[] = {
            {Qt::Key_Space, 32},
            {Qt::Key_Shift, 16},
            {Qt::Key_Control, 17},
            {Qt::Key_Alt, 18},
            {Qt::Key_Return, 13},
            {Qt::Key_Enter, 13},
            {Qt::Key_Escape, 27},
            {Qt::Key_Backspace, 8},
            {Qt::Key_Tab, 9},
            {Qt::Key_Backtab, 9},
            {Qt::Key_Home, 36},
            {Qt::Key_End, 35},
            {Qt::Key_Left, 37},
            {Qt::Key_Up, 38},
            {Qt::Key_Right, 39},
            {Qt::Key_Down, 40},
            {Qt::Key_PageUp, 33},
            {Qt::Key_PageDown, 34},
            {Qt::Key_Insert, 45},
            {Qt::Key_Delete, 46},
            {Qt::Key_CapsLock, 20},
            {Qt::Key_NumLock, 144},
            {Qt::Key_ScrollLock, 145},
            {Qt::Key_Pause, 19},
            {Qt::Key_Henkan, 28},
            {Qt::Key_Muhenkan, 29},
            {Qt::Key_Zenkaku_Hankaku, 243},
            {Qt::Key_Hiragana_Katakana, 242},
            {Qt::Key_yen, 220},
        };
        for (const auto& [key, code] : others) t.insert(key, code);
        return t;
    }();
    return table;
}

// Keypad keys follow Num Lock, so the key Qt reports (digit or arrow) decides.
int keypadcode(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return jiscodebyqtkey().value(qtKey, 0);
    }
}

bool platformhasxkbscancodes()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland"));
}

int physicalcode(const QKeyEvent& event)
{
    if (event.nativeScanCode() != 0 && platformhasxkbscancodes()) {
        const int code = jiscodeforscancode(event.nativeScanCode());
        if (code != 0) return code;
    }
    return jiscodebyqtkey().value(event.key(), 0);
}

// The printed character of a key, when it is one the JIS keyboard can type.
JisKey printedkey(const QKeyEvent& event, int mask)
{
    const QString text = event.text();
    if (text.size() != 1 || mask & ctrlBit) return {};
    const QChar ch = text.front();
    if (ch.unicode() <= 0x20 || ch.unicode() >= 0x7f) return {};
    const JisKey key = jiskeyforcharacter(ch);
    if (key.code == 0) return {};
    // A letter keeps the Shift actually held (Caps Lock does not make it a Shift key).
    if (ch.isLetter()) return {key.code, mask};
    return {key.code, (mask & ~shiftBit) | key.mask};
}

}  // namespace

// The key that prints the character, without or with Shift (the first such key: the
// yen key before the ろ key). The underscore is left out: this game types it with the
// space bar.
JisKey jiskeyforcharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c == u' ') return {32, 0};
    if (c == u'_' || c == 0) return {};
    for (const JisKeyTop& key : jiskeyboard()) {
        if (key.plain == c) return {key.code, 0};
        if (key.shifted == c) return {key.code, shiftBit};
    }
    return {};
}

int jiscodeforscancode(quint32 scanCode) { return jiscodebyscancode().value(scanCode, 0); }

JisKey translatekey(const QKeyEvent& event, KeyLayout layout)
{
    const int mask = modifiermask(event.modifiers());
    if (event.modifiers() & Qt::KeypadModifier) return {keypadcode(event.key()), mask};
    if (layout == KeyLayout::PrintedCharacters) {
        const JisKey printed = printedkey(event, mask);
        if (printed.code != 0) return printed;
    }
    const int code = physicalcode(event);
    return {code, withownmodifier(code, mask)};
}

}  // namespace n7v
