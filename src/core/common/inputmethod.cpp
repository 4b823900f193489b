/*
 * Converts between InputMethod and its romakana.ini text. Parsing is an exact, case-sensitive
 * match, and inputmethodof falls back to romaji.
 */
#include "core/common/inputmethod.h"

namespace n7v {

std::optional<InputMethod> parseinputmethod(const QString& nyuuryoku)
{
    if (nyuuryoku == inputmethodtext(InputMethod::roma)) return InputMethod::roma;
    if (nyuuryoku == inputmethodtext(InputMethod::kana)) return InputMethod::kana;
    return std::nullopt;
}

InputMethod inputmethodof(const QString& nyuuryoku) { return parseinputmethod(nyuuryoku).value_or(InputMethod::roma); }

QString inputmethodtext(InputMethod nyuuryoku)
{
    // Every value except kana gives "roma", matching the fallback of inputmethodof.
    return nyuuryoku == InputMethod::kana ? QStringLiteral("kana") : QStringLiteral("roma");
}

}  // namespace n7v
