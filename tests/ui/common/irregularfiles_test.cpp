// A FIFO, a folder or a device standing where the program expects a settings or
// record file: the program starts, the window that reads the file opens and names
// it as damaged, and nothing waits for ever or reads without end.
#include "core/common/settingsfiles.h"
#include "shared/rankedfolder.h"
#include "ui/common/framedwindow.h"
#include "ui/records/frmrireki.h"
#include "ui/records/frmscore2.h"
#include "ui/records/frmscorechoose.h"
#include "ui/settings/settingsfixture.h"
#include "ui/title/settingsbuttons.h"

#include <QLabel>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <type_traits>
#include <unistd.h>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

enum class Irregular { fifo, folder, device };

void PrintTo(Irregular kind, std::ostream* os)
{
    *os << (kind == Irregular::fifo ? "Fifo" : kind == Irregular::folder ? "Folder" : "DevZero");
}

void putinplace(const QString& path, Irregular kind)
{
    QFile::remove(path);
    switch (kind) {
    case Irregular::fifo: ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0); break;
    case Irregular::folder: ASSERT_TRUE(QDir().mkpath(path)); break;
    case Irregular::device: ASSERT_TRUE(QFile::link(u"/dev/zero"_s, path)); break;
    }
}

// Catches a hang, not a slow window: once the deadline passes, a reader waiting
// on the FIFO is let go (its other end is opened and closed, so it reads an empty
// file) and the hang is reported; anything else that hangs ends the test program.
class HangGuard {
public:
    HangGuard(const QString& path, Irregular kind)
        : watcher_([this, path = QFile::encodeName(path), kind] { watch(path, kind); })
    {
    }
    ~HangGuard()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        watcher_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

    bool hung() const { return hung_; }

private:
    void watch(const QByteArray& path, Irregular kind)
    {
        std::unique_lock lock(mutex_);
        if (changed_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
        hung_ = true;
        if (kind != Irregular::fifo) {
            std::fprintf(stderr, "reading %s never ended\n", path.constData());
            std::_Exit(1);
        }
        while (!changed_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; })) {
            const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    std::atomic<bool> hung_ = false;
    std::thread watcher_;
};

struct Reader {
    std::string name;
    QString file;
    // Opens the window that reads the file from the title; returns its message.
    std::function<QString(frmtitle&)> open;
};

void PrintTo(const Reader& reader, std::ostream* os) { *os << reader.name; }

// The small windows show what they read without a word on what was wrong with it.
template <typename Settings>
constexpr bool windowsaysdamaged
    = !std::is_same_v<Settings,
          RomakanaSettings> && !std::is_same_v<Settings, TimeSettings> && !std::is_same_v<Settings, MiniSettings>;

// Every settings file that a window edits and names as damaged, opened by its title button.
void appendsettingswindows(std::vector<Reader>& readers)
{
    foreachsettingsfile([&readers](const auto& file) {
        using Settings = typename std::decay_t<decltype(file)>::settings;
        constexpr std::optional<TitleButton> button = editorbutton<Settings>();
        if constexpr (button && windowsaysdamaged<Settings>) {
            QPushButton* frmtitle::*member = button->member;
            QString name = QFileInfo(file.path).baseName();
            name[0] = name[0].toUpper();
            readers.push_back({name.toStdString(), file.path, [member](frmtitle& title) {
                                   (title.*member)->click();
                                   FramedWindow* window = shownwindow<FramedWindow>();
                                   return window ? window->lblwriteerror->text() : u"no window"_s;
                               }});
        }
    });
}

frmscore2* openranking(frmtitle& title)
{
    title.cmdscorechoose->click();
    frmscorechoose* chooser = shownwindow<frmscorechoose>();
    if (!chooser) return nullptr;
    chooser->modebutton(u"cmdtango")->click();
    return shownwindow<frmscore2>();
}

Reader rankingwindow(const char* name, const QString& file)
{
    return {name, file, [](frmtitle& title) {
                frmscore2* ranking = openranking(title);
                return ranking ? ranking->lbldamaged->text() : u"no window"_s;
            }};
}

const QString tango = u"data/tango/"_s;

std::vector<Reader> readers()
{
    std::vector<Reader> readers = {
        rankingwindow("Allkeiken", tango + u"allkeiken.ini"_s),
        rankingwindow("Allsegettime", tango + u"allsegettime.dat"_s),
        rankingwindow("Statusnumber", tango + u"statusnumber.dat"_s),
        rankingwindow("Journal", tango + u"records.journal"_s),
        {"Allrireki", tango + u"allrireki.dat"_s,
            [](frmtitle& title) {
                frmscore2* ranking = openranking(title);
                if (!ranking) return u"no window"_s;
                ranking->cmdrireki->click();
                frmrireki* history = shownwindow<frmrireki>();
                return history ? history->lblmessage->text() : u"no window"_s;
            }},
    };
    appendsettingswindows(readers);
    return readers;
}

class IrregularFile : public TitleWindowTest, public testing::WithParamInterface<std::tuple<Reader, Irregular>> { };

TEST_P(IrregularFile, IsRefusedAndNamedAsDamaged)
{
    const auto& [reader, kind] = GetParam();
    fixtures::RankedFolder{}.write();
    putinplace(reader.file, kind);
    QString message;
    bool hung = false;
    {
        const HangGuard guard(reader.file, kind);
        // The program's start reads some of the files too.
        frmtitle& started = opentitle();
        frame->show();
        message = reader.open(started);
        hung = guard.hung();
    }
    EXPECT_FALSE(hung) << "the program waited on the FIFO";
    EXPECT_TRUE(message.contains(QFileInfo(reader.file).fileName())) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, IrregularFile,
    testing::Combine(
        testing::ValuesIn(readers()), testing::Values(Irregular::fifo, Irregular::folder, Irregular::device)),
    [](const testing::TestParamInfo<std::tuple<Reader, Irregular>>& info) {
        std::ostringstream name;
        PrintTo(std::get<1>(info.param), &name);
        return std::get<0>(info.param).name + name.str();
    });

}  // namespace
}  // namespace n7v
