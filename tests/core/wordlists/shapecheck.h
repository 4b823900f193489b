#pragma once
// Compares a list's shape with the profile it was generated for.
#include "listrules.h"

#include <gtest/gtest.h>

namespace n7v::listrules {

// Every count within 15% of its wanted number (at least 10 entries either way).
inline void expectclose(int found, int wanted, const std::string& what)
{
    EXPECT_NEAR(found, wanted, std::max(10.0, wanted * 0.15)) << what;
}

inline void expectclose(const Histogram& actual, const Histogram& wanted, const char* what)
{
    for (const auto& [size, count] : wanted) {
        expectclose(actual.count(size) ? actual.at(size) : 0, count, std::string(what) + " of " + std::to_string(size));
    }
    for (const auto& [size, count] : actual)
        EXPECT_TRUE(wanted.count(size)) << count << " " << what << " of " << size << ", none wanted";
}

inline void expectclose(const std::map<QString, int>& actual, const std::map<QString, int>& wanted)
{
    for (const auto& [kind, count] : wanted)
        expectclose(actual.count(kind) ? actual.at(kind) : 0, count, "entries of kind " + kind.toStdString());
    for (const auto& [kind, count] : actual)
        EXPECT_TRUE(wanted.count(kind)) << count << " entries of kind " << kind.toStdString() << ", none wanted";
}

}  // namespace n7v::listrules
