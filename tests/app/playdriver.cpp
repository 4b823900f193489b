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
//   N7V_DRIVE=ranking      the record chooser, the Japanese-words mode's ranking; reports
//                          the ranking's message about records it cannot use (damaged, or
//                          a save cut short that could not be finished) once it has read
//                          them ("ranking message: ...", empty when it has none) and stays
//                          there until the program is ended
//   N7V_DRIVE=twocustomgames  the custom-word mode, a game typed to the result screen,
//                          "again" and a second game typed to its end: once its save
//                          waits (its progress shows over the game window) it reports
//                          "second game saving" and sends N7V_DRIVE_SIGNAL (then only)
//   N7V_DRIVE=rankedgame   the Japanese-words mode, a game typed key by key as the game
//                          window shows the next key (a few milliseconds a key), the
//                          result screen, every window closed again; then the ranking,
//                          the per-item rankings and the history opened and closed. It
//                          does not end the program: a benchmark reads its memory
//                          once "all closed" is reported.
//
// With N7V_DRIVE_TIMES set, the driver also reports when things happen, for a
// benchmark that watches the program from outside (bench/outside.py): "at NS WHAT"
// with NS the monotonic clock in nanoseconds, for each click, the last key of a
// game, and the first paint of each window the drive waits for ("painted NAME
// WINDOW X Y W H": the native window and the window's place in it), which the
// benchmark matches with the X server's damage reports.
//
// With N7V_DRIVE_SIGNAL set to a signal's number, the program sends itself that
// signal, once, as it renames its first per-rank copy: in the middle of the
// renumbering behind a save, as a logout or a `kill` could; it reports "signal sent".
// The ranking drive sends it once the message is reported, if no rename did before.
// With N7V_DRIVE_SLOW_RENAMES set to a number of milliseconds, every rename of a
// per-rank copy takes that long, as on a slow disk: a renumbering of some thousand
// copies then lasts far longer than any wait for it could.
//
// After its last stage it reports whether the media library is loaded and ends
// the program with status 0; a program that ends any other way never got there.
// The program loads the library off its window's thread when it opens a tune, so
// the drives that open one wait for it first.
// With N7V_DRIVE_SHOTS naming a folder, each stage also leaves a picture of the
// program's windows there (stage name .png), for a person to look at.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <thread>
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

qint64 monotonicns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// "at NS WHAT", when a benchmark asked for the times.
void stamp(const QByteArray& what, qint64 ns = monotonicns())
{
    static const bool wanted = qEnvironmentVariableIsSet("N7V_DRIVE_TIMES");
    if (!wanted) return;
    std::printf("at %lld %s\n", static_cast<long long>(ns), what.constData());
    std::fflush(stdout);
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
        if ((button->objectName() == nameOrText || button->text() == nameOrText) && button->isEnabled()
            && button->isVisible())
            return button;
    return nullptr;
}

Stage clickin(const char* windowClass, const QString& nameOrText, const char* done)
{
    return [=] {
        QPushButton* button = enabledbutton(shownwindow(windowClass), nameOrText);
        if (!button) return false;
        report(done);
        stamp("click " + QByteArray(done));
        button->click();
        return true;
    };
}

void postkey(QWidget* window, QChar c)
{
    // Qt's key codes of the printable ASCII characters are the characters themselves, letters in capitals.
    const auto key = Qt::Key(c.toUpper().unicode());
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c)));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(c)));
}

// Types the word's romaji over and over until `over` holds, then reports `done`:
// keys of the countdown are ignored, and a key out of turn is only a miss.
Stage typeuntil(const QString& romaji, std::function<bool()> over, const char* done)
{
    auto next = std::make_shared<qsizetype>(0);
    return [=] {
        if (over()) {
            report(done);
            return true;
        }
        if (QWidget* game = shownwindow("n7v::frmbase")) postkey(game, romaji.at((*next)++ % romaji.size()));
        return false;
    };
}

Stage typeuntilresult(const QString& romaji)
{
    return typeuntil(
        romaji, [] { return shownwindow("n7v::frmscore") != nullptr; }, "result screen");
}

// Whether the game window shows that its game's save waits.
bool savingshown()
{
    QWidget* game = shownwindow("n7v::frmbase");
    if (!game) return false;
    for (const QProgressBar* bar : game->findChildren<QProgressBar*>())
        if (bar->isVisible() && bar->format().startsWith(u"記録を保存しています"_s)) return true;
    return false;
}

// Types the key the game window shows as the next one, a key every few
// milliseconds, from the end of the countdown to the end of the game (while the
// game can be stopped); done once the game is over, reporting the time of its
// last key.
Stage typeshownkeys()
{
    struct Typing {
        QTimer timer;
        qint64 lastkey = 0;  // ns
        bool over = false;
    };
    auto typing = std::make_shared<Typing>();
    typing->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&typing->timer, &QTimer::timeout, [t = typing.get()] {
        QWidget* game = shownwindow("n7v::frmbase");
        if (!enabledbutton(game, u"中止(Esc)"_s)) {
            t->over = t->lastkey != 0;
            if (t->over) t->timer.stop();
            return;
        }
        const auto* next = game->findChild<QLabel*>(u"lblnexttype"_s);
        if (!next || next->text().isEmpty()) return;
        postkey(game, next->text() == u"スペース"_s ? QChar(u' ') : next->text().at(0));
        t->lastkey = monotonicns();
    });
    return [=] {
        if (!typing->over && !typing->timer.isActive()) typing->timer.start(5);
        if (!typing->over) return false;
        report("game typed");
        stamp("last key", typing->lastkey);
        return true;
    };
}

// Done `ms` milliseconds after it was first asked: the title's intro is over, as when a player starts.
Stage pause(qint64 ms)
{
    auto since = std::make_shared<QElapsedTimer>();
    return [=] {
        if (!since->isValid()) since->start();
        return since->hasExpired(ms);
    };
}

// Done once a window of the class is shown (with the button, when one is named).
Stage waitfor(const char* windowClass, const char* done, const QString& button = {})
{
    return [=] {
        QWidget* window = shownwindow(windowClass);
        if (!window || (!button.isEmpty() && !enabledbutton(window, button))) return false;
        report(done);
        return true;
    };
}

// Whether the first rename of a per-rank copy sends N7V_DRIVE_SIGNAL: not where
// the drive sends it at a stage of its own.
std::atomic<bool> signalonrename = true;

// Sends N7V_DRIVE_SIGNAL to the program, the first time only.
void sendsignalonce()
{
    static const char* const signal = std::getenv("N7V_DRIVE_SIGNAL");
    static std::atomic<bool> sent = false;
    if (!signal || sent.exchange(true)) return;
    std::printf("signal sent\n");
    std::fflush(stdout);
    ::kill(::getpid(), std::atoi(signal));
}

// Reports the message the ranking window shows about records it cannot use once it
// has read them (its totals show then, the keystrokes ending in 打, with the message
// beside them), then sends the signal and stays: only the signal ends the program.
// Every such message, whatever the damage, ends by saying the mode's records are
// not saved.
Stage reportrankingmessage()
{
    auto reported = std::make_shared<bool>(false);
    return [=] {
        QWidget* ranking = shownwindow("n7v::frmscore2");
        if (*reported || !ranking) return false;
        bool read = false;
        QString message;
        for (const QLabel* label : ranking->findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            read = read || label->text().endsWith(u"打"_s);
            if (label->text().contains(u"この種目の記録は保存されません"_s)) message = label->text();
        }
        if (!read) return false;
        report("ranking message: " + message.toUtf8());
        *reported = true;
        sendsignalonce();
        return false;
    };
}

// Reports "all closed" once the title is the only window shown, and stays there:
// the program runs on until the benchmark ends it.
Stage staywithtitle()
{
    auto reported = std::make_shared<bool>(false);
    return [=] {
        if (*reported || shownwindow("n7v::frmscorechoose")) return false;
        report("all closed");
        *reported = true;
        return false;
    };
}

QWidget* ancestorof(QWidget* widget, const char* className)
{
    for (; widget; widget = widget->parentWidget())
        if (qstrcmp(widget->metaObject()->className(), className) == 0) return widget;
    return nullptr;
}

// The first paint of a window of `windowClass` (of any widget in it) for which
// `ready` holds at the time of the paint: what that paint shows reaches the
// screen with the next update of the native window.
struct PaintMark {
    QByteArray name;
    const char* windowClass;
    std::function<bool(QWidget* window)> ready;
    bool seen = false;
};

class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QList<PaintMark> marks)
        : marks_(std::move(marks))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) return false;
        for (PaintMark& mark : marks_) {
            QWidget* window = ancestorof(static_cast<QWidget*>(object), mark.windowClass);
            if (mark.seen || !window || !window->isVisible() || !mark.ready(window)) continue;
            mark.seen = true;
            const QRect place(window->mapTo(window->window(), QPoint()), window->size());
            stamp(u"painted %1 %2 %3 %4 %5 %6"_s.arg(QString::fromLatin1(mark.name))
                      .arg(window->window()->winId())
                      .arg(place.x())
                      .arg(place.y())
                      .arg(place.width())
                      .arg(place.height())
                      .toLatin1());
        }
        return false;
    }

private:
    QList<PaintMark> marks_;
};

bool hasvisiblebutton(QWidget* window, const QString& caption) { return enabledbutton(window, caption) != nullptr; }

// The marks of the ranked game: the game window ready to start, the result
// screen and its graph, and the history's rows.
void watchrankedgame()
{
    const auto always = [](QWidget*) { return true; };
    new PaintWatch({{"gamewindow", "n7v::frmbase", [](QWidget* w) { return hasvisiblebutton(w, u"スタート"_s); }},
        {"result", "n7v::frmscore", always},
        {"graph", "n7v::SpeedGraphView", [](QWidget* w) { return ancestorof(w, "n7v::frmscore") && w->isVisible(); }},
        {"historyrows", "n7v::frmrireki", [](QWidget* w) { return hasvisiblebutton(w, u"次の10位(&N)"_s); }}});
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
            clickin("n7v::frmbase", QStringLiteral("スタート"), "start"), typeuntilresult(QStringLiteral("ai")),
            medialibraryloaded};
    if (drive == "ending") {
        new PaintWatch({{"ending", "n7v::frmending", [](QWidget*) { return true; }}});
        return {clickin("n7v::frmtitle", QStringLiteral("cmdpasssetting"), "password screen"),
            clickin("n7v::frmpassword", QStringLiteral("エンディング(&E)"), "ending"), creditsscroll(),
            medialibraryloaded};
    }
    if (drive == "twocustomgames") {
        signalonrename = false;
        return {clickin("n7v::frmtitle", QStringLiteral("cmdjisaku"), "custom-word mode"),
            clickin("n7v::frmbase", QStringLiteral("スタート"), "start"), typeuntilresult(QStringLiteral("ai")),
            clickin("n7v::frmscore", u"もう一度"_s, "result closed"),
            clickin("n7v::frmbase", QStringLiteral("スタート"), "start again"),
            typeuntil(QStringLiteral("ai"), savingshown, "second game saving"), [] {
                sendsignalonce();
                return false;  // only the signal ends the program
            }};
    }
    if (drive == "rankedgame") {
        watchrankedgame();
        const QString back = u"戻る(Esc)"_s;
        return {pause(3000), clickin("n7v::frmtitle", u"cmdtango"_s, "game window"),
            clickin("n7v::frmbase", u"スタート"_s, "start"), typeshownkeys(), waitfor("n7v::frmscore", "result screen"),
            clickin("n7v::frmscore", u"もう一度"_s, "result closed"),
            clickin("n7v::frmbase", u"終了(&E)"_s, "game window closed"),
            clickin("n7v::frmtitle", u"cmdscorechoose"_s, "chooser"),
            clickin("n7v::frmscorechoose", u"cmdtango"_s, "ranking"),
            clickin("n7v::frmscore2", u"項目別順位(&O)"_s, "item rankings"),
            waitfor("n7v::frmrankother", "item rankings shown", u"次の20位(&N)"_s),
            clickin("n7v::frmrankother", u"戻る"_s, "item rankings closed"),
            clickin("n7v::frmscore2", u"履歴　成長情報(&R)"_s, "history"),
            waitfor("n7v::frmrireki", "history shown", u"次の10位(&N)"_s),
            clickin("n7v::frmrireki", back, "history closed"), clickin("n7v::frmscore2", back, "ranking closed"),
            clickin("n7v::frmscorechoose", back, "chooser closed"), staywithtitle()};
    }
    if (drive == "ranking")
        return {pause(3000), clickin("n7v::frmtitle", u"cmdscorechoose"_s, "chooser"),
            clickin("n7v::frmscorechoose", u"cmdtango"_s, "ranking"), reportrankingmessage()};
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
    static const int slow
        = std::atoi(std::getenv("N7V_DRIVE_SLOW_RENAMES") ? std::getenv("N7V_DRIVE_SLOW_RENAMES") : "0");
    if (std::strstr(to, "rank/")) {
        if (signalonrename) sendsignalonce();
        if (slow > 0) std::this_thread::sleep_for(std::chrono::milliseconds(slow));
    }
    return next(from, to);
}
