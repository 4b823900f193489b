#pragma once
// The word lists compiled into the program from wordlists/data/.
#include <QString>
#include <QStringList>

namespace n7v {

// The lines of the embedded UTF-8 file `name` ("english.txt", ...), without
// line ends; empty when there is no such file.
QStringList embeddedlist(const QString& name);

}  // namespace n7v
