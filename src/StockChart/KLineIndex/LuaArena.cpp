/*
 * Serves Lua's allocation calls by moving a pointer through large blocks, so most requests cost a
 * few additions. Only the newest piece can be grown in place, trimmed or taken back; other freed
 * memory waits until the arena is destroyed, when standard blocks go to a per-thread spare list
 * for later arenas.
 */
#include "StockChart/KLineIndex/LuaArena.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t kArenaAlignment = alignof(std::max_align_t);

// Rounds up to a multiple of the alignment, which must be a power of two for the mask: with 16, a
// size of 20 becomes 32.
std::size_t arenaRounded(std::size_t size) { return (size + kArenaAlignment - 1) & ~(kArenaAlignment - 1); }

}  // namespace

std::vector<std::unique_ptr<std::byte[]>>& LuaArena::spareBlocks() {
    thread_local std::vector<std::unique_ptr<std::byte[]>> spare;
    return spare;
}

LuaArena::~LuaArena() {
    auto& spare = spareBlocks();
    for (Block& block : blocks_) {
        if (block.size != kBlockSize || spare.size() >= kSpareBlocks) continue;
        spare.push_back(std::move(block.bytes));
    }
}

void* LuaArena::allocate(void* arena, void* ptr, std::size_t osize, std::size_t nsize) {
    auto& self = *static_cast<LuaArena*>(arena);
    if (nsize == 0) {
        if (ptr) self.release(ptr);
        return nullptr;
    }
    // Without a block, osize names the kind of object; it is not a size.
    if (!ptr) return self.take(nsize);
    return self.resize(ptr, osize, nsize);
}

void* LuaArena::take(std::size_t size) {
    size = arenaRounded(size);
    if (static_cast<std::size_t>(end_ - next_) < size && !addBlock(size)) return nullptr;
    newest_ = next_;
    next_ += size;
    return newest_;
}

void* LuaArena::resize(void* ptr, std::size_t osize, std::size_t nsize) {
    auto* bytes = static_cast<std::byte*>(ptr);
    // Shrinking never moves or fails, which Lua counts on.
    if (nsize <= osize) {
        if (bytes == newest_) next_ = newest_ + arenaRounded(nsize);
        return ptr;
    }
    // The newest piece grows where it lies while its block has room.
    if (bytes == newest_ && static_cast<std::size_t>(end_ - newest_) >= arenaRounded(nsize)) {
        next_ = newest_ + arenaRounded(nsize);
        return ptr;
    }
    void* moved = take(nsize);
    // When take fails, the old piece is left untouched, as Lua expects.
    if (moved) std::memcpy(moved, ptr, osize);
    return moved;
}

void LuaArena::release(void* ptr) {
    if (ptr != newest_) return;
    next_ = newest_;
    // The start of the piece before is not recorded, so a second release in a row reclaims
    // nothing.
    newest_ = nullptr;
}

bool LuaArena::addBlock(std::size_t atLeast) {
    const std::size_t size = std::max(kBlockSize, atLeast);
    // Spare blocks count towards the limit like new ones.
    if (reserved_ + size > kLimit) return false;
    std::unique_ptr<std::byte[]> block;
    if (auto& spare = spareBlocks(); size == kBlockSize && !spare.empty()) {
        block = std::move(spare.back());
        spare.pop_back();
    } else {
        block.reset(new (std::nothrow) std::byte[size]);
    }
    if (!block) return false;
    next_ = block.get();
    end_ = next_ + size;
    newest_ = nullptr;
    reserved_ += size;
    blocks_.push_back({std::move(block), size});
    return true;
}
