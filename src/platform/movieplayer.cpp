#include "platform/movieplayer.h"

#include "core/common/fileops.h"
#include "platform/titleanimation.h"

#include <QMovie>
#include <QPainter>

namespace n7v {

namespace {
constexpr int animationFrameMs = 40;
}

MoviePlayer::MoviePlayer(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    animationTimer_.setInterval(animationFrameMs);
    connect(&animationTimer_, &QTimer::timeout, this, &MoviePlayer::advanceanimation);
}

MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::setmovie(const QString& path)
{
    const bool wasPlaying = playing_;
    setplaying(false);
    delete movie_;
    movie_ = nullptr;
    path_ = path;
    // Backslashes become slashes, so C:\x\a.gif is opened as C:/x/a.gif.
    const QString localPath = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A FIFO or a device in the movie's place would block the title window.
    if (notregularfile(localPath).isEmpty()) {
        auto* candidate = new QMovie(localPath, QByteArray(), this);
        if (candidate->isValid()) {
            movie_ = candidate;
            connect(movie_, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
        } else {
            delete candidate;
        }
    }
    frame_ = 0;
    setplaying(wasPlaying);
    update();
}

void MoviePlayer::setplaying(bool playing)
{
    playing_ = playing;
    if (movie_) {
        if (playing)
            movie_->start();
        else
            movie_->stop();
        animationTimer_.stop();
    } else if (playing) {
        animationTimer_.start();
    } else {
        animationTimer_.stop();
    }
}

void MoviePlayer::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit gotfocus();
}

void MoviePlayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (movie_)
        painter.drawPixmap(rect(), movie_->currentPixmap());
    else
        painttitleanimation(painter, rect(), frame_);
    emit framepainted();
}

void MoviePlayer::advanceanimation()
{
    // Wraps to 0 after the last frame, so the animation loops.
    frame_ = (frame_ + 1) % titleAnimationFrames;
    update();
}

}  // namespace n7v
