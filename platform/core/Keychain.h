#pragma once

#include "core/KeychainBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace core {

// Secrets of the application (device identity, session token), each kept
// under a service and an account. Secrets never reach a log or a plain file.
//
// The keychain reads every stored item once, asynchronously, when it is
// made; from then on reads answer at once from what it holds, and writes
// change what it holds at once and reach the store in the background. So no
// call waits for the desktop's Secret Service, however slow or locked it is.
// Writes reach the store one at a time, in the order they were made: the
// service may finish two calls in flight in either order, and an earlier
// delete finishing after a later store would leave no item.
// Code that needs the stored items (the session, the device identity) starts
// from whenReady(). A store that cannot be read in time is given up for this
// run: the secrets are then held in memory only, which the log says once.
class Keychain {
public:
    // How long the stored items may take to arrive (a locked keyring waits for
    // the user) before this run keeps its secrets in memory only.
    static constexpr int64_t kLoadTimeoutMs = 10000;
    // How long a run that ends waits for its writes to reach the store.
    static constexpr int64_t kFinishWritesTimeoutMs = 2000;

    // The application's keychain: the desktop's Secret Service, else memory.
    static Keychain& shared();
    // Replaces what shared() returns, for tests; nullptr returns to the system's keychain.
    static void setShared(std::shared_ptr<Keychain> keychain);

    // Starts reading the backend's items on the main loop.
    explicit Keychain(std::unique_ptr<KeychainBackend> backend, int64_t loadTimeoutMs = kLoadTimeoutMs);
    ~Keychain();
    Keychain(const Keychain&) = delete;
    Keychain& operator=(const Keychain&) = delete;

    // Runs block once the stored items are in: at once when they are, else
    // later on the main loop, in the order of the calls.
    void whenReady(std::function<void()> block);

    // Service and account must be non-empty texts without NUL bytes; any
    // other name is refused, as the Secret Service could not tell it apart.
    // What is written before the stored items are in wins over them.
    bool setSecret(const std::string& service, const std::string& account, const std::string& secret);
    // The item's secret; until the stored items are in, only what this run wrote.
    std::optional<std::string> secret(const std::string& service, const std::string& account) const;
    bool deleteSecret(const std::string& service, const std::string& account);
    // For the end of a run: turns the main loop until every write made so
    // far has reached the store, or timeoutMs has passed. Writes still
    // queued then are given up, and the log names their items (never a
    // secret). Answers whether every write arrived.
    bool finishWrites(int64_t timeoutMs = kFinishWritesTimeoutMs);
    // Whether the secrets reach a store that outlives this run: false once
    // the store was given up (or never was one), so that what must survive a
    // restart and is no secret can be kept elsewhere.
    bool persists() const;

private:
    struct State;
    struct Write;

    static std::unique_ptr<KeychainBackend> systemBackend();
    static void finishLoading(const std::shared_ptr<State>& state, std::optional<KeychainBackend::Items> items);
    // Hands the store the oldest queued write, unless one is still on its way.
    static void sendNextWrite(const std::shared_ptr<State>& state);
    static void writeFinished(const std::shared_ptr<State>& state, uint64_t backendGeneration);

    std::shared_ptr<State> state_;
};

}  // namespace core
