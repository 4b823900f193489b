#pragma once
// A fresh play folder in a temporary directory, as the program creates it at start,
// and a frame holding the title window, for window tests.
#include "core/game/datatree.h"
#include "core/platform/clock.h"
#include "core/platform/random.h"
#include "ui/common/windowcontext.h"
#include "ui/title/frmtitle.h"
#include "ui/title/gamewindowopener.h"
#include "ui/title/mdi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace n7v {

inline void writebytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QByteArray readbytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class TitleWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(folder.path());
        ASSERT_TRUE(createmissingdatatree().ok());
        setappclock(&clock);
        setapprandom(&random);
    }

    void TearDown() override
    {
        title = nullptr;
        frame.reset();
        setapprandom(nullptr);
        setappclock(nullptr);
        QDir::setCurrent(previousDir);
    }

    // Builds the frame and the title window, loaded, as the program starts.
    frmtitle& opentitle()
    {
        frmtitle& opened = openintro();
        opened.Form_Load();
        return opened;
    }

    // The same before the title has loaded: the intro alone.
    frmtitle& openintro()
    {
        frame = std::make_unique<mdi>(context);
        title = new frmtitle(context, opener, frame.get());
        frame->settitlewindow(title);
        return *title;
    }

    // Lets closed windows be deleted, as the event loop would once the events queued so far have run.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir folder;
    QString previousDir;
    ManualClock clock;
    FixedRandom random{{0.0}};
    int gamesOpened = 0;
    ModeChoice handedOver;  // what the last game window would have opened on
    // What the title's mode buttons open: by default no window, only the count and the hand-over.
    GameWindowOpener opener = [this](WindowContext&, const ModeChoice& chosen, QWidget&) -> frmbase* {
        ++gamesOpened;
        handedOver = chosen;
        return nullptr;
    };
    WindowContext context;  // made before the frame, so it outlives every window
    std::unique_ptr<mdi> frame;
    frmtitle* title = nullptr;
};

}  // namespace n7v
