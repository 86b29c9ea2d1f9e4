#include "Info/PXMSystemProfile.h"

#include "core/Device.h"
#include "core/Haptics.h"

namespace {

// The bundle's identity. The identifier names the device identity's keychain
// item, so it must stay the same from one release to the next.
constexpr const char* kBundleIdentifier = "com.kelvaro.vexlin";
constexpr const char* kBundleName = "vexlin";
constexpr const char* kVersion = "1.0.0";
constexpr const char* kBuildVersion = "1";

// Below this level the device cannot make an impact felt.
constexpr int kImpactSupportLevel = 2;

}  // namespace

void PXMSystemProfile::triggerUIImpactFeedbackGenerator() {
    core::Haptics& haptics = core::Haptics::shared();
    if (haptics.feedbackSupportLevel() < kImpactSupportLevel) return;
    haptics.impactOccurred(core::ImpactStyle::Heavy);
}

std::string PXMSystemProfile::bundleIdentifier() { return kBundleIdentifier; }

std::string PXMSystemProfile::appBundleName() { return kBundleName; }

std::string PXMSystemProfile::appVersion() { return kVersion; }

std::string PXMSystemProfile::appBuildVersion() { return kBuildVersion; }

std::string PXMSystemProfile::phoneModel() { return core::Device::current().model(); }
