// Every window that saves a settings file, and the password screen's OK and
// reset, with a disk that takes no byte: the window stays open and says the save
// failed, and the file keeps what it held.
#include "core/common/passwords.h"
#include "core/common/settings.h"
#include "settingsfixture.h"
#include "shared/noroomonthedisk.h"
#include "ui/settings/frmhaikei.h"
#include "ui/settings/frmjisakusetting.h"
#include "ui/settings/frmkeygaido.h"
#include "ui/settings/frmkeysetting.h"
#include "ui/settings/frmwindowsitisetting.h"
#include "ui/title/frmmini.h"
#include "ui/title/frmnyuuryokusetting.h"
#include "ui/title/frmpassword.h"
#include "ui/title/frmtimesetting.h"

#include <QLineEdit>
#include <QMessageBox>

#include <functional>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

// One save path under test. opener is the title's button for the window, file is the settings file
// it writes, find returns the shown window, save triggers the save, and message reads the text
// that reports the failure.
struct SaveCase {
    const char* name;
    QPushButton* frmtitle::*opener;
    QString file;
    std::function<QWidget*()> find;
    std::function<void(QWidget&)> save;
    std::function<QString(QWidget&)> message;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// Builds a case for a FramedWindow-based settings window: ok is the member pointer of its save
// button, and the failure text is read from lblwriteerror.
template <typename W>
SaveCase settingswindow(const char* name, QPushButton* frmtitle::*opener, const QString& file, QPushButton* W::*ok)
{
    return {name, opener, file, [] { return static_cast<QWidget*>(shownwindow<W>()); },
        [ok](QWidget& w) { (static_cast<W&>(w).*ok)->click(); },
        [](QWidget& w) { return static_cast<FramedWindow&>(w).lblwriteerror->text(); }};
}

// The password screen reports a failed save in a QMessageBox named savefailure. While that box is
// missing or hidden, the message is empty, which fails the test's check.
SaveCase passwordscreen(const char* name, const std::function<void(frmpassword&)>& save)
{
    return {name, &frmtitle::cmdpasssetting, passwordIniPath,
        [] { return static_cast<QWidget*>(shownwindow<frmpassword>()); },
        [save](QWidget& w) { save(static_cast<frmpassword&>(w)); },
        [](QWidget& w) {
            const auto* box = w.findChild<QMessageBox*>(QStringLiteral("savefailure"));
            return box && box->isVisible() ? box->text() : QString();
        }};
}

// Ten cases: eight settings windows and the password screen's two save paths.
const SaveCase saveCases[] = {
    settingswindow("Keysetting", &frmtitle::cmdkeysetting, settingsPath::keyview, &frmkeysetting::cmddesire),
    settingswindow(
        "Windowsiti", &frmtitle::cmdwindowitisetting, settingsPath::windowsiti, &frmwindowsitisetting::cmdderire),
    settingswindow("Haikei", &frmtitle::cmdhaikeisetting, settingsPath::haikei, &frmhaikei::cmdderire),
    settingswindow("Keygaido", &frmtitle::cmdkeygaido, settingsPath::keyhairetu, &frmkeygaido::cmddesire),
    settingswindow(
        "Jisakusetting", &frmtitle::cmdjisakusetting, settingsPath::jisakusetting, &frmjisakusetting::cmddesire),
    settingswindow("Timesetting", &frmtitle::cmdtimesetting, settingsPath::timesetting, &frmtimesetting::cmddesire),
    settingswindow(
        "Nyuuryokusetting", &frmtitle::cmdnyuuryokusetting, settingsPath::romakana, &frmnyuuryokusetting::cmddesire),
    settingswindow("Mini", &frmtitle::cmdmini, settingsPath::mini, &frmmini::cmddecide),
    passwordscreen("PasswordOk",
        [](frmpassword& w) {
            w.txtpassword->setText(password(1));
            w.cmdok->click();
        }),
    passwordscreen("PasswordReset", [](frmpassword& w) { w.cmdpassderite->click(); }),
};

class FailedSave : public SettingsWindowTest, public testing::WithParamInterface<SaveCase> { };

// A password file is written first, so its bytes, like those of every other file, exist to compare
// after the failed save.
TEST_P(FailedSave, KeepsTheWindowOpenSaysWhyAndLeavesTheFile)
{
    const SaveCase& c = GetParam();
    PasswordEntries entered;
    entered.passentry[2] = password(2);
    ASSERT_TRUE(writepasswordini(entered));
    const QByteArray before = readbytes(c.file);
    (title->*c.opener)->click();
    QPointer<QWidget> window = c.find();
    ASSERT_TRUE(window);
    {
        // The full disk lasts only for this block, so settling and reading the file back happen on
        // a working disk.
        const fixtures::NoRoomOnTheDisk full;
        c.save(*window);
    }
    settle();
    ASSERT_TRUE(window && window->isVisible()) << "the window closed as if saved";
    const QString message = c.message(*window);
    EXPECT_TRUE(message.contains(u"保存できませんでした。"_s) && message.contains(c.file)) << message.toStdString();
    EXPECT_EQ(readbytes(c.file), before);
    // The title stays disabled while the settings window is still open.
    EXPECT_FALSE(title->isEnabled());
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Windows, FailedSave, testing::ValuesIn(saveCases),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace n7v
