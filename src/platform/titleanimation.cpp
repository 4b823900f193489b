/*
 * Paints one frame of the title intro from the frame number alone, so any frame can be drawn in
 * any order. Each frame has a sky gradient, then three key caps whose letters appear at staggered
 * frames, then a fading subtitle. painttitleanimation lays out the row and passes each paintkey
 * the frames since its key was typed, which is negative before then.
 */
#include "platform/titleanimation.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace n7v {

namespace {

// Key i is typed at frame 8 + 10·i (N at 8, 7 at 18, V at 28) and shows pressed for 4 frames. The
// subtitle starts at frame 38 and is fully opaque 15 frames later.
constexpr int firstKeyFrame = 8;
constexpr int framesBetweenKeys = 10;
constexpr int pressFrames = 4;
constexpr int subtitleFrame = 38;
constexpr int fadeFrames = 15;
const char* const keyLetters[] = {"N", "7", "V"};

void paintsky(QPainter& painter, const QRect& area)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(0x0b, 0x1a, 0x3a));
    sky.setColorAt(1.0, QColor(0x1e, 0x3f, 0x7a));
    painter.fillRect(area, sky);
}

void paintkey(QPainter& painter, const QRect& cap, const char* letter, int sinceTyped)
{
    // While pressed, the body drops a twentieth of its height toward the shadow, which is drawn a
    // twelfth below.
    const bool typed = sinceTyped >= 0;
    const bool pressed = typed && sinceTyped < pressFrames;
    const QRect body = cap.translated(0, pressed ? cap.height() / 20 : 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(cap.translated(0, cap.height() / 12), 12, 12);
    painter.setBrush(typed ? QColor(0xf4, 0xf1, 0xe8) : QColor(0x9a, 0xa3, 0xb5));
    painter.drawRoundedRect(body, 12, 12);
    if (!typed) return;
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(cap.height() * 3 / 5);
    painter.setFont(font);
    painter.setPen(QColor(0x1e, 0x3f, 0x7a));
    painter.drawText(body, Qt::AlignCenter, QString::fromLatin1(letter));
}

void paintsubtitle(QPainter& painter, const QRect& area, int frame)
{
    // At frame 45 this is (45 − 38) · 255 / 15 = 119. Before frame 38 it is negative and clamps to
    // 0, so nothing is drawn.
    const int alpha = std::clamp((frame - subtitleFrame) * 255 / fadeFrames, 0, 255);
    if (alpha == 0) return;
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setBold(true);
    font.setPixelSize(std::max(12, area.height() / 14));
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, alpha));
    const QRect band(area.left(), area.top() + area.height() * 62 / 100, area.width(), area.height() / 8);
    painter.drawText(band, Qt::AlignCenter, QStringLiteral("タイピング練習"));
}

}  // namespace

void painttitleanimation(QPainter& painter, const QRect& area, int frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintsky(painter, area);
    // On a 600×400 area, side = min(100, 100) = 100 and gap = 25, so the row is 350 wide and
    // starts 125 in.
    const int side = std::max(8, std::min(area.width() / 6, area.height() / 4));
    const int gap = side / 4;
    const int rowWidth = 3 * side + 2 * gap;
    const int left = area.left() + (area.width() - rowWidth) / 2;
    const int top = area.top() + area.height() * 30 / 100;
    for (int i = 0; i < 3; ++i) {
        const QRect cap(left + i * (side + gap), top, side, side);
        paintkey(painter, cap, keyLetters[i], frame - (firstKeyFrame + i * framesBetweenKeys));
    }
    paintsubtitle(painter, area, frame);
    painter.restore();
}

}  // namespace n7v
