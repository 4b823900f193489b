// The game window the title builds while it sits idle opens exactly as one built on
// the click: the same picture, whatever the settings it opens with.
#include "gamewindowfixture.h"

#include "core/common/settings.h"

#include <QApplication>
#include <QImage>

#include <functional>

namespace n7v {
namespace {

struct AheadRow {
    const char* name;
    qint64 keyguide;  // keyhairetu.ini: the keyboard guide shown
    qint64 miniari;  // mini.ini: small-window mode
};

class AheadTest : public GameWindowTest {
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

class BuiltAhead : public AheadTest, public ::testing::WithParamInterface<AheadRow> { };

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

// A colour setting changed after the window was built ahead: it opens in the new
// colours, as the window built on the click does.
struct ChangeRow {
    const char* name;
    std::function<bool()> change;
};

class ChangedAfterBuilt : public AheadTest, public ::testing::WithParamInterface<ChangeRow> {
protected:
    // The window with every typing key filled, as keys are while they wait to be typed.
    QImage filledpicture()
    {
        frmbase& opened = open(QStringLiteral("data/tango/"));
        for (int code : KeyboardGuide::typingkeycodes()) opened.keyguide().setfilled(code, true);
        return opened.grab().toImage();
    }
};

TEST_P(ChangedAfterBuilt, OpensInTheNewColours)
{
    const QImage unchanged = filledpicture();
    closewindow();
    frmbase::warmup(context, *title);
    frmbase* ahead = unopened();
    ASSERT_NE(ahead, nullptr);
    ASSERT_TRUE(GetParam().change());

    const QImage opened = filledpicture();
    EXPECT_EQ(window.data(), ahead);
    closewindow();
    const QImage onclick = filledpicture();
    EXPECT_NE(opened, unchanged);
    EXPECT_EQ(opened, onclick);
}

INSTANTIATE_TEST_SUITE_P(Settings, ChangedAfterBuilt,
    ::testing::Values(ChangeRow{"BackColour",
                          [] {
                              HaikeiSettings haikei;
                              haikei.backcolor = 0x00C0FF;
                              return writehaikei(haikei);
                          }},
        ChangeRow{"KeyColours",
            [] {
                KeyhairetuSettings keys;
                keys.keycolor.fill(0x0000FF);
                return writekeyhairetu(keys);
            }}),
    [](const ::testing::TestParamInfo<ChangeRow>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Settings, BuiltAhead,
    ::testing::Values(AheadRow{"GuideShown", 1, 0}, AheadRow{"GuideHidden", 0, 0}, AheadRow{"SmallWindow", 1, 1}),
    [](const ::testing::TestParamInfo<AheadRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace n7v
