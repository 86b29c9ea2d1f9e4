#pragma once

#include <string>

// What the application knows about its bundle and the device it runs on.
class PXMSystemProfile {
public:
    PXMSystemProfile() = delete;

    // Layouts are written for a 20-point status bar and no bottom inset; on a
    // phone with a home indicator (its application window has a bottom
    // safe-area inset) the adapters add what the sensor housing and the
    // indicator take. The application window is the key window; with none,
    // nothing is added.
    static bool hasSafeArea();
    static double iPhoneXOffStatusBarPadding();
    static double iPhoneXOffBottomPadding();
    static double safeAreaTopAdapter(double length);
    static double safeAreaBottomAdapter(double length);

    // A heavy haptic tap, on hardware that can make one felt.
    static void triggerUIImpactFeedbackGenerator();

    static std::string bundleIdentifier();
    // The bundle's display name, the product's own name without one.
    static std::string appBundleName();
    // The version people see ("1.0.0") and the build number.
    static std::string appVersion();
    static std::string appBuildVersion();
    // The hardware model identifier ("x86_64", "aarch64").
    static std::string phoneModel();
};
