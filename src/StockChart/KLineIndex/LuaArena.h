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
class LuaArena {
public:
    static constexpr std::size_t kBlockSize = 256 * 1024;
    static constexpr std::size_t kLimit = 256 * 1024 * 1024;

    LuaArena() = default;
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

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::byte* newest_ = nullptr;
    std::size_t reserved_ = 0;
};
