#pragma once
// A journal of planned record changes as a save writes one, for a test to plant:
// entries (one line each), closed by an end line that counts them and, in the
// formats that have one, the checksum of everything before it. Format 4 is
// today's; 3 and 2 are those an earlier version wrote (a renumbering without its
// stand-in, and 2 without the checksum either).
#include <QByteArray>
#include <QCryptographicHash>

namespace n7v::fixtures {

inline QByteArray journaltext(const QByteArray& entries, int count, int format = 4)
{
    const QByteArray written = "n7v record journal " + QByteArray::number(format) + '\n' + entries;
    const QByteArray end = written + "end\t" + QByteArray::number(count);
    if (format == 2) return end + '\n';
    return end + '\t' + QCryptographicHash::hash(written, QCryptographicHash::Sha256).toHex() + '\n';
}

}  // namespace n7v::fixtures
