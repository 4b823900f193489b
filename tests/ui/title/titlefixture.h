#pragma once
// A play folder in a temporary directory with the settings the title window reads,
// and a frame holding the title window, for window tests.
#include "platform/clock.h"
#include "platform/random.h"
#include "title/frmtitle.h"
#include "title/gamewindowopener.h"
#include "title/mdi.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace n7v {

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QByteArray readBytes(const QString& path)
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
        writeBytes("data/setting/romakana.ini", "\"roma\"\r\n");
        writeBytes("data/setting/password.ini", QByteArray("\r\n").repeated(12));
        writeBytes("data/setting/timesetting.ini", "3\r\n");
        writeBytes("data/setting/mini.ini", " 0 \r\n\r\n");
        writeBytes("data/setting/haikei.ini", "8404992\r\n\"\"\r\n1\r\n0\r\n0\r\n0\r\n");
        QDir().mkpath("data/data");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        picture.save("data/data/title.gif", "PNG");
        setAppClock(&clock);
        setAppRandom(&random);
        setgamewindowopener([this] { ++gamesOpened; });
    }

    void TearDown() override
    {
        title = nullptr;
        frame.reset();
        setgamewindowopener({});
        setAppRandom(nullptr);
        setAppClock(nullptr);
        QDir::setCurrent(previousDir);
    }

    // Builds the frame and the title window as the program starts.
    frmtitle& openTitle()
    {
        frame = std::make_unique<mdi>();
        title = new frmtitle(frame.get());
        frame->setTitleWindow(title);
        return *title;
    }

    QTemporaryDir folder;
    QString previousDir;
    ManualClock clock;
    FixedRandom random{{0.0}};
    int gamesOpened = 0;
    std::unique_ptr<mdi> frame;
    frmtitle* title = nullptr;
};

}  // namespace n7v
