#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace core {

// Where the keychain keeps its secrets. An item is found by its service and
// account. Every operation answers through its completion on the main loop,
// possibly before the call returns (a store in memory) or much later (a
// desktop service that first asks the user to unlock it); none blocks the
// caller. Implementations never write a secret to a log or in the clear to disk.
class KeychainBackend {
public:
    // Secrets by (service, account).
    using Items = std::map<std::pair<std::string, std::string>, std::string>;
    using LoadCompletion = std::function<void(std::optional<Items> items)>;
    using Completion = std::function<void(bool succeeded)>;

    virtual ~KeychainBackend() = default;

    // Reads every item of the application; nothing when the store cannot be read.
    virtual void loadAll(LoadCompletion completion) = 0;
    // Stores the secret, replacing the item's earlier one.
    virtual void store(const std::string& service, const std::string& account, const std::string& secret,
                       Completion completion) = 0;
    // Removes the item; succeeds also when there was none.
    virtual void remove(const std::string& service, const std::string& account, Completion completion) = 0;
    // Gives up the read in flight, if any: its completion then reports nothing.
    virtual void cancelLoad() {}
    // Whether what is stored outlives the process.
    virtual bool persists() const { return true; }
};

}  // namespace core
