/*
 * Chooses the random source the program draws from: an installed one when set, otherwise a single
 * clock-seeded system source built on first use.
 */
#include "core/platform/random.h"

#include <QDateTime>

namespace n7v {

SystemRandom::SystemRandom()
    : generator_(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()))
{
}

namespace {
RandomSource* installedRandom = nullptr;
}

RandomSource& apprandom()
{
    static SystemRandom systemRandom;
    return installedRandom ? *installedRandom : systemRandom;
}

void setapprandom(RandomSource* source) { installedRandom = source; }

}  // namespace n7v
