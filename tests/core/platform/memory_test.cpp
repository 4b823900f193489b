#include "core/platform/memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace n7v {
namespace {

// Mapping a block's pages ahead of its filling keeps what the block and the memory
// around it hold, wherever in a page the block starts.
TEST(MapBeforeFilling, KeepsWhatTheBlockAndItsNeighboursHold)
{
    constexpr std::size_t megabyte = std::size_t(1) << 20;
    std::vector<unsigned char> memory(5 * megabyte);
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<unsigned char>(i * 7 + 3);
    const std::vector<unsigned char> before = memory;
    for (const std::size_t offset : {0, 1, 4095, 12345})
        mapbeforefilling(memory.data() + megabyte + offset, 3 * megabyte + 123);
    EXPECT_EQ(memory, before);
}

}  // namespace
}  // namespace n7v
