#pragma once
// A number of seconds as the score windows show it: " 1時間05分09秒".
#include <QString>

namespace n7v {

QString timetext(qint64 seconds);

}  // namespace n7v
