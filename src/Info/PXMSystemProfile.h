#pragma once

#include <string>

// What the application knows about its bundle and the device it runs on.
class PXMSystemProfile {
public:
    PXMSystemProfile() = delete;

    // A heavy haptic tap, on hardware that can make one felt.
    static void triggerUIImpactFeedbackGenerator();

    static std::string bundleIdentifier();
    static std::string appBundleName();
    // The version people see ("1.0.0") and the build number.
    static std::string appVersion();
    static std::string appBuildVersion();
    // The hardware model identifier ("x86_64", "aarch64").
    static std::string phoneModel();
};
