// Deep nesting in every kind of JSON the client reads from outside. Each
// reader takes a document nested up to 256 levels and refuses a deeper one
// by its own rule for bad input; 80,000 levels once overflowed the stack in
// every copy of the tree and crashed the client on its first answer, on one
// quote, or on every start.
#include "Info/PXMCacheManager.h"
#include "Info/PXMDeploymentSettings.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/KeyValueCache.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/UserDefaults.h"
#include "host/webkit/WebKitScriptBridge.h"
#include "support/NestedJson.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "support/QuoteListenerLog.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A reader added here also needs a helper, a case in the test's switch, a name in readerName and a
// place in the list of values below.
enum class Reader { Answer, Quote, ScriptMessage, SettingsFile, DefaultsFile, CachedRecord, LinkParameter };

// Declares only code, so the nested extra beside it in the stored record is a key no field asks
// for.
struct CachedItem : PXMBaseDTO {
    std::optional<std::string> code;
    void describeFields(Fields& fields) override { fields("code", code); }
};

void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Each reader is given a document nested `levels` deep in all and answers
// whether it took it; where it did not, it must have applied its rule.
class OutsideJsonNestingTest : public ::testing::TestWithParam<std::tuple<Reader, int>> {
protected:
    // The sink keeps a pointer to this fixture, so TearDown must take it away before the fixture
    // is destroyed.
    void SetUp() override {
        core::Log::setSink([this](core::LogLevel, std::string_view, std::string_view message) {
            logged_.emplace_back(message);
        });
    }
    void TearDown() override { core::Log::setSink({}); }

    // The value under one key of an object, so that the whole is `levels` deep.
    static std::string value() { return nestedJson(std::get<1>(GetParam()) - 1); }

    // The outer object is one level and value() supplies the rest: for 257 levels it nests 256. A
    // refused answer is expected to become the local failure, without data, rather than an
    // exception.
    bool answerIsRead() {
        const auto result = PXMResponseResult::responseResultWithOCResponseObject(
            "{\"code\":200,\"msg\":\"ok\",\"data\":" + value() + "}", std::nullopt);
        if (result.isSuccess()) return result.hasData();
        EXPECT_EQ(result.responseCode(), PXMResponseResult::kCodeLocalFailure) << "the local failure";
        EXPECT_FALSE(result.hasData());
        return false;
    }

    // The listener's log is the evidence here: a refused quote reaches no listener and leaves
    // heard empty. The log writes into heard, so that has to stay alive while quotes come in.
    bool quoteIsHeard() {
        const auto feed = PXMMarketSocketTestAccess::create();
        std::vector<std::string> heard;
        const auto listener = std::make_shared<QuoteListenerLog>("L", heard);
        feed->addDelegate(listener);
        PXMMarketSocketTestAccess::receiveQuotation(*feed,
                                                    "{\"s\":\"EURUSD\",\"t\":1,\"a\":\"1.1\",\"b\":\"1.0\",\"x\":" +
                                                        value() + "}");
        if (heard.empty()) return false;
        EXPECT_EQ(heard, std::vector<std::string>{"L quote EURUSD 1.1/1.0 @1"});
        return true;
    }

    // A refusal is an empty result. An accepted message must carry the whole nested body, compared
    // here with the same text parsed on its own.
    bool scriptMessageIsDecoded() {
        const auto message = host::WebKitScriptBridge::decode(
            "{\"name\":\"toast\",\"origin\":\"https://www.example.com\",\"mainFrame\":true,\"body\":" + value() + "}");
        if (message) {
            EXPECT_EQ(message->body, nlohmann::json::parse(value())) << "the body as posted";
        }
        return message.has_value();
    }

    // The settings beside services are filled in, so that its depth is what decides. A refused
    // file throws, and the message must name the file and say it is not JSON, even though the text
    // is only too deep.
    bool settingsFileIsRead() {
        const fs::path file = temporary_.path() / "settings.json";
        writeFile(file,
                  R"({"frontDomain":"https://api.example.com","market_socketUrl":"wss://feed.example.com",)"
                  R"("webDomain":"https://www.example.com/","appstoreID":"1234567890",)"
                  R"("bodyCipherKeyTable":"000102030405060708090a0b0c0d0e0f1011121314151617","services":)" +
                      value() + "}");
        try {
            PXMDeploymentSettings::fromFile(file);
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "settings file " + file.string() + ": is not JSON");
            return false;
        }
        return true;
    }

    // A refused file is moved out of the way and reported once in the log, which leaves the folder
    // usable: a value saved afterwards must be found by a second UserDefaults opened on the same
    // folder.
    bool defaultsFileIsRead() {
        const fs::path folder = temporary_.path() / "config";
        fs::create_directories(folder);
        writeFile(folder / "defaults.json", "{\"appLanguage\":" + value() + "}");
        core::UserDefaults defaults(folder);
        if (defaults.objectForKey("appLanguage")) return true;
        EXPECT_FALSE(fs::exists(folder / "defaults.json")) << "set aside, for a look later";
        EXPECT_EQ(logged_.size(), 1u);
        defaults.setString("en", "appLanguage");
        EXPECT_EQ(core::UserDefaults(folder).stringForKey("appLanguage"), "en") << "the settings are saved again";
        return false;
    }

    // The text is planted under the slot's key through a KeyValueCache that ends with its
    // statement, before the manager opens the same folder. A refused record reads as none.
    bool cachedRecordIsRead() {
        core::KeyValueCache("com.kelvaro.cache", PXMCacheManager::cacheFolder())
            .setObject("{\"code\":\"week\",\"extra\":" + value() + "}", "PXMCacheTypeDiscoverMasterRanking");
        PXMCacheManager cache;
        const auto record = cache.objectForType<CachedItem>(PXMCacheTypeDiscoverMasterRanking);
        if (record) {
            EXPECT_EQ(record->code, "week");
        }
        return record.has_value();
    }

    // A refusal is an empty result; otherwise the parameter beside the nested one must still be
    // there.
    bool linkParameterIsRead() {
        const auto parameters = PXMRouter::paramsFromJson("{\"symbolCode\":\"EURUSD\",\"x\":" + value() + "}");
        if (parameters) {
            EXPECT_EQ((*parameters)["symbolCode"], "EURUSD");
        }
        return parameters.has_value();
    }

    TemporaryFolder temporary_;
    std::vector<std::string> logged_;
};

// The helper applies the reader's own checks for a refusal; what is left for the test is the
// border, where 256 is still read and 257 is not.
TEST_P(OutsideJsonNestingTest, ReadsUpTo256LevelsAndRefusesDeeperByItsOwnRule) {
    const auto [reader, levels] = GetParam();
    bool read = false;
    switch (reader) {
        case Reader::Answer: read = answerIsRead(); break;
        case Reader::Quote: read = quoteIsHeard(); break;
        case Reader::ScriptMessage: read = scriptMessageIsDecoded(); break;
        case Reader::SettingsFile: read = settingsFileIsRead(); break;
        case Reader::DefaultsFile: read = defaultsFileIsRead(); break;
        case Reader::CachedRecord: read = cachedRecordIsRead(); break;
        case Reader::LinkParameter: read = linkParameterIsRead(); break;
    }
    EXPECT_EQ(read, levels <= 256);
}

// Part of each test's name, so every reader needs a name of its own; GoogleTest refuses
// duplicates.
std::string readerName(Reader reader) {
    switch (reader) {
        case Reader::Answer: return "Answer";
        case Reader::Quote: return "Quote";
        case Reader::ScriptMessage: return "ScriptMessage";
        case Reader::SettingsFile: return "SettingsFile";
        case Reader::DefaultsFile: return "DefaultsFile";
        case Reader::CachedRecord: return "CachedRecord";
        case Reader::LinkParameter: return "LinkParameter";
    }
    return "";
}

// Seven readers at four depths make 28 tests: 255 and 256 are read, 257 and 80000 refused.
INSTANTIATE_TEST_SUITE_P(
    Depths, OutsideJsonNestingTest,
    ::testing::Combine(::testing::Values(Reader::Answer, Reader::Quote, Reader::ScriptMessage, Reader::SettingsFile,
                                         Reader::DefaultsFile, Reader::CachedRecord, Reader::LinkParameter),
                       ::testing::Values(255, 256, 257, 80000)),
    [](const ::testing::TestParamInfo<std::tuple<Reader, int>>& each) {
        // Gives names such as Quote_257Levels; GoogleTest takes only letters, digits and
        // underscores here.
        return readerName(std::get<0>(each.param)) + "_" + std::to_string(std::get<1>(each.param)) + "Levels";
    });

}  // namespace
