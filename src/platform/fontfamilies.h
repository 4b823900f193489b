#pragma once
// Whether a font family is installed. Asked of fontconfig itself, which answers
// from its cache at once, where Qt's font database would first read the
// description of every installed face.
//
//   if (fontfamilyinstalled(u"IPAGothic"_s)) ...
#include <QString>

namespace n7v {

bool fontfamilyinstalled(const QString& family);

}  // namespace n7v
