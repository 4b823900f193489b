/*
 * Splits a count of seconds into hours, two-digit minutes and two-digit seconds, so 3909 gives 1,
 * 05 and 09.
 */
#include "core/records/timetext.h"

#include "core/common/numbertext.h"

namespace n7v {

QString timetext(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    const qint64 rest = seconds - hours * 3600;
    const QString twodigits = QStringLiteral("00");
    return Str(hours) + QStringLiteral(u"時間") + Format(static_cast<double>(rest / 60), twodigits)
        + QStringLiteral(u"分") + Format(static_cast<double>(rest % 60), twodigits) + QStringLiteral(u"秒");
}

}  // namespace n7v
