// The three display settings windows over the title window, each painting the play
// background with its picture where the background settings place it. Pictures of them:
//   N7V_SCREENSHOT_DIR=/tmp/shots build/tests/ui_tests --gtest_filter='*SettingsScreenshot*'
#include "platform/twips.h"
#include "settingsfixture.h"
#include "ui/common/fontsubstitutions.h"
#include "ui/common/pictures.h"
#include "ui/settings/frmhaikei.h"
#include "ui/settings/frmkeysetting.h"
#include "ui/settings/frmwindowsitisetting.h"

#include <QImage>
#include <QPixmap>

namespace n7v {
namespace {

TEST_F(SettingsWindowTest, SettingsScreenshotsShowTheBackgroundPictureInItsPlace)
{
    applyfontsubstitutions();
    // A small picture for the background window, placed off the corner.
    const QColor sky(40, 90, 160);
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(sky);
    ASSERT_TRUE(picture.save("sky.png"));
    HaikeiSettings haikei;
    haikei.haikeiimage = "sky.png";
    haikei.haikeiimagenasi = 0;
    haikei.haikeiautosize = 0;
    haikei.haikeitop = 4200;
    haikei.haikeileft = 6000;
    ASSERT_TRUE(writehaikei(haikei));
    const QRect placed(pxpoint(6000, 4200), picture.size());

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
        const QImage shot = window->grab().toImage();
        // The controls over it hide part of the picture, but it shows nowhere else
        // than in its place and in the background window's preview.
        const int shown = pixelswhere(shot, placed, samecolour(sky));
        EXPECT_GT(shown, placed.width() * placed.height() / 4) << name;
        int previewed = 0;
        if (const auto* settings = qobject_cast<frmhaikei*>(window)) {
            const QLabel* preview = settings->imghaikeiview;
            previewed
                = pixelswhere(shot, QRect(preview->mapTo(window, QPoint(0, 0)), preview->size()), samecolour(sky));
            EXPECT_GT(previewed, 0) << "no preview";
        }
        EXPECT_EQ(pixelswhere(shot, shot.rect(), samecolour(sky)), shown + previewed)
            << name << ": the picture is out of place";
        if (!folder.isEmpty()) {
            EXPECT_TRUE(frame->grab().save(folder + "/" + name + ".png"));
        }
        window->close();
    }
}

}  // namespace
}  // namespace n7v
