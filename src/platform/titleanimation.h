#pragma once
// The program's own intro: the letters N, 7, V are typed onto a row of key caps one
// after another, then the subtitle fades in; drawn frame by frame, so the intro
// looks the same on every machine without any movie file.
class QPainter;
class QRect;

namespace n7v {

// Frames of one loop of the animation at 40 ms a frame.
constexpr int titleAnimationFrames = 90;

void painttitleanimation(QPainter& painter, const QRect& area, int frame);

}  // namespace n7v
