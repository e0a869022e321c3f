#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#if CAREDAY_MIMALLOC
#include <mimalloc.h>

namespace careday {
namespace {

// The allocator is taken over by linking alone, which a linker dropping
// unused libraries would undo without a word.
TEST(Allocator, MallocAndNewComeFromMimalloc) {
    const auto block = std::make_unique<char[]>(64);
    EXPECT_TRUE(mi_is_in_heap_region(block.get()));
    void* raw = std::malloc(32);
    ASSERT_NE(raw, nullptr);
    EXPECT_TRUE(mi_is_in_heap_region(raw));
    std::free(raw);
}

}  // namespace
}  // namespace careday
#endif
