#pragma once

#include "Business/Home/Manager/PXMFrontConfigModel.h"
#include "core/NotificationCenter.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The rule texts and small settings the broker edits on the server, one
// entry per known item. Everything is fetched at start, after every sign-in
// change and after a change of the app language (when the entries start
// over empty); a reader gets an item's value at once when it is there, else
// after a fetch of that item. Nothing is kept on the device. Main thread only.
class PXMFrontConfigManager {
public:
    using Json = nlohmann::ordered_json;
    using ModelPtr = std::shared_ptr<PXMFrontConfigModel>;
    using ResultBlock = std::function<void(const std::optional<Json>& result)>;
    using Block = std::function<void()>;

    // The one instance; made at launch, when it fetches every item.
    static PXMFrontConfigManager& sharedManager();
    PXMFrontConfigManager(const PXMFrontConfigManager&) = delete;
    PXMFrontConfigManager& operator=(const PXMFrontConfigManager&) = delete;

    // Fresh, empty entries for every item, all fetched.
    void config();
    // The value of the item: with a value, start, result and end run at
    // once; without, start runs at once and result (nothing when the fetch
    // failed) and end after a fetch of the item. An unknown code runs none.
    void getResultWithType(int64_t type, ResultBlock resultBlock, Block startBlock, Block endBlock);
    void getResultWithType(int64_t type, ResultBlock resultBlock);
    // Fetches the entries from both endpoints; the completion runs once
    // both have answered. Entries of codes served by neither are dropped.
    void requestFrontConfig(const std::vector<ModelPtr>& models, Block completion);

    const std::vector<ModelPtr>& modelsArray() const { return modelsArray_; }

    // A JSON object or array read from the text; nothing for anything else.
    static std::optional<Json> json2Object(const std::optional<std::string>& text);

private:
    friend class PXMFrontConfigManagerTestAccess;

    PXMFrontConfigManager();
    // Applies one answer's data to the entries that were asked for with keys.
    static void handle(const Json& data, const std::vector<std::string>& keys, const std::vector<ModelPtr>& models);
    ModelPtr p_modelForType(int64_t type) const;
    void handleLoginStatusChanged();

    std::vector<ModelPtr> modelsArray_;
    core::NotificationCenter::Token loginObserver_;
};
