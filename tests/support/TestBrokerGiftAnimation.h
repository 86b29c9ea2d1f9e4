#pragma once

#include <cstdint>
#include <string>

// The gift animation files the test broker serves: version-2 animation
// files (a zlib-deflated movie record in the protocol-buffer wire format)
// with the movie's version, view box, frame rate and frame count and no
// sprites yet, written here byte by byte so that the broker needs none of
// the client's code to make them.
class TestBrokerGiftAnimation {
public:
    TestBrokerGiftAnimation() = delete;

    static std::string movie(double width, double height, int64_t fps, int64_t frames);
    // The movie record before deflating.
    static std::string movieRecord(double width, double height, int64_t fps, int64_t frames);
    static std::string deflate(const std::string& bytes);
};
