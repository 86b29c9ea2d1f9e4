#include "Info/UUIDManager.h"

#include "Info/KeyChainManager.h"
#include "Info/PXMSystemProfile.h"
#include "core/Crypto.h"

#include <glib.h>

#include <cctype>
#include <memory>

namespace {

std::string newIdentity() {
    std::unique_ptr<gchar, decltype(&g_free)> uuid(g_uuid_string_random(), g_free);
    std::string text(uuid.get());
    for (char& c : text) c = c == '-' ? '_' : char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string UUIDManager::uuidKey() { return core::Crypto::md5Hex(PXMSystemProfile::bundleIdentifier() + ".uuid"); }

std::string UUIDManager::UUID() {
    std::string value = KeyChainManager::load(uuidKey()).value_or("");
    if (value.find('-') != std::string::npos) {
        deleteUUID();
        value.clear();
    }
    if (value.empty()) {
        value = newIdentity();
        saveUUID(value);
    }
    return value;
}

void UUIDManager::saveUUID(const std::string& text) {
    if (text.empty()) return;
    KeyChainManager::save(uuidKey(), text);
}

void UUIDManager::deleteUUID() { KeyChainManager::deleteItem(uuidKey()); }
