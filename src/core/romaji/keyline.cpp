#include "core/romaji/keyline.h"

#include <algorithm>

namespace n7v {

namespace {

void append(QString& line, char16_t key)
{
    if (key) line += QChar(key);
}

}  // namespace

QString makekeyline(
    const QString& kanastream, const KeyViewFlags& keyviewflags, InputMethod nyuuryoku, int clearmojisuu)
{
    KeyEngine engine(keyviewflags, nyuuryoku);
    engine.start(kanastream);
    // The adjustments also apply to the first unit (a game starting with ん under nn).
    engine.adjustforkeyline();
    // A long game must not run off the end of its line: the romaji line and
    // the typed keys saved at the end are read from it up to the last kana.
    const qsizetype kanatocover = std::min<qsizetype>(clearmojisuu, kanastream.size());
    QString line;
    line.reserve(keylinepresses + 1);
    append(line, engine.nextkey());
    for (int press = 0; press < keylinepresses || engine.kanapos() - 1 < kanatocover; ++press) {
        engine.settypedkey(engine.nextkey());
        engine.acceptkey();
        engine.advanceunit();
        engine.adjustforkeyline();
        append(line, engine.nextkey());
    }
    return line;
}

QString makeromaji(const QString& kanastream, const KeyViewFlags& keyviewflags, int clearmojisuu)
{
    return makekeyline(kanastream, keyviewflags, InputMethod::roma, clearmojisuu);
}

QString makekanakeys(const QString& kanastream, int clearmojisuu)
{
    return makekeyline(kanastream, KeyViewFlags{}, InputMethod::kana, clearmojisuu);
}

}  // namespace n7v
