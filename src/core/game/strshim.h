/*
 * Formats numbers with a leading blank when not negative, so Str(3) is " 3" and Str(-3) "-3";
 * doubles keep up to 15 significant digits.
 */
#pragma once
// Temporary stand-in until common/ lands its Str.
#include <QString>
#include <cstdint>
namespace n7v {
inline QString Str(double x)
{
    QString t = QString::number(x, 'g', 15);
    return x < 0 ? t : QStringLiteral(" ") + t;
}
inline QString Str(long long x) { return x < 0 ? QString::number(x) : QStringLiteral(" ") + QString::number(x); }
inline QString Str(long x) { return Str((long long)x); }
inline QString Str(int x) { return Str((long long)x); }
}
