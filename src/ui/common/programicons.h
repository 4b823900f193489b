#pragma once
// The program's own icons, drawn at start-up: the normal icon (a key cap with a 7
// on a deep blue square) and the small-window icon (a strip window of the same
// colours), each at the sizes window managers ask for.
#include <QIcon>
#include <QImage>
#include <QList>

namespace n7v {

QIcon programicon();
// The normal icon's pictures, one per size, and the icon made of them: any thread
// can paint the pictures, so the title window has them painted while it builds
// its controls; the icon itself is made in the GUI thread.
QList<QImage> programiconimages();
QIcon iconfromimages(const QList<QImage>& images);
QIcon miniicon();

}  // namespace n7v
