#include "core/Keychain.h"

#include "core/Log.h"
#include "core/MemoryKeychainBackend.h"
#include "core/RunLoop.h"
#include "core/SecretServiceKeychainBackend.h"
#include "core/OpenSslBytes.h"

#include <deque>
#include <set>

namespace core {

namespace {

constexpr const char* kKeychainTag = "keychain";

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<Keychain>& replacementKeychain() {
    static std::shared_ptr<Keychain> keychain;
    return keychain;
}

bool isValidName(const std::string& name) { return !name.empty() && name.find('\0') == std::string::npos; }

bool areValidNames(const std::string& service, const std::string& account) {
    if (isValidName(service) && isValidName(account)) return true;
    Log::warning(kKeychainTag, "refused a keychain item with an empty service or account, or one holding a NUL byte");
    return false;
}

}  // namespace

// A store of the secret, or a delete where there is none.
struct Keychain::Write {
    std::string service;
    std::string account;
    std::optional<std::string> secret;

    // How the log names the write: its item, never its secret.
    std::string name() const { return (secret ? "store " : "delete ") + service + "/" + account; }
};

// Shared with the backend's completions, which may come after the keychain has gone.
struct Keychain::State {
    mutable std::mutex mutex;
    // Held also by a call being handed a write, should the store be given up meanwhile.
    std::shared_ptr<KeychainBackend> backend;
    KeychainBackend::Items items;
    // Writes waiting for their turn, oldest first; while writing, one more is on its way.
    std::deque<Write> writes;
    bool writing = false;
    // The item of the write on its way, for the log of one given up.
    std::string writingItem;
    // Counts the stores given up, so that a late answer of one moves no later write on.
    uint64_t backendGeneration = 0;
    // Items this run wrote or deleted before the stored ones came in: theirs is the newer word.
    std::set<std::pair<std::string, std::string>> changedBeforeReady;
    bool ready = false;
    std::vector<std::function<void()>> waiting;

    ~State() {
        for (auto& [key, secret] : items) wipe(secret);
        dropWrites();
    }

    void dropWrites() {
        for (auto& write : writes) {
            if (write.secret) wipe(*write.secret);
        }
        writes.clear();
    }
};

Keychain& Keychain::shared() {
    std::lock_guard lock(sharedMutex());
    if (const auto& replacement = replacementKeychain()) return *replacement;
    static Keychain system(systemBackend());
    return system;
}

void Keychain::setShared(std::shared_ptr<Keychain> keychain) {
    std::lock_guard lock(sharedMutex());
    replacementKeychain() = std::move(keychain);
}

std::unique_ptr<KeychainBackend> Keychain::systemBackend() {
    return std::make_unique<SecretServiceKeychainBackend>();
}

Keychain::Keychain(std::unique_ptr<KeychainBackend> backend, int64_t loadTimeoutMs)
    : state_(std::make_shared<State>()) {
    state_->backend = std::move(backend);
    std::weak_ptr<State> weakState = state_;
    dispatchAfter(loadTimeoutMs, [weakState] {
        const auto state = weakState.lock();
        if (!state || state->ready) return;
        state->backend->cancelLoad();
        finishLoading(state, std::nullopt);
    });
    state_->backend->loadAll([weakState](std::optional<KeychainBackend::Items> items) {
        if (const auto state = weakState.lock()) finishLoading(state, std::move(items));
    });
}

Keychain::~Keychain() = default;

void Keychain::finishLoading(const std::shared_ptr<State>& state, std::optional<KeychainBackend::Items> items) {
    std::vector<std::function<void()>> waiting;
    {
        std::lock_guard lock(state->mutex);
        if (state->ready) return;
        state->ready = true;
        if (items) {
            for (auto& [key, secret] : *items) {
                if (!state->changedBeforeReady.contains(key)) state->items.insert_or_assign(key, std::move(secret));
            }
        } else {
            // What this run has written lives on in items; later writes need go nowhere else.
            state->backend = std::make_shared<MemoryKeychainBackend>();
            state->dropWrites();
            state->writing = false;
            ++state->backendGeneration;
        }
        state->changedBeforeReady.clear();
        waiting.swap(state->waiting);
    }
    if (!items) {
        Log::warning(kKeychainTag, "the Secret Service could not be read: secrets are kept in memory only and will not "
                           "survive a restart");
    }
    for (auto& block : waiting) block();
}

void Keychain::whenReady(std::function<void()> block) {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->ready) {
            state_->waiting.push_back(std::move(block));
            return;
        }
    }
    block();
}

bool Keychain::setSecret(const std::string& service, const std::string& account, const std::string& secret) {
    if (!areValidNames(service, account)) return false;
    {
        std::lock_guard lock(state_->mutex);
        std::string& held = state_->items[{service, account}];
        wipe(held);
        held = secret;
        if (!state_->ready) state_->changedBeforeReady.insert({service, account});
        state_->writes.push_back(Write{service, account, secret});
    }
    sendNextWrite(state_);
    return true;
}

std::optional<std::string> Keychain::secret(const std::string& service, const std::string& account) const {
    if (!areValidNames(service, account)) return std::nullopt;
    std::lock_guard lock(state_->mutex);
    const auto found = state_->items.find({service, account});
    if (found == state_->items.end()) return std::nullopt;
    return found->second;
}

bool Keychain::deleteSecret(const std::string& service, const std::string& account) {
    if (!areValidNames(service, account)) return false;
    {
        std::lock_guard lock(state_->mutex);
        const auto found = state_->items.find({service, account});
        if (found != state_->items.end()) {
            wipe(found->second);
            state_->items.erase(found);
        }
        if (!state_->ready) state_->changedBeforeReady.insert({service, account});
        state_->writes.push_back(Write{service, account, std::nullopt});
    }
    sendNextWrite(state_);
    return true;
}

// The backend is called outside the lock: a store in memory answers before
// the call returns, and its answer sends the next write.
void Keychain::sendNextWrite(const std::shared_ptr<State>& state) {
    std::shared_ptr<KeychainBackend> backend;
    Write write;
    uint64_t generation = 0;
    {
        std::lock_guard lock(state->mutex);
        if (state->writing || state->writes.empty()) return;
        state->writing = true;
        state->writingItem = state->writes.front().name();
        write = std::move(state->writes.front());
        state->writes.pop_front();
        backend = state->backend;
        generation = state->backendGeneration;
    }
    std::weak_ptr<State> weakState = state;
    auto finished = [weakState, generation](bool) {
        if (const auto alive = weakState.lock()) writeFinished(alive, generation);
    };
    if (write.secret) {
        backend->store(write.service, write.account, *write.secret, std::move(finished));
        wipe(*write.secret);
    } else {
        backend->remove(write.service, write.account, std::move(finished));
    }
}

// A failed write is told in the log by the backend; the next goes all the same.
void Keychain::writeFinished(const std::shared_ptr<State>& state, uint64_t backendGeneration) {
    {
        std::lock_guard lock(state->mutex);
        if (backendGeneration != state->backendGeneration) return;
        state->writing = false;
    }
    sendNextWrite(state);
}

bool Keychain::finishWrites(int64_t timeoutMs) {
    const auto settled = [state = state_] {
        std::lock_guard lock(state->mutex);
        return !state->writing && state->writes.empty();
    };
    if (runUntil(settled, timeoutMs)) return true;
    std::string givenUp;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->writing) givenUp = state_->writingItem;
        for (const auto& write : state_->writes) givenUp += (givenUp.empty() ? "" : ", ") + write.name();
        state_->dropWrites();
    }
    Log::warning(kKeychainTag, "the run ends before the keychain took every write; given up: " + givenUp);
    return false;
}

bool Keychain::persists() const {
    std::lock_guard lock(state_->mutex);
    return state_->backend->persists();
}

}  // namespace core
