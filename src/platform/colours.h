#pragma once
// Colours are stored as one number: blue x 65536 + green x 256 + red.
#include <QColor>

namespace n7v {

inline QColor colourfromnumber(qint64 number)
{
    const auto value = static_cast<quint32>(number & 0xFFFFFF);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline qint64 numberfromcolour(const QColor& colour)
{
    return colour.blue() * 65536 + colour.green() * 256 + colour.red();
}

}  // namespace n7v
