// Pictures of the three display settings windows over the title window:
//   N7V_SCREENSHOT_DIR=/tmp/shots xvfb-run -a build/tests/ui_tests --gtest_filter='*SettingsScreenshot*'
// Without the variable the test only checks that the windows can be drawn.
#include "settingsfixture.h"
#include "ui/common/fontsubstitutions.h"
#include "ui/settings/frmhaikei.h"
#include "ui/settings/frmkeysetting.h"
#include "ui/settings/frmwindowsitisetting.h"

#include <QImage>
#include <QPixmap>

namespace n7v {
namespace {

TEST_F(SettingsWindowTest, SettingsScreenshotsOfTheThreeWindows)
{
    applyfontsubstitutions();
    // A small picture for the background window, placed off the corner.
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    ASSERT_TRUE(picture.save("sky.png"));
    HaikeiSettings haikei;
    haikei.haikeiimage = "sky.png";
    haikei.haikeiimagenasi = 0;
    haikei.haikeiautosize = 0;
    haikei.haikeitop = 4200;
    haikei.haikeileft = 6000;
    ASSERT_TRUE(writehaikei(haikei));

    const QString folder = qEnvironmentVariable("N7V_SCREENSHOT_DIR");
    const std::pair<QPushButton*, const char*> windows[] = {
        {title->cmdkeysetting, "keysetting"},
        {title->cmdwindowitisetting, "windowsitisetting"},
        {title->cmdhaikeisetting, "haikei"},
    };
    for (const auto& [button, name] : windows) {
        button->click();
        QWidget* window = nullptr;
        for (QWidget* w : frame->findChildren<FramedWindow*>())
            if (w->isVisible()) window = w;
        ASSERT_NE(window, nullptr) << name;
        const QPixmap shot = frame->grab();
        EXPECT_FALSE(shot.isNull());
        if (!folder.isEmpty()) {
            EXPECT_TRUE(shot.save(folder + "/" + name + ".png"));
        }
        window->close();
    }
}

}  // namespace
}  // namespace n7v
