#include "core/common/value.h"

#include "core/common/numbertext.h"

#include <cmath>
#include <limits>

namespace n7v {

namespace {

const QDateTime& dateOrigin()
{
    static const QDateTime origin(QDate(1899, 12, 30), QTime(0, 0));
    return origin;
}

double daysSinceOrigin(const QDateTime& date) { return static_cast<double>(dateOrigin().msecsTo(date)) / 86400000.0; }

value numberValue(double number)
{
    // Checked in this order: converting a double beyond 64 bits to an integer is undefined.
    const bool fits = number > -9.0e15 && number < 9.0e15;
    return fits && number == std::trunc(number) ? value(static_cast<qint64>(number)) : value(number);
}

}  // namespace

bool value::isNumeric() const
{
    if (isNumber()) return true;
    return isText() && readsAsNumber(std::get<QString>(cell_));
}

double value::toDouble(bool* ok) const
{
    if (ok) *ok = true;
    switch (type()) {
    case kind::empty: return 0.0;
    case kind::integer: return static_cast<double>(std::get<qint64>(cell_));
    case kind::floating: return std::get<double>(cell_);
    case kind::date: return daysSinceOrigin(std::get<QDateTime>(cell_));
    case kind::text: {
        double number = 0.0;
        const bool numeric = readsAsNumber(std::get<QString>(cell_), &number);
        if (ok) *ok = numeric;
        return numeric ? number : 0.0;
    }
    }
    return 0.0;
}

qint64 value::toInteger(bool* ok) const
{
    if (type() == kind::integer) {
        if (ok) *ok = true;
        return std::get<qint64>(cell_);
    }
    const double number = toDouble(ok);
    constexpr double limit = static_cast<double>(std::numeric_limits<qint64>::max());
    if (!(number > -limit && number < limit)) {
        if (ok) *ok = false;
        return 0;
    }
    return roundHalfEven(number);
}

QString value::toText() const
{
    switch (type()) {
    case kind::empty: return QString();
    case kind::integer: return plainText(std::get<qint64>(cell_));
    case kind::floating: return plainText(std::get<double>(cell_));
    case kind::text: return std::get<QString>(cell_);
    case kind::date: return std::get<QDateTime>(cell_).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    }
    return QString();
}

QDateTime value::toDate() const { return isDate() ? std::get<QDateTime>(cell_) : QDateTime(); }

value operator+(const value& a, const value& b)
{
    const bool joinTexts = (a.isText() && (b.isText() || b.isEmpty())) || (a.isEmpty() && b.isText());
    if (joinTexts) return value(a.toText() + b.toText());
    if (a.isEmpty() && b.isEmpty()) return value(qint64(0));
    if (a.type() == value::kind::integer && b.type() == value::kind::integer)
        return value(std::get<qint64>(a.cell_) + std::get<qint64>(b.cell_));
    if ((a.isText() && !a.isNumeric()) || (b.isText() && !b.isNumeric())) return value(a.toText() + b.toText());
    return numberValue(a.toDouble() + b.toDouble());
}

value operator-(const value& a, const value& b)
{
    if (a.type() == value::kind::integer && b.type() == value::kind::integer)
        return value(std::get<qint64>(a.cell_) - std::get<qint64>(b.cell_));
    return numberValue(a.toDouble() - b.toDouble());
}

int value::compare(const value& a, const value& b)
{
    const bool numeric = (a.isNumber() || b.isNumber() || a.isDate() || b.isDate())
        && (a.isNumeric() || a.isEmpty() || a.isDate()) && (b.isNumeric() || b.isEmpty() || b.isDate());
    if (numeric) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.isEmpty() && b.isEmpty()) return 0;
    const int order = QString::compare(a.toText(), b.toText(), Qt::CaseSensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

QString Str(const value& v)
{
    switch (v.type()) {
    case value::kind::empty: return Str(qint64(0));
    case value::kind::integer: return Str(v.toInteger());
    case value::kind::floating: return Str(v.toDouble());
    case value::kind::text: return v.isNumeric() ? Str(v.toDouble()) : v.toText();
    case value::kind::date: return v.toText();
    }
    return QString();
}

}  // namespace n7v
