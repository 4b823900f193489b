#pragma once
// A progress bar over a window, following work done elsewhere (on a thread of its
// own). It shows only once the work has lasted long enough to be noticed, follows
// it every 50 ms, and goes when the work is done.
//
//   progress_ = std::make_unique<ProgressOver>(window, u"記録を保存しています… %p%"_s,
//       [this] { return busy ? permille : -1; });
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QProgressBar;
class QWidget;

namespace n7v {

// How far work has come, in thousandths: `done` of `total` steps (0 while the total is unknown).
constexpr int permilleof(qint64 done, qint64 total) { return total > 0 ? int(done * 1000 / total) : 0; }

class ProgressOver : public QObject {
    Q_OBJECT
public:
    // `permille` says how far the work has come (0 to 1000), or -1 once it is done.
    ProgressOver(QWidget* window, const QString& format, std::function<int()> permille);
    ~ProgressOver() override;

    // The work is done: the bar goes at once.
    void finish();

private:
    void follow();

    QPointer<QProgressBar> bar_;
    std::function<int()> permille_;
    QTimer poll_;
    int polls_ = 0;
};

}  // namespace n7v
