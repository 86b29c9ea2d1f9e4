// Deep nesting in every kind of JSON the client reads from outside: answers,
// feed quotes, page messages, the settings and defaults files, cached records
// and links' "jsonParam". A short input describes a document of up to 100,000
// levels, so that depths far beyond what fits in a mutated input of a few
// kilobytes are tried at the speed of small inputs:
//
//   byte 0       which reader (its number modulo kReaders)
//   bytes 1-3    how many levels, little-endian, modulo kMaxLevels + 1
//   byte 4       the shape: bit i set makes level i (of every eight) an object {"k":...}, else an array [...]
//   the rest     the innermost value, as text (valid JSON or not)
//
// Whatever the depth, no reader crashes; each takes exactly the documents
// that are JSON nested at most core::kMaxJsonNesting deep, and treats every
// other one by its own rule for bad input.
#include "Extension/NSString+JSON.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"
#include "FuzzSetup.h"
#include "Info/PXMDeploymentSettings.h"
#include "Request/PXMResponseResult.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "core/JsonParsing.h"
#include "core/UserDefaults.h"
#include "host/webkit/WebKitScriptBridge.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr int kReaders = 7;
constexpr uint32_t kMaxLevels = 100000;
constexpr std::size_t kHeaderBytes = 5;

// The shape repeats every eight levels, so whole blocks of eight are written at once.
std::string nested(uint32_t levels, uint8_t shape, std::string_view inner) {
    const auto isObject = [shape](uint32_t level) { return ((shape >> (level % 8)) & 1) != 0; };
    std::string openBlock;
    std::string closeBlock;
    for (uint32_t level = 0; level < 8; ++level) {
        openBlock += isObject(level) ? "{\"k\":" : "[";
        closeBlock.insert(closeBlock.begin(), isObject(level) ? '}' : ']');
    }
    const uint32_t blocks = levels / 8;
    const uint32_t rest = levels % 8;
    std::string restOpen;
    std::string restClose;
    for (uint32_t level = 0; level < rest; ++level) {
        restOpen += isObject(level) ? "{\"k\":" : "[";
        restClose.insert(restClose.begin(), isObject(level) ? '}' : ']');
    }
    // Written with memcpy, as appending block by block costs the fuzzer more than the readers do.
    std::string text(std::size_t{blocks} * (openBlock.size() + closeBlock.size()) + restOpen.size() + inner.size() +
                         restClose.size(),
                     ' ');
    char* out = text.data();
    for (uint32_t block = 0; block < blocks; ++block, out += openBlock.size()) {
        std::memcpy(out, openBlock.data(), openBlock.size());
    }
    for (const std::string_view part : {std::string_view(restOpen), inner, std::string_view(restClose)}) {
        std::memcpy(out, part.data(), part.size());
        out += part.size();
    }
    for (uint32_t block = 0; block < blocks; ++block, out += closeBlock.size()) {
        std::memcpy(out, closeBlock.data(), closeBlock.size());
    }
    return text;
}

// What the reader must make of a document whose value is opened inside
// `opened` arrays and objects: a value beneath more levels than the limit is
// refused whatever follows, as every one of them is still open there; any
// other document is short enough to be checked whole.
template <typename Json>
std::optional<Json> expectedNested(std::string_view text, uint32_t opened) {
    if (opened > static_cast<uint32_t>(core::kMaxJsonNesting)) return std::nullopt;
    return expectedJson<Json>(text);
}

void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// An answer whose data holds the value: read, or the local failure.
void checkAnswer(const std::string& value, uint32_t levels) {
    const std::string body = "{\"code\":200,\"data\":{\"x\":" + value + "}}";
    const auto expected = expectedNested<nlohmann::ordered_json>(body, levels + 2);
    const auto result = PXMResponseResult::responseResultWithOCResponseObject(body, std::nullopt);
    if (!expected) {
        FUZZ_CHECK(result.responseCode() == PXMResponseResult::kCodeLocalFailure && !result.hasData());
        return;
    }
    FUZZ_CHECK(result.isSuccess() && result.rawData() && *result.rawData() == (*expected)["data"]);
}

// A quote on the feed: a record, or dropped.
void checkQuote(const std::string& value, uint32_t levels) {
    const std::string body = "{\"s\":\"EURUSD\",\"a\":\"1.1\",\"b\":\"1.0\",\"x\":" + value + "}";
    const auto quote =
        PXMBaseDTO::modelWithJSON<PXMLatestMarketDTO>(core::parseFlatOrderedJson(body).value_or(nullptr));
    FUZZ_CHECK(quote.has_value() == expectedNested<nlohmann::ordered_json>(body, levels + 1).has_value());
    if (quote) FUZZ_CHECK(quote->s == "EURUSD" && quote->a == "1.1");
}

// A page's message: decoded with its body as posted, or ignored.
void checkScriptMessage(const std::string& value, uint32_t levels) {
    const std::string payload =
        "{\"name\":\"toast\",\"origin\":\"https://www.example.com\",\"mainFrame\":true,\"body\":" + value + "}";
    const auto expected = expectedNested<nlohmann::json>(payload, levels + 1);
    const auto message = host::WebKitScriptBridge::decode(payload);
    FUZZ_CHECK(message.has_value() == expected.has_value());
    if (message) FUZZ_CHECK(message->body == (*expected)["body"]);
}

// The settings file: read, or start-up stops with a message naming the file.
void checkSettingsFile(const std::string& value, uint32_t levels) {
    const std::string text =
        "{\"frontDomain\":\"https://api.example.com\",\"market_socketUrl\":\"wss://feed.example.com\","
        "\"webDomain\":\"https://www.example.com/\",\"appstoreID\":\"1234567890\","
        "\"bodyCipherKeyTable\":\"000102030405060708090a0b0c0d0e0f1011121314151617\",\"services\":" +
        value + "}";
    static const fs::path file = fuzzRunFolder() / "nested-settings.json";
    writeFile(file, text);
    bool accepted = true;
    try {
        PXMDeploymentSettings::fromFile(file);
    } catch (const std::runtime_error& error) {
        accepted = false;
        FUZZ_CHECK(std::string(error.what()).find(file.string()) != std::string::npos);
    }
    FUZZ_CHECK(accepted == expectedNested<nlohmann::json>(text, levels + 1).has_value());
}

// The defaults file: read whole, or set aside and the settings start empty.
void checkDefaultsFile(const std::string& value, uint32_t levels) {
    const std::string text = "{\"appLanguage\":" + value + "}";
    static const fs::path folder = fuzzRunFolder() / "nested-defaults";
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeFile(folder / "defaults.json", text);
    const auto expected = expectedNested<nlohmann::json>(text, levels + 1);
    const core::UserDefaults defaults(folder);
    FUZZ_CHECK(defaults.dictionaryRepresentation() == expected.value_or(nlohmann::json::object()));
    FUZZ_CHECK(fs::exists(folder / "defaults.json") == expected.has_value());
}

// A cached record: rebuilt, or left out.
void checkCachedRecord(const std::string& value, uint32_t levels) {
    const std::string text = "{\"title\":\"Deposit\",\"extra\":" + value + "}";
    const auto record = PXMBaseDTO::modelWithJSONString<FuzzRecord>(text);
    FUZZ_CHECK(record.has_value() == expectedNested<nlohmann::ordered_json>(text, levels + 1).has_value());
    if (record) FUZZ_CHECK(recordRoundTrips(*record));
}

// A link's "jsonParam": its value, or none.
void checkLinkParameter(const std::string& value, uint32_t levels) {
    const std::string text = "{\"symbolCode\":\"EURUSD\",\"extra\":" + value + "}";
    const auto expected = expectedNested<nlohmann::ordered_json>(text, levels + 1);
    const auto object = zt_objectFromJSONString(text);
    FUZZ_CHECK(object.has_value() == expected.has_value());
    if (object) FUZZ_CHECK(*object == *expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return 0;
    const int reader = data[0] % kReaders;
    const uint32_t levels = (data[1] | (uint32_t{data[2]} << 8) | (uint32_t{data[3]} << 16)) % (kMaxLevels + 1);
    const uint8_t shape = data[4];
    const std::string value = nested(levels, shape, std::string_view(reinterpret_cast<const char*>(data) + kHeaderBytes,
                                                                     size - kHeaderBytes));
    switch (reader) {
        case 0: checkAnswer(value, levels); break;
        case 1: checkQuote(value, levels); break;
        case 2: checkScriptMessage(value, levels); break;
        case 3: checkSettingsFile(value, levels); break;
        case 4: checkDefaultsFile(value, levels); break;
        case 5: checkCachedRecord(value, levels); break;
        default: checkLinkParameter(value, levels); break;
    }
    return 0;
}
