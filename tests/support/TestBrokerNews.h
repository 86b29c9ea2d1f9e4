#pragma once

class TestBroker;

// The news feed: three categories ("/news/category") and 40 items, newest
// first, in pages of 20 ("/news/list", "category" narrowing them, the
// empty text for all). Every third item has a thumbnail the broker serves,
// the first also a banner; each carries the signed-in user's like (kept by
// "/social/support" with type "NEWS") and links to an article page the
// broker serves.
class TestBrokerNews {
public:
    static constexpr int kItemCount = 40;
    static constexpr int kPageSize = 20;

    TestBrokerNews() = delete;

    static void serve(TestBroker& broker);
};
