#include "romaji/keyline.h"

namespace n7v {

namespace {

void append(QString& line, char16_t key)
{
    if (key) line += QChar(key);
}

}  // namespace

QString makekeyline(const QString& kanastream, const KeyViewFlags& keyviewflags, InputMethod nyuuryoku)
{
    KeyEngine engine(keyviewflags, nyuuryoku);
    engine.start(kanastream);
    // The adjustments also apply to the first unit (a game starting with ん under nn).
    engine.adjustforkeyline();
    QString line;
    line.reserve(keylinepresses + 1);
    append(line, engine.nextkey());
    for (int press = 0; press < keylinepresses; ++press) {
        engine.settypedkey(engine.nextkey());
        engine.acceptkey();
        engine.advanceunit();
        engine.adjustforkeyline();
        append(line, engine.nextkey());
    }
    return line;
}

QString makeromaji(const QString& kanastream, const KeyViewFlags& keyviewflags)
{
    return makekeyline(kanastream, keyviewflags, InputMethod::roma);
}

QString makekanakeys(const QString& kanastream) { return makekeyline(kanastream, KeyViewFlags{}, InputMethod::kana); }

}  // namespace n7v
