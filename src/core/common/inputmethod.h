#pragma once
// The input method: romaji or JIS kana input. romakana.ini stores it as the text
// "roma" or "kana"; the program works with the enum and converts at the file only.
//
//   std::optional<InputMethod> m = parseinputmethod(readromakana().nyuuryoku);  // "ROMA": none
//   writeromakana(RomakanaSettings{inputmethodtext(InputMethod::kana)});
#include <QString>

#include <optional>

namespace n7v {

enum class InputMethod { roma, kana };

// "roma" or "kana" exactly; any other text names no input method.
std::optional<InputMethod> parseinputmethod(const QString& nyuuryoku);
// The input method of a text, romaji unless it is "kana".
InputMethod inputmethodof(const QString& nyuuryoku);
QString inputmethodtext(InputMethod nyuuryoku);

}  // namespace n7v
