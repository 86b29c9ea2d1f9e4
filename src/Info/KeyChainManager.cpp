#include "Info/KeyChainManager.h"

#include "core/Keychain.h"

// One write: the store replaces the item's earlier secret.
void KeyChainManager::save(const std::string& name, const std::string& data) {
    core::Keychain::shared().setSecret(name, name, data);
}

std::optional<std::string> KeyChainManager::load(const std::string& name) {
    return core::Keychain::shared().secret(name, name);
}

void KeyChainManager::deleteItem(const std::string& name) { core::Keychain::shared().deleteSecret(name, name); }
