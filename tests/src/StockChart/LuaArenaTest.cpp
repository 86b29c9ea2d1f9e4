/*
 * Drives an arena allocator through the four-argument call that Lua uses for its memory: a null
 * block asks for a piece, a new size of zero gives one back, and other sizes resize it. What
 * happens to a piece depends on whether it is the newest one, so tests hand out a second piece
 * when they need the first to be an older one.
 */
#include "StockChart/KLineIndex/LuaArena.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void* arenaCall(LuaArena& arena, void* block, std::size_t oldSize, std::size_t newSize) {
    return LuaArena::allocate(&arena, block, oldSize, newSize);
}

TEST(LuaArenaTest, TheNewestPieceGrowsAndShrinksInPlaceAndIsTakenBack) {
    LuaArena arena;
    void* first = arenaCall(arena, nullptr, 0, 100);
    void* second = arenaCall(arena, nullptr, 0, 100);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(arenaCall(arena, second, 100, 400), second);
    EXPECT_EQ(arenaCall(arena, second, 400, 50), second);
    // Freed, the newest piece is where the next one goes.
    EXPECT_EQ(arenaCall(arena, second, 50, 0), nullptr);
    EXPECT_EQ(arenaCall(arena, nullptr, 0, 60), second);
}

TEST(LuaArenaTest, AnOlderPieceMovesWithItsBytesWhenItGrows) {
    LuaArena arena;
    auto* first = static_cast<char*>(arenaCall(arena, nullptr, 0, 8));
    // Seven letters and the terminating zero fill all 8 bytes.
    std::memcpy(first, "candles", 8);
    ASSERT_NE(arenaCall(arena, nullptr, 0, 8), nullptr);
    auto* moved = static_cast<char*>(arenaCall(arena, first, 8, 64));
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, first);
    EXPECT_STREQ(moved, "candles");
}

TEST(LuaArenaTest, AnOlderPieceFreedStaysTakenUntilTheArenaGoes) {
    LuaArena arena;
    void* older = arenaCall(arena, nullptr, 0, 32);
    ASSERT_NE(arenaCall(arena, nullptr, 0, 32), nullptr);
    EXPECT_EQ(arenaCall(arena, older, 32, 0), nullptr);
    EXPECT_NE(arenaCall(arena, nullptr, 0, 32), older);
}

TEST(LuaArenaTest, PiecesLargerThanABlockGetBlocksOfTheirOwnUpToTheLimit) {
    LuaArena arena;
    void* large = arenaCall(arena, nullptr, 0, LuaArena::kBlockSize * 2);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(arena.reserved(), LuaArena::kBlockSize * 2);
    // Asking for kLimit on top of the two blocks' worth already reserved is refused with null, and
    // the refusal leaves the total as it was.
    EXPECT_EQ(arenaCall(arena, nullptr, 0, LuaArena::kLimit), nullptr);
    EXPECT_EQ(arena.reserved(), LuaArena::kBlockSize * 2);
}

TEST(LuaArenaTest, AFinishedArenasStandardBlockServesTheNextArenaButALargeOneGoesBack) {
    void* first = nullptr;
    {
        LuaArena arena;
        first = arenaCall(arena, nullptr, 0, 64);
        ASSERT_NE(first, nullptr);
        // Gets a block of its own; when the scope ends, only the standard block is kept for reuse.
        ASSERT_NE(arenaCall(arena, nullptr, 0, LuaArena::kBlockSize * 2), nullptr);
    }
    LuaArena next;
    EXPECT_EQ(arenaCall(next, nullptr, 0, 64), first);
    EXPECT_EQ(next.reserved(), LuaArena::kBlockSize);
}

}  // namespace
