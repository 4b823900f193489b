#include "core/common/value.h"

#include "core/common/numbertext.h"

#include <cmath>
#include <limits>

namespace n7v {

namespace {

const QDateTime& dateorigin()
{
    static const QDateTime origin(QDate(1899, 12, 30), QTime(0, 0));
    return origin;
}

// Milliseconds become days, so the time of day is a fraction: 1899-12-31 18:00 gives 1.75.
double dayssinceorigin(const QDateTime& date) { return static_cast<double>(dateorigin().msecsTo(date)) / 86400000.0; }

value numbervalue(double number)
{
    // Checked in this order: converting a double beyond 64 bits to an integer is undefined.
    const bool fits = number > -9.0e15 && number < 9.0e15;
    // For example 4.0 becomes integer 4, 2.5 stays a float, and 1e16 stays a float because it lies
    // outside the range.
    return fits && number == std::trunc(number) ? value(static_cast<qint64>(number)) : value(number);
}

}  // namespace

bool value::isnumeric() const
{
    if (isnumber()) return true;
    return istext() && readsasnumber(std::get<QString>(cell_));
}

double value::todouble(bool* ok) const
{
    if (ok) *ok = true;
    switch (type()) {
    case kind::empty: return 0.0;
    case kind::integer: return static_cast<double>(std::get<qint64>(cell_));
    case kind::floating: return std::get<double>(cell_);
    case kind::date: return dayssinceorigin(std::get<QDateTime>(cell_));
    case kind::text: {
        double number = 0.0;
        const bool numeric = readsasnumber(std::get<QString>(cell_), &number);
        if (ok) *ok = numeric;
        return numeric ? number : 0.0;
    }
    }
    return 0.0;
}

qint64 value::tointeger(bool* ok) const
{
    // Integers return directly, so values beyond 2^53 are not rounded through a double.
    if (type() == kind::integer) {
        if (ok) *ok = true;
        return std::get<qint64>(cell_);
    }
    const double number = todouble(ok);
    constexpr double limit = static_cast<double>(std::numeric_limits<qint64>::max());
    // The negated test also rejects NaN, which compares false both ways; NaN or a number outside
    // the qint64 range gives 0 with ok false.
    if (!(number > -limit && number < limit)) {
        if (ok) *ok = false;
        return 0;
    }
    return roundhalfeven(number);
}

QString value::totext() const
{
    switch (type()) {
    case kind::empty: return QString();
    case kind::integer: return plaintext(std::get<qint64>(cell_));
    case kind::floating: return plaintext(std::get<double>(cell_));
    case kind::text: return std::get<QString>(cell_);
    case kind::date: return std::get<QDateTime>(cell_).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    }
    return QString();
}

QDateTime value::todate() const { return isdate() ? std::get<QDateTime>(cell_) : QDateTime(); }

value operator+(const value& a, const value& b)
{
    // Two texts always join, numeric ones too ("300" + "5" gives "3005"), and an empty side joins
    // as "" only against a text.
    const bool joinTexts = (a.istext() && (b.istext() || b.isempty())) || (a.isempty() && b.istext());
    if (joinTexts) return value(a.totext() + b.totext());
    if (a.isempty() && b.isempty()) return value(qint64(0));
    if (a.type() == value::kind::integer && b.type() == value::kind::integer)
        return value(std::get<qint64>(a.cell_) + std::get<qint64>(b.cell_));
    // A non-numeric text against a number joins ("x" + 3 gives "x3"); past this point both sides
    // count as numbers, so empty + 3 gives integer 3 through numbervalue.
    if ((a.istext() && !a.isnumeric()) || (b.istext() && !b.isnumeric())) return value(a.totext() + b.totext());
    return numbervalue(a.todouble() + b.todouble());
}

value operator-(const value& a, const value& b)
{
    if (a.type() == value::kind::integer && b.type() == value::kind::integer)
        return value(std::get<qint64>(a.cell_) - std::get<qint64>(b.cell_));
    return numbervalue(a.todouble() - b.todouble());
}

int value::compare(const value& a, const value& b)
{
    // Numeric only when at least one side is a number or date, so two numeric texts compare as
    // text and "10" sorts before "9".
    const bool numeric = (a.isnumber() || b.isnumber() || a.isdate() || b.isdate())
        && (a.isnumeric() || a.isempty() || a.isdate()) && (b.isnumeric() || b.isempty() || b.isdate());
    if (numeric) {
        const double x = a.todouble(), y = b.todouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.isempty() && b.isempty()) return 0;
    const int order = QString::compare(a.totext(), b.totext(), Qt::CaseSensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

QString Str(const value& v)
{
    switch (v.type()) {
    case value::kind::empty: return Str(qint64(0));
    case value::kind::integer: return Str(v.tointeger());
    case value::kind::floating: return Str(v.todouble());
    case value::kind::text: return v.isnumeric() ? Str(v.todouble()) : v.totext();
    case value::kind::date: return v.totext();
    }
    return QString();
}

}  // namespace n7v
