// Plays the built program as a player would, from inside its own process:
// loaded with LD_PRELOAD, it clicks and types through the program's windows and
// reports each stage reached on standard output, one line each. It links Qt
// alone, never the core, so the program's library loading is exactly as built.
//
//   N7V_DRIVE=customgame   the custom-word mode, Start, the word typed, the result screen
//   N7V_DRIVE=ending       the password screen, the ending, two steps of its credits
//   N7V_DRIVE=save         the title's button N7V_DRIVE_OPEN, then the button captioned
//                          N7V_DRIVE_SAVE in the window it opened; reports whether that
//                          window stayed open and its message of a failed save
//
// With N7V_DRIVE_SIGNAL set to a signal's number, the program sends itself that
// signal, once, as it renames its first per-rank copy: in the middle of the
// renumbering behind a save, as a logout or a `kill` could; it reports "signal sent".
//
// After its last stage it reports whether the media library is loaded and ends
// the program with status 0; a program that ends any other way never got there.
// With N7V_DRIVE_SHOTS naming a folder, each stage also leaves a picture of the
// program's windows there (stage name .png), for a person to look at.
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;
using Stage = std::function<bool()>;  // true once the stage is done

void report(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
    const QString shots = qEnvironmentVariable("N7V_DRIVE_SHOTS");
    if (shots.isEmpty()) return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->grab().save(u"%1/%2 %3.png"_s.arg(shots, QString::fromUtf8(line),
                QString::fromLatin1(window->metaObject()->className()).remove(u"n7v::"_s)));
}

QWidget* shownwindow(const char* className)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* candidate : std::as_const(widgets))
            if (candidate->isVisible() && qstrcmp(candidate->metaObject()->className(), className) == 0)
                return candidate;
    }
    return nullptr;
}

QPushButton* enabledbutton(QWidget* window, const QString& nameOrText)
{
    if (!window) return nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if ((button->objectName() == nameOrText || button->text() == nameOrText) && button->isEnabled()) return button;
    return nullptr;
}

Stage clickin(const char* windowClass, const QString& nameOrText, const char* done)
{
    return [=] {
        QPushButton* button = enabledbutton(shownwindow(windowClass), nameOrText);
        if (!button) return false;
        report(done);
        button->click();
        return true;
    };
}

// Types the word's romaji over and over until the result screen shows: keys of
// the countdown are ignored, and a key out of turn is only a miss.
Stage typeuntilresult(const QString& romaji)
{
    auto next = std::make_shared<qsizetype>(0);
    return [=] {
        if (shownwindow("n7v::frmscore")) {
            report("result screen");
            return true;
        }
        if (QWidget* game = shownwindow("n7v::frmbase")) {
            const QChar c = romaji.at((*next)++ % romaji.size());
            const auto key = Qt::Key(Qt::Key_A + (c.unicode() - u'a'));
            QCoreApplication::postEvent(game, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c)));
            QCoreApplication::postEvent(game, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(c)));
        }
        return false;
    };
}

// Done once the credits have moved on their timer twice.
Stage creditsscroll()
{
    auto tops = std::make_shared<QList<int>>();
    return [=] {
        QWidget* ending = shownwindow("n7v::frmending");
        if (!ending) return false;
        // The credits are the tallest label.
        const QLabel* credits = nullptr;
        for (const QLabel* label : ending->findChildren<QLabel*>())
            if (label->isVisible() && (!credits || label->height() > credits->height())) credits = label;
        if (!credits) return false;
        const int top = credits->y();
        if (tops->isEmpty() || tops->last() != top) tops->append(top);
        if (tops->size() < 3) return false;
        report("credits scroll");
        return true;
    };
}

// Presses the save button of the window in front of the title, then reports.
Stage saveandreport(const QString& caption)
{
    auto saving = std::make_shared<QPointer<QWidget>>();
    auto pressed = std::make_shared<bool>(false);
    return [=] {
        if (!*pressed) {
            for (QWidget* window : QApplication::allWidgets()) {
                if (!window->isVisible() || qstrcmp(window->metaObject()->className(), "n7v::frmtitle") == 0) continue;
                if (QPushButton* button = enabledbutton(window, caption); button && button->parentWidget() == window) {
                    *saving = window;
                    *pressed = true;
                    report("save pressed");
                    button->click();
                    return false;
                }
            }
            return false;
        }
        report(*saving && (*saving)->isVisible() ? "window open" : "window closed");
        QString message;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* label = qobject_cast<QLabel*>(widget);
                label && label->isVisible() && label->text().contains(u"保存できませんでした"_s))
                message = label->text();
        report("message: " + message.toUtf8());
        return true;
    };
}

bool medialibraryloaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libn7v_media.so");
}

QList<Stage> stages(const QByteArray& drive)
{
    if (drive == "customgame")
        return {clickin("n7v::frmtitle", QStringLiteral("cmdjisaku"), "custom-word mode"),
            clickin("n7v::frmbase", QStringLiteral("スタート"), "start"), typeuntilresult(QStringLiteral("ai"))};
    if (drive == "ending")
        return {clickin("n7v::frmtitle", QStringLiteral("cmdpasssetting"), "password screen"),
            clickin("n7v::frmpassword", QStringLiteral("エンディング(&E)"), "ending"), creditsscroll()};
    if (drive == "save")
        return {clickin("n7v::frmtitle", qEnvironmentVariable("N7V_DRIVE_OPEN"), "window opened"),
            saveandreport(qEnvironmentVariable("N7V_DRIVE_SAVE"))};
    return {};
}

void startdriving()
{
    const QList<Stage> plan = stages(qgetenv("N7V_DRIVE"));
    if (plan.isEmpty()) return;
    auto* timer = new QTimer(qApp);
    auto stage = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [=] {
        if (!plan.at(*stage)()) return;
        if (++*stage < plan.size()) return;
        timer->stop();
        report(medialibraryloaded() ? "media library loaded" : "media library not loaded");
        report("still running");
        QCoreApplication::exit(0);
    });
    timer->start(50);
}

// Runs once the application object exists: the program's main() builds its windows next.
void driveoncestarted() { QMetaObject::invokeMethod(qApp, startdriving, Qt::QueuedConnection); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(driveoncestarted)

// Every rename of the program passes here on its way to the C library.
extern "C" int rename(const char* from, const char* to)
{
    static const auto next = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    static const char* const signal = std::getenv("N7V_DRIVE_SIGNAL");
    static std::atomic<bool> sent = false;
    if (signal && std::strstr(to, "rank/") && !sent.exchange(true)) {
        std::printf("signal sent\n");
        std::fflush(stdout);
        ::kill(::getpid(), std::atoi(signal));
    }
    return next(from, to);
}
