#include "core/common/numbertext.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace n7v {

namespace {

constexpr int significantDigits = 15;

// "%.15g" already switches to an exponent below 1e-4 and from 1e15 up, as the
// runtime's number text does; only the exponent's spelling differs.
QString shortesttext(double number)
{
    char buffer[plainTextCapacity];
    return QString::fromLatin1(buffer, plaintextinto(number, buffer));
}

QString withoutzerobeforepoint(QString text)
{
    if (text.startsWith(QLatin1String("0."))) return text.mid(1);
    if (text.startsWith(QLatin1String("-0."))) return QLatin1Char('-') + text.mid(2);
    return text;
}

// The digits and decimal exponent of |number| at 15 significant digits:
// number = 0.d1d2...d15 x 10^exponent.
struct DecimalDigits {
    QString digits;
    int exponent = 0;
};

DecimalDigits decimaldigits(double magnitude)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, magnitude);
    const QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    DecimalDigits result;
    result.digits = text.left(e).remove(QLatin1Char('.'));
    result.exponent = text.mid(e + 1).toInt() + 1;
    return result;
}

// Rounds |number| half away from zero to `decimals` places; returns the digits
// of the integer and fraction parts.
QString roundeddecimal(double magnitude, int decimals)
{
    if (magnitude == 0)
        return decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
    const DecimalDigits d = decimaldigits(magnitude);
    // Place digits on a scale of 10^-decimals: keep exponent + decimals of them.
    const int keep = d.exponent + decimals;
    QString kept;
    bool roundUp = false;
    if (keep < 0) {
        kept = QString();
    } else {
        QString padded = d.digits;
        if (padded.size() < keep + 1) padded += QString(keep + 1 - padded.size(), QLatin1Char('0'));
        kept = padded.left(keep);
        roundUp = padded.at(keep) >= QLatin1Char('5');
    }
    if (kept.isEmpty()) kept = QStringLiteral("0");
    if (roundUp) {
        int i = kept.size() - 1;
        while (i >= 0 && kept.at(i) == QLatin1Char('9')) kept[i--] = QLatin1Char('0');
        if (i < 0)
            kept.prepend(QLatin1Char('1'));
        else
            kept[i] = QChar(kept.at(i).unicode() + 1);
    }
    if (kept.size() < decimals + 1) kept.prepend(QString(decimals + 1 - kept.size(), QLatin1Char('0')));
    QString whole = kept.left(kept.size() - decimals);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
    return decimals > 0 ? whole + QLatin1Char('.') + kept.right(decimals) : whole;
}

bool isblank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Finds the one number a text holds, with blanks around it allowed: a sign,
// digits with at most one point (at least one digit), then an optional
// exponent (e, E, d or D, a sign, digits). Scanned by hand, because the
// readers meet it for every value of every record file.
bool scannumber(const QString& text, qsizetype* start, qsizetype* end)
{
    const qsizetype size = text.size();
    const auto digitsFrom = [&text, size](qsizetype i) {
        while (i < size && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) ++i;
        return i;
    };
    qsizetype i = 0;
    while (i < size && isblank(text.at(i))) ++i;
    *start = i;
    if (i < size && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
    const qsizetype wholeEnd = digitsFrom(i);
    qsizetype numberEnd = wholeEnd;
    if (numberEnd < size && text.at(numberEnd) == QLatin1Char('.')) numberEnd = digitsFrom(numberEnd + 1);
    if (wholeEnd == i && numberEnd <= wholeEnd + 1) return false;
    if (numberEnd < size && QStringLiteral("eEdD").contains(text.at(numberEnd))) {
        qsizetype exponent = numberEnd + 1;
        if (exponent < size && (text.at(exponent) == QLatin1Char('+') || text.at(exponent) == QLatin1Char('-')))
            ++exponent;
        const qsizetype exponentEnd = digitsFrom(exponent);
        if (exponentEnd == exponent) return false;
        numberEnd = exponentEnd;
    }
    *end = numberEnd;
    while (numberEnd < size && isblank(text.at(numberEnd))) ++numberEnd;
    return numberEnd == size;
}

double parsenumber(QString text)
{
    text.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    return text.toDouble();
}

}  // namespace

qsizetype plaintextinto(double number, char* buffer)
{
    if (number == 0) {  // also -0
        buffer[0] = '0';
        return 1;
    }
    // to_chars with a precision writes what printf's "%.15g" writes, without its locale and parsing.
    const auto [end, error]
        = std::to_chars(buffer, buffer + plainTextCapacity, number, std::chars_format::general, significantDigits);
    for (char* c = buffer; c != end; ++c)
        if (*c == 'e') *c = 'E';
    return end - buffer;
}

QString plaintext(double number) { return shortesttext(number); }
QString plaintext(qint64 number) { return QString::number(number); }

QString Str(double number)
{
    const QString text = withoutzerobeforepoint(shortesttext(number));
    return number < 0 ? text : QLatin1Char(' ') + text;
}

QString Str(qint64 number) { return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number); }

QString Format(double number, const QString& pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const int wholeDigits = static_cast<int>(point < 0 ? pattern.size() : point);
    const int decimals = static_cast<int>(point < 0 ? 0 : pattern.size() - point - 1);
    QString text = roundeddecimal(std::fabs(number), decimals);
    const qsizetype wholeLength = point < 0 ? text.size() : text.indexOf(QLatin1Char('.'));
    if (wholeLength < wholeDigits) text.prepend(QString(wholeDigits - wholeLength, QLatin1Char('0')));
    const bool isZero = text.count(QLatin1Char('0')) + text.count(QLatin1Char('.')) == text.size();
    return number < 0 && !isZero ? QLatin1Char('-') + text : text;
}

double Int(double number) { return std::floor(number); }

double cutdecimals(double number, int decimals)
{
    constexpr double representationGuard = 1e-9;
    const double scale = std::pow(10.0, decimals);
    const double scaled = number * scale;
    const double above = std::ceil(scaled);
    const bool onStep = above - scaled <= representationGuard * std::max(1.0, std::fabs(scaled));
    return (onStep ? above : std::floor(scaled)) / scale;
}

qint64 roundhalfeven(double number) { return static_cast<qint64>(std::nearbyint(number)); }

qint64 Mod(qint64 dividend, qint64 divisor) { return divisor == 0 ? 0 : dividend % divisor; }

double Val(const QString& text)
{
    QString compact;
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            compact += c;
    static const QRegularExpression leading(QStringLiteral("^[+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eEdD][+-]?\\d+)?"));
    const QRegularExpressionMatch match = leading.match(compact);
    return match.hasMatch() ? parsenumber(match.captured(0)) : 0.0;
}

bool readsasnumber(const QString& text, double* number)
{
    qsizetype start = 0;
    qsizetype end = 0;
    if (!scannumber(text, &start, &end)) return false;
    if (number) *number = parsenumber(text.mid(start, end - start));
    return true;
}

}  // namespace n7v
