#include "Info/KeyChainManager.h"

#include "core/Keychain.h"

void KeyChainManager::save(const std::string& name, const std::string& data) {
    core::Keychain& keychain = core::Keychain::shared();
    keychain.deleteSecret(name, name);
    keychain.setSecret(name, name, data);
}

std::optional<std::string> KeyChainManager::load(const std::string& name) {
    return core::Keychain::shared().secret(name, name);
}

void KeyChainManager::deleteItem(const std::string& name) { core::Keychain::shared().deleteSecret(name, name); }
