#pragma once
// `value`: the dynamically typed cell the game keeps its settings and records
// in: empty, integer, 64-bit float, text or date.
//
//   value a;                 // empty: 0 in arithmetic, "" when joined to a text
//   value n = 3, f = 0.5, t = u"300"_qs, d = QDateTime(...);
//   n + f            -> 3.5 (a number)
//   t + n            -> 303 (a text that reads as a number counts as one)
//   t + value(u"x"_qs) -> "300x" (two texts join)
//   a.totext() == ""; n.totext() == "3"; Str(f) == " .5"
//   value(2.5).tointeger() == 2 (a float stored into an integer rounds halves to even)
//   t == value(300) is true; value(u"b"_qs) > value(u"a"_qs) by character codes
//
// Values read from record files come from RecordReader (common/recordfile.h).
#include <QDateTime>
#include <QString>
#include <concepts>
#include <variant>

namespace n7v {

class value {
public:
    enum class kind { empty, integer, floating, text, date };

    value() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) value(T number)
        : cell_(static_cast<qint64>(number))
    {
    }
    value(double number)
        : cell_(number)
    {
    }
    value(const QString& text)
        : cell_(text)
    {
    }
    value(const char16_t* text)
        : cell_(QString::fromUtf16(text))
    {
    }
    value(const char* text)
        : cell_(QString::fromUtf8(text))
    {
    }
    value(const QDateTime& date)
        : cell_(date)
    {
    }

    kind type() const { return static_cast<kind>(cell_.index()); }
    bool isempty() const { return type() == kind::empty; }
    bool isnumber() const { return type() == kind::integer || type() == kind::floating; }
    bool istext() const { return type() == kind::text; }
    bool isdate() const { return type() == kind::date; }
    // A number, or a text that reads as a number (a number written in quotes).
    bool isnumeric() const;

    // Number of the value: empty is 0, a numeric text its number, any other text 0
    // (*ok is then false). A date counts days since 1899-12-30, as the runtime does.
    double todouble(bool* ok = nullptr) const;
    // The number stored into an integer: rounded, halves to the even neighbour.
    qint64 tointeger(bool* ok = nullptr) const;
    // The text the value gives when joined to a text: "" for empty, the plain
    // number text ("0.5", "3"), the text itself, a date as "2004/01/15 21:03:44".
    QString totext() const;
    QDateTime todate() const;  // invalid unless the value is a date

    friend value operator+(const value& a, const value& b);
    friend value operator-(const value& a, const value& b);
    friend bool operator==(const value& a, const value& b) { return compare(a, b) == 0; }
    friend bool operator!=(const value& a, const value& b) { return compare(a, b) != 0; }
    friend bool operator<(const value& a, const value& b) { return compare(a, b) < 0; }
    friend bool operator>(const value& a, const value& b) { return compare(a, b) > 0; }
    friend bool operator<=(const value& a, const value& b) { return compare(a, b) <= 0; }
    friend bool operator>=(const value& a, const value& b) { return compare(a, b) >= 0; }

    // Numbers (and numeric texts against numbers) compare by value, texts by
    // character codes, empty as 0 against a number and "" against a text.
    static int compare(const value& a, const value& b);

private:
    std::variant<std::monostate, qint64, double, QString, QDateTime> cell_;
};

// Str text of a value: " 3", " .5", "-2"; empty gives " 0"; a numeric text
// gives the Str of its number; any other text or a date gives its text.
QString Str(const value& v);

}  // namespace n7v
