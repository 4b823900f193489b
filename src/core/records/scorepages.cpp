/*
 * Holds the page-button rule and the speed conversions every score table uses; speedtext picks
 * between the two unit formatters.
 */
#include "core/records/scorepages.h"

#include "core/common/numbertext.h"

#include <cmath>

namespace n7v {

PageButtons pagebuttons(qint64 page, qint64 count, int perPage, qint64 lastPage)
{
    // Integer division: 40 rows at 20 a page give 2, so page 2 (rows 41 to 60) is reachable but
    // has no next; 45 rows also give 2, and 0 rows give no next on page 0.
    const qint64 lastFullPage = count / perPage;
    return {page != 0, page < lastFullPage && page < lastPage};
}

std::optional<double> perminute(double secondsPerKey)
{
    if (!std::isfinite(secondsPerKey) || secondsPerKey <= 0) return std::nullopt;
    return 60 / secondsPerKey;
}

QString perminutetext(double secondsPerKey)
{
    const std::optional<double> speed = perminute(secondsPerKey);
    return speed ? Format(*speed, QStringLiteral("0.00")) : QString();
}

QString secondstext(double secondsPerKey)
{
    // Only infinity and NaN are left blank; zero and negative values still print, unlike in
    // perminutetext.
    return std::isfinite(secondsPerKey) ? Format(secondsPerKey, QStringLiteral("0.000")) : QString();
}

QString speedunitcaption(SpeedUnit unit)
{
    return unit == SpeedUnit::KeysPerMinute ? QStringLiteral(u"速度（打／分）") : QStringLiteral(u"速度（秒／打）");
}

SpeedUnit otherspeedunit(SpeedUnit unit)
{
    return unit == SpeedUnit::KeysPerMinute ? SpeedUnit::SecondsPerKey : SpeedUnit::KeysPerMinute;
}

QString speedtext(double secondsPerKey, SpeedUnit unit)
{
    return unit == SpeedUnit::KeysPerMinute ? perminutetext(secondsPerKey) : secondstext(secondsPerKey);
}

}  // namespace n7v
