#pragma once

#include "core/Device.h"

#include <gtest/gtest.h>

// Gives the device a time zone for the life of the object, then hands the
// device back its own.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* identifier) {
        EXPECT_TRUE(core::Device::current().setTimeZoneOverride(identifier)) << identifier;
    }
    ~ScopedTimeZone() { core::Device::current().setTimeZoneOverride(std::nullopt); }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
};
