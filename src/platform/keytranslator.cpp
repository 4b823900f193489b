#include "platform/keytranslator.h"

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

int modifierMask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= shiftBit;
    if (modifiers & Qt::ControlModifier) mask |= ctrlBit;
    if (modifiers & Qt::AltModifier) mask |= altBit;
    return mask;
}

// A modifier key reports its own modifier as held, as the game expects of Shift alone.
int withOwnModifier(int code, int mask)
{
    if (code == vkShift) return mask | shiftBit;
    if (code == vkControl) return mask | ctrlBit;
    if (code == vkMenu) return mask | altBit;
    return mask;
}

// X11 and Wayland key codes (Linux input codes + 8) of a JIS keyboard.
const QHash<quint32, int>& jisCodeByScanCode()
{
    static const QHash<quint32, int> table = [] {
        QHash<quint32, int> t;
        const int digitRow[] = {49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 189, 222};
        for (int i = 0; i < 12; ++i) t.insert(10 + i, digitRow[i]);
        const int topRow[] = {81, 87, 69, 82, 84, 89, 85, 73, 79, 80, 192, 219};
        for (int i = 0; i < 12; ++i) t.insert(24 + i, topRow[i]);
        const int homeRow[] = {65, 83, 68, 70, 71, 72, 74, 75, 76, 187, 186};
        for (int i = 0; i < 11; ++i) t.insert(38 + i, homeRow[i]);
        const int bottomRow[] = {90, 88, 67, 86, 66, 78, 77, 188, 190, 191};
        for (int i = 0; i < 10; ++i) t.insert(52 + i, bottomRow[i]);
        for (int i = 0; i < 10; ++i) t.insert(67 + i, 112 + i);  // F1..F10
        t.insert(95, 122);  // F11
        t.insert(96, 123);  // F12
        const std::pair<quint32, int> others[] = {
            {9, 27}, {22, 8}, {23, 9}, {36, 13}, {37, 17}, {49, 243},  // Esc .. 半角/全角
            {50, 16}, {51, 221}, {62, 16}, {64, 18}, {65, 32}, {66, 20},  // ] is next to Enter
            {77, 144}, {78, 145}, {97, 226}, {100, 28}, {101, 242}, {102, 29},  // ろ, 変換, かな, 無変換
            {105, 17}, {108, 18}, {110, 36}, {111, 38}, {112, 33}, {113, 37}, {114, 39}, {115, 35}, {116, 40},
            {117, 34}, {118, 45}, {119, 46}, {132, 220},  // yen
        };
        for (const auto& [scan, code] : others) t.insert(scan, code);
        return t;
    }();
    return table;
}

// Codes by Qt key, for events that carry no scan code (synthetic events, other platforms).
// Shifted symbols name the JIS key that types them.
const QHash<int, int>& jisCodeByQtKey()
{
    static const QHash<int, int> table = [] {
        QHash<int, int> t;
        for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) t.insert(k, k);
        for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) t.insert(k, k);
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
            {Qt::Key_Minus, 189},
            {Qt::Key_Equal, 189},
            {Qt::Key_AsciiCircum, 222},
            {Qt::Key_AsciiTilde, 222},
            {Qt::Key_yen, 220},
            {Qt::Key_Backslash, 220},
            {Qt::Key_Bar, 220},
            {Qt::Key_At, 192},
            {Qt::Key_QuoteLeft, 192},
            {Qt::Key_BracketLeft, 219},
            {Qt::Key_BraceLeft, 219},
            {Qt::Key_Semicolon, 187},
            {Qt::Key_Plus, 187},
            {Qt::Key_Colon, 186},
            {Qt::Key_Asterisk, 186},
            {Qt::Key_BracketRight, 221},
            {Qt::Key_BraceRight, 221},
            {Qt::Key_Comma, 188},
            {Qt::Key_Less, 188},
            {Qt::Key_Period, 190},
            {Qt::Key_Greater, 190},
            {Qt::Key_Slash, 191},
            {Qt::Key_Question, 191},
            {Qt::Key_Underscore, 226},
            {Qt::Key_Exclam, 49},
            {Qt::Key_QuoteDbl, 50},
            {Qt::Key_NumberSign, 51},
            {Qt::Key_Dollar, 52},
            {Qt::Key_Percent, 53},
            {Qt::Key_Ampersand, 54},
            {Qt::Key_Apostrophe, 55},
            {Qt::Key_ParenLeft, 56},
            {Qt::Key_ParenRight, 57},
        };
        for (const auto& [key, code] : others) t.insert(key, code);
        return t;
    }();
    return table;
}

// Keypad keys follow Num Lock, so the key Qt reports (digit or arrow) decides.
int keypadCode(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return jisCodeByQtKey().value(qtKey, 0);
    }
}

bool platformHasXkbScanCodes()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland"));
}

int physicalCode(const QKeyEvent& event)
{
    if (event.nativeScanCode() != 0 && platformHasXkbScanCodes()) {
        const int code = jisCodeForScanCode(event.nativeScanCode());
        if (code != 0) return code;
    }
    return jisCodeByQtKey().value(event.key(), 0);
}

// The printed character of a key, when it is one the JIS keyboard can type.
JisKey printedKey(const QKeyEvent& event, int mask)
{
    const QString text = event.text();
    if (text.size() != 1 || mask & ctrlBit) return {};
    const QChar ch = text.front();
    if (ch.unicode() <= 0x20 || ch.unicode() >= 0x7f) return {};
    const JisKey key = jisKeyForCharacter(ch);
    if (key.code == 0) return {};
    // A letter keeps the Shift actually held (Caps Lock does not make it a Shift key).
    if (ch.isLetter()) return {key.code, mask};
    return {key.code, (mask & ~shiftBit) | key.mask};
}

}  // namespace

JisKey jisKeyForCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9') return {c, 0};
    if (c >= u'a' && c <= u'z') return {c - u'a' + 65, 0};
    if (c >= u'A' && c <= u'Z') return {c, shiftBit};
    if (c == u' ') return {32, 0};
    static const QHash<char16_t, JisKey> symbols = {
        {u'!', {49, 1}},
        {u'"', {50, 1}},
        {u'#', {51, 1}},
        {u'$', {52, 1}},
        {u'%', {53, 1}},
        {u'&', {54, 1}},
        {u'\'', {55, 1}},
        {u'(', {56, 1}},
        {u')', {57, 1}},
        {u':', {186, 0}},
        {u'*', {186, 1}},
        {u';', {187, 0}},
        {u'+', {187, 1}},
        {u',', {188, 0}},
        {u'<', {188, 1}},
        {u'-', {189, 0}},
        {u'=', {189, 1}},
        {u'.', {190, 0}},
        {u'>', {190, 1}},
        {u'/', {191, 0}},
        {u'?', {191, 1}},
        {u'@', {192, 0}},
        {u'`', {192, 1}},
        {u'[', {219, 0}},
        {u'{', {219, 1}},
        {u'\\', {220, 0}},
        {u'|', {220, 1}},
        {u']', {221, 0}},
        {u'}', {221, 1}},
        {u'^', {222, 0}},
        {u'~', {222, 1}},
    };
    return symbols.value(c, JisKey{});
}

int jisCodeForScanCode(quint32 scanCode) { return jisCodeByScanCode().value(scanCode, 0); }

JisKey translateKey(const QKeyEvent& event, KeyLayout layout)
{
    const int mask = modifierMask(event.modifiers());
    if (event.modifiers() & Qt::KeypadModifier) return {keypadCode(event.key()), mask};
    if (layout == KeyLayout::PrintedCharacters) {
        const JisKey printed = printedKey(event, mask);
        if (printed.code != 0) return printed;
    }
    const int code = physicalCode(event);
    return {code, withOwnModifier(code, mask)};
}

}  // namespace n7v
