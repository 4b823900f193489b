// The game window the title builds while it sits idle opens exactly as one built on
// the click: the same picture, whatever the settings it opens with.
#include "gamewindowfixture.h"

#include "core/common/settings.h"

#include <QApplication>
#include <QImage>

namespace n7v {
namespace {

struct AheadRow {
    const char* name;
    qint64 keyguide;  // keyhairetu.ini: the keyboard guide shown
    qint64 miniari;  // mini.ini: small-window mode
};

class BuiltAhead : public GameWindowTest, public ::testing::WithParamInterface<AheadRow> {
protected:
    // The game window built ahead and not yet opened.
    static frmbase* unopened()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<frmbase*>(widget); window && !window->isVisible()) return window;
        return nullptr;
    }

    QImage picture(const QString& folder) { return open(folder).grab().toImage(); }
    void closewindow()
    {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(BuiltAhead, OpensAsTheWindowBuiltOnTheClick)
{
    KeyhairetuSettings keys;
    keys.keyguide = GetParam().keyguide;
    ASSERT_TRUE(writekeyhairetu(keys));
    MiniSettings mini;
    mini.miniari = GetParam().miniari;
    ASSERT_TRUE(writemini(mini));

    ASSERT_EQ(unopened(), nullptr);
    const QImage onclick = picture(QStringLiteral("data/tango/"));
    closewindow();
    frmbase::warmup(context, *title);
    frmbase* ahead = unopened();
    ASSERT_NE(ahead, nullptr);
    const QImage opened = picture(QStringLiteral("data/tango/"));
    EXPECT_EQ(window.data(), ahead);
    EXPECT_EQ(opened, onclick);
}

INSTANTIATE_TEST_SUITE_P(Settings, BuiltAhead,
    ::testing::Values(AheadRow{"GuideShown", 1, 0}, AheadRow{"GuideHidden", 0, 0}, AheadRow{"SmallWindow", 1, 1}),
    [](const ::testing::TestParamInfo<AheadRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace n7v
