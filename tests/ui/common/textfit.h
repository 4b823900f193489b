#pragma once
// What a player would find cut or crowded on a window as it stands: a label whose
// text does not fit its box in the label's own font (a word wider than a wrapping
// label included), a text that runs into another, a text the window's edge cuts,
// a button or text box that does not lie wholly inside the part of the window in
// view, a button whose caption does not fit it. Each finding names the control
// and its text; none means every text and control is whole. A text also stays
// clear of the lines that frames draw (boxes, rules) and of an opaque control
// laid partly over it. A text also keeps a
// pixel clear of the lines that frames draw (boxes, rules).
//
//   EXPECT_EQ(crowdedtexts(*window), QStringList());
//
// Texts that scroll through the window (the ending's credits) are cut by its edges
// by design: name them in `scrolling`.
#include <QList>
#include <QStringList>

class QWidget;

namespace n7v {

QStringList crowdedtexts(const QWidget& window, const QList<const QWidget*>& scrolling = {});

}  // namespace n7v
