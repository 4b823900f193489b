#pragma once
// The intro movie player: given a movie path it plays and stops, can be moved like
// any control, and reports when it takes the keyboard focus (a click on it). Files
// QMovie can read (GIF, MNG) play as they are; anything else, such as the original
// Flash movie, is shown as the program's own short title animation, looping.
#include <QString>
#include <QTimer>
#include <QWidget>

class QMovie;

namespace n7v {

class MoviePlayer : public QWidget {
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget* parent = nullptr);
    ~MoviePlayer() override;

    // Windows-style paths ("C:\x\data\data\titleflash.swf") are accepted.
    void setmovie(const QString& path);
    QString movie() const { return path_; }

    void setplaying(bool playing);
    bool isplaying() const { return playing_; }

    // True when the movie file itself plays; false when the title animation stands in.
    bool playsfile() const { return movie_ != nullptr; }

    // Frame of the stand-in animation: the timer, running while it plays, moves it on
    // every 40 ms (advanceanimation).
    int animationframe() const { return frame_; }
    const QTimer& animationtimer() const { return animationTimer_; }
    void advanceanimation();

signals:
    void gotfocus();
    // A frame was painted; the title waits for its intro's first before it loads the rest.
    void framepainted();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QMovie* movie_ = nullptr;
    QTimer animationTimer_;
    int frame_ = 0;
    bool playing_ = false;
};

}  // namespace n7v
