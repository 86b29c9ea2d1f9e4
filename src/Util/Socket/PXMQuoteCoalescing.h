#pragma once

#include "net/WebSocketInbox.h"

#include <optional>
#include <string>

// Which quotes of the feed may stand in for older ones while the client is
// behind: a newer quote of a symbol takes the place of those of its
// subscription still waiting for the main thread, except for the highest and
// the lowest bid among them (a day's or a candle's range needs those). Only a
// message of one whole quote frame that the feed would pass on is marked, with
// its subscription and symbol as the key and its bid as the level; everything
// else (rates, broken quotes, order and account messages) keeps its place.
// Safe on any thread.
class PXMQuoteCoalescing {
public:
    static std::optional<net::WebSocketInbox::Mark> markOf(const std::string& message);
    static net::WebSocketInbox::Coalescing coalescing();
};
