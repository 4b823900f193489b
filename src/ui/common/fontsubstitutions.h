#pragma once
// The settings and windows name Windows fonts ("ＭＳ ゴシック", "ＭＳ Ｐゴシック",
// "ＭＳ 明朝", ...); this maps each of them once, at start-up, to the IPA fonts
// with Noto CJK as the fallback, so every QFont built from such a name finds a
// Japanese face.
//
//   QApplication app(argc, argv);
//   applyfontsubstitutions();
#include <QFont>
#include <QStringList>

namespace n7v {

void applyfontsubstitutions();
// The faces a Windows font name stands for, first choice first; empty for other names.
QStringList fontsubstitutes(const QString& windowsName);
// A font asking for the first installed face a Windows font name stands for, so
// the font database does not first look for a name no installed face carries (a
// costly miss at start-up). Other names are asked for as they are.
QFont windowsfont(const QString& windowsName, qreal pointSize);

}  // namespace n7v
