#pragma once
// Writes a builder's entries into the word list from a given slot onward.
#include <QStringList>

namespace n7v {

// Stores `entries` in slots `first` .. `first` + size - 1 of `tangolist`,
// growing it with empty slots when it is too short; other slots keep their text.
void storeentries(QStringList& tangolist, const QStringList& entries, qsizetype first = 0);

// Stores `entries` from slot 0 and sets `tangocount` to their number.
void storelist(QStringList& tangolist, qint16& tangocount, const QStringList& entries);

// The word entry of a reading and its display text.
QString wordentry(const QString& reading, const QString& display);

}  // namespace n7v
