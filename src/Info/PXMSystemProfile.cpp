#include "Info/PXMSystemProfile.h"

#include "Info/BundleEx.h"
#include "core/Device.h"
#include "core/Haptics.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// The bundle's identity. The identifier names the device identity's keychain
// item, so it must stay the same from one release to the next.
constexpr const char* kBundleIdentifier = "com.kelvaro.vexlin";
// The product's name where the bundle gives no display name.
constexpr const char* kBundleName = "vexlin";
constexpr const char* kVersion = "1.0.0";
constexpr const char* kBuildVersion = "1";

// The classic status bar that layouts are written against.
constexpr double kClassicStatusBarHeight = 20;

// Below this level the device cannot make an impact felt.
constexpr int kImpactSupportLevel = 2;

}  // namespace

bool PXMSystemProfile::hasSafeArea() {
    const auto window = ui::Application::shared().keyWindow();
    return window && window->safeAreaInsets().bottom > 0;
}

double PXMSystemProfile::iPhoneXOffStatusBarPadding() {
    if (!hasSafeArea()) return 0;
    // Turned sideways the top inset is gone: a layout keeps its own margin
    // rather than losing it to a negative padding.
    return std::max(0.0, ui::Application::shared().keyWindow()->safeAreaInsets().top - kClassicStatusBarHeight);
}

double PXMSystemProfile::iPhoneXOffBottomPadding() {
    if (!hasSafeArea()) return 0;
    return ui::Application::shared().keyWindow()->safeAreaInsets().bottom;
}

double PXMSystemProfile::safeAreaTopAdapter(double length) { return length + iPhoneXOffStatusBarPadding(); }

double PXMSystemProfile::safeAreaBottomAdapter(double length) { return length + iPhoneXOffBottomPadding(); }

void PXMSystemProfile::triggerUIImpactFeedbackGenerator() {
    core::Haptics& haptics = core::Haptics::shared();
    if (haptics.feedbackSupportLevel() < kImpactSupportLevel) return;
    haptics.impactOccurred(core::ImpactStyle::Heavy);
}

std::string PXMSystemProfile::bundleIdentifier() { return kBundleIdentifier; }

std::string PXMSystemProfile::appBundleName() {
    const nlohmann::json info = BundleEx::infoDictionary();
    const auto name = info.find("CFBundleDisplayName");
    if (name != info.end() && name->is_string()) return name->get<std::string>();
    return kBundleName;
}

std::string PXMSystemProfile::appVersion() { return kVersion; }

std::string PXMSystemProfile::appBuildVersion() { return kBuildVersion; }

std::string PXMSystemProfile::phoneModel() { return core::Device::current().model(); }
