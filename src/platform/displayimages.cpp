/*
 * Turns off Qt's X shared-memory image path through an environment variable.
 */
#include "platform/displayimages.h"

#include <QByteArray>
#include <QtGlobal>

namespace n7v {

void sendimagesoverconnection() { qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1")); }

}  // namespace n7v
