// Cache entries read back from the disk: the stored bytes, the typed cache's
// lists of record texts, and the records made from them.
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"
#include "FuzzSetup.h"
#include "Info/PXMCacheDictionary.h"
#include "core/KeyValueCache.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

core::KeyValueCache& diskCache() {
    static core::KeyValueCache cache("entries", fuzzRunFolder() / "cache");
    return cache;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string key = provider.ConsumeRandomLengthString(64);
    const std::string value = provider.ConsumeRemainingBytesAsString();

    // Any bytes under any key come back from the disk exactly as stored.
    auto& cache = diskCache();
    cache.setObject(value, key);
    cache.removeAllObjectsFromMemory();
    FUZZ_CHECK(cache.objectForKey(key) == value);
    cache.removeObjectForKey(key);
    FUZZ_CHECK(!cache.objectForKey(key).has_value());

    // A stored list of texts reads as the texts it holds, and writes back as
    // a list that reads the same.
    const auto texts = PXMCacheDictionary::decodeTexts(value);
    FUZZ_CHECK(PXMCacheDictionary::decodeTexts(PXMCacheDictionary::encodeTexts(texts)) == texts);

    // A record comes from a cached text exactly when it is a JSON object
    // nested no deeper than the limit, and writes back as the same record.
    const auto expected = expectedJson<nlohmann::ordered_json>(value);
    const auto record = PXMBaseDTO::modelWithJSONString<FuzzRecord>(value);
    FUZZ_CHECK(record.has_value() == (expected && expected->is_object()));
    if (record) FUZZ_CHECK(recordRoundTrips(*record));
    for (const auto& record : PXMBaseDTO::modelArrayWithJSONStrings<FuzzRecord>(texts)) {
        FUZZ_CHECK(recordRoundTrips(record));
    }
    return 0;
}
