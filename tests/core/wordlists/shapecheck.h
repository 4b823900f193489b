#pragma once
// Compares a list's shape with the profile it was generated for.
#include "listrules.h"

#include <gtest/gtest.h>

namespace n7v::listrules {

// Every size within 15% of its wanted number (at least 10 entries either way).
inline void expectclose(const Histogram& actual, const Histogram& wanted, const char* what)
{
    for (const auto& [size, count] : wanted) {
        const int found = actual.count(size) ? actual.at(size) : 0;
        EXPECT_NEAR(found, count, std::max(10.0, count * 0.15)) << what << " of " << size;
    }
    for (const auto& [size, count] : actual)
        EXPECT_TRUE(wanted.count(size)) << count << " " << what << " of " << size << ", none wanted";
}

}  // namespace n7v::listrules
