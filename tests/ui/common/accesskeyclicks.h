#pragma once
// A button pressed by its access key shows its press for a moment and clicks
// after it. A test that checks that a key clicked nothing waits for every
// pressed button to come up first, so a click that did start is seen:
//
//   QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
//   EXPECT_TRUE(accesskeyclicksdone());
//   EXPECT_EQ(openWindows(), 1);
#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <algorithm>

namespace n7v {

// False when a button is still held down after a second.
inline bool accesskeyclicksdone()
{
    return QTest::qWaitFor(
        [] {
            const QWidgetList widgets = QApplication::allWidgets();
            return std::none_of(widgets.begin(), widgets.end(), [](QWidget* w) {
                const auto* button = qobject_cast<QAbstractButton*>(w);
                return button && button->isDown();
            });
        },
        1000);
}

}  // namespace n7v
