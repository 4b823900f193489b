#pragma once
// Pieces every score table shares: its pages, and speeds in the two units the
// tables show (keystrokes per minute "0.00", seconds per keystroke "0.000").
//
//   PageButtons b = pagebuttons(page, games, 20);   // b.previous, b.next
//   perminutetext(0.5) == "120.00"   secondstext(0.5) == "0.500"   perminutetext(0) == ""
#include <QString>
#include <QtGlobal>

#include <limits>
#include <optional>

namespace n7v {

struct PageButtons {
    bool previous = false;
    bool next = false;
};

// Page p shows rows perPage * p + 1 .. perPage * p + perPage. The next-page button
// goes once the page index reaches Int(count / perPage) (so a full last page is
// followed by one empty page), or at lastPage; the previous-page button on page 0.
PageButtons pagebuttons(qint64 page, qint64 count, int perPage, qint64 lastPage = std::numeric_limits<qint64>::max());

// The row of the table shown as row `row` (1-based) of page `page`.
inline qint64 pagerow(qint64 page, int perPage, int row) { return page * perPage + row; }

// Seconds per keystroke turned into keystrokes per minute; none when the seconds
// are not a positive finite number (an edited or empty row), so no division by
// zero reaches a cell.
std::optional<double> perminute(double secondsPerKey);

// "0.00" keystrokes per minute, or "" when there is none.
QString perminutetext(double secondsPerKey);
// "0.000" seconds per keystroke, or "" when the value is not finite.
QString secondstext(double secondsPerKey);

// The unit of the speed columns, named by the header above them.
enum class SpeedUnit { KeysPerMinute, SecondsPerKey };
QString speedunitcaption(SpeedUnit unit);  // "速度（打／分）" or "速度（秒／打）"
SpeedUnit otherspeedunit(SpeedUnit unit);
// A mean interval in the unit: keystrokes per minute or seconds per keystroke.
QString speedtext(double secondsPerKey, SpeedUnit unit);

}  // namespace n7v
