#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The bytes at the start of a block of length zero bytes, as cipher keys and
// initialisation vectors given as texts are laid out; nothing when the bytes
// are longer than the block, so that no part of a key is silently dropped.
std::optional<std::string> zeroPadded(std::string_view bytes, std::size_t length);
