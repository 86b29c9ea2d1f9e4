#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// The memory of one indicator computation's Lua state. Every object of such
// a state dies with it a moment later, so freeing them one by one (and
// collecting garbage at all) is wasted work: the arena hands memory out from
// large blocks, takes back only its newest piece, and returns everything to
// the system when it goes. Past kLimit bytes it refuses, which Lua reports as
// "not enough memory" instead of letting a runaway script take the machine.
//
// Blocks of the standard size outlive their arena: up to kSpareBlocks of them
// wait, per thread, for the next arena. Memory fresh from the system costs a
// page fault on every page at first touch (and unmapping when it goes back),
// which made up a good share of each computation; a waiting block is
// already mapped. Nothing of a state's contents matters once its state is
// closed, so a reused block carries no meaning over.
class LuaArena {
public:
    static constexpr std::size_t kBlockSize = 256 * 1024;
    static constexpr std::size_t kLimit = 256 * 1024 * 1024;
    static constexpr std::size_t kSpareBlocks = 16;

    LuaArena() = default;
    ~LuaArena();
    LuaArena(const LuaArena&) = delete;
    LuaArena& operator=(const LuaArena&) = delete;

    // Lua's allocator contract (lua_Alloc): nsize 0 frees, a null ptr
    // allocates, anything else resizes; shrinking never fails.
    static void* allocate(void* arena, void* ptr, std::size_t osize, std::size_t nsize);

    // Bytes taken from the system so far.
    std::size_t reserved() const { return reserved_; }

private:
    void* take(std::size_t size);
    void* resize(void* ptr, std::size_t osize, std::size_t nsize);
    void release(void* ptr);
    bool addBlock(std::size_t atLeast);

    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size = 0;
    };
    static std::vector<std::unique_ptr<std::byte[]>>& spareBlocks();

    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::byte* newest_ = nullptr;
    std::size_t reserved_ = 0;
};
