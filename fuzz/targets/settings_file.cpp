// The deployment's settings file, as start-up reads it.
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"
#include "FuzzSetup.h"
#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMSettingDTO.h"
#include "core/Url.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// The path is worked out on the first call and then kept, so later inputs in the same process
// overwrite one file.
const fs::path& settingsPath() {
    static const fs::path path = fuzzRunFolder() / "settings.json";
    return path;
}

// True for the secure scheme without query, fragment or user, or for the plain scheme on a
// loopback host; both need a host. The plain branch returns first, so the other three conditions
// apply to the secure scheme alone.
bool isBase(const std::string& address, const std::string& secure, const std::string& plain) {
    const auto url = core::Url::parse(address);
    if (!url || !url->scheme() || url->host().value_or("").empty()) return false;
    if (*url->scheme() == plain) return core::Url::isLoopbackHost(*url->host());
    return *url->scheme() == secure && !url->query() && !url->fragment() && !url->user();
}

// What start-up relies on once the file was accepted.
void checkAccepted(const PXMDeploymentSettings& settings) {
    // isBase has to come first: it refuses an empty address, on which back() would be undefined.
    FUZZ_CHECK(isBase(settings.frontDomain(), "https", "http") && settings.frontDomain().back() != '/');
    FUZZ_CHECK(isBase(settings.market_socketUrl(), "wss", "ws") && settings.market_socketUrl().back() != '/');
    FUZZ_CHECK(isBase(settings.webDomain(), "https", "http") && settings.webDomain().back() == '/');
    FUZZ_CHECK(settings.appstoreID().size() == 10);
    for (const char c : settings.appstoreID()) FUZZ_CHECK(std::isdigit(static_cast<unsigned char>(c)));
    FUZZ_CHECK(settings.bodyCipherKeyTable().size() == 24);
    for (const auto& host : settings.trustedWebHosts()) FUZZ_CHECK(core::Url::parse("https://" + host).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        // The inner block closes the stream, so the text is flushed before fromFile opens the
        // path.
        std::ofstream out(settingsPath(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    // A bad file stops start-up with a message naming the file; never any other failure.
    try {
        // Only std::runtime_error and types derived from it are caught; another exception leaves
        // the function, which libFuzzer reports as a crash.
        checkAccepted(PXMDeploymentSettings::fromFile(settingsPath()));
    } catch (const std::runtime_error& error) {
        FUZZ_CHECK(std::string(error.what()).find(settingsPath().string()) != std::string::npos);
    }

    // The settings record the run-time configuration is made from.
    const auto json = expectedJson<nlohmann::ordered_json>(text);
    const auto record = PXMBaseDTO::modelWithJSONString<PXMSettingDTO>(text);
    // This is checked whether or not the file was accepted above: a JSON object is enough for a
    // record, even one that start-up refuses.
    FUZZ_CHECK(record.has_value() == (json && json->is_object()));
    if (record) {
        FUZZ_CHECK(roundTrips(*record));
        const auto again = PXMBaseDTO::modelWithJSONString<PXMSettingDTO>(record->toJSONString());
        FUZZ_CHECK(again && *again == *record);
    }
    return 0;
}
