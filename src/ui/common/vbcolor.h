#pragma once
// Colours are stored in the settings files as one number, blue x 65536 + green x 256
// + red; these convert between that number and QColor.
#include <QColor>

namespace n7v {

// Only the low 24 bits make the colour; a value out of range is taken as its low bits.
inline QColor colorfromvb(qint64 value)
{
    const auto v = static_cast<quint32>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

inline qint32 vbfromcolor(const QColor& color)
{
    return color.blue() * 65536 + color.green() * 256 + color.red();
}

}  // namespace n7v
