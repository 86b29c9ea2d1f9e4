/*
 * Turns each keychain request into one asynchronous libsecret call and hands the answer to the
 * caller's completion. A request moves its completion to the heap and passes it as the callback's
 * user data; the matching finish function takes it back into a unique_ptr, which frees it once the
 * answer is given. The finish functions never touch the backend object, so requests and answers
 * meet only in that pointer. Only a load can be cancelled, through the one cancellable the object
 * holds.
 */
#include "core/SecretServiceKeychainBackend.h"

#include "core/Log.h"

#include <libsecret/secret.h>

#include <memory>

namespace core {

namespace {

constexpr const char* kSecretServiceTag = "keychain";

// Search, store and clear all go through this one schema, so an item stored here is found again by
// the same name and attributes. It is static because libsecret gets a pointer to it.
const SecretSchema* passwordSchema() {
    static const SecretSchema schema = {
        "org.vexlin.Password",
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
    };
    return &schema;
}

// Logs what went wrong; libsecret's messages describe the service, never an item's secret.
void logFailure(const char* what, GError* error) {
    // The message is read before the error is freed; the caller must not use the error afterwards.
    Log::warning(kSecretServiceTag, std::string(what) + ": " + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
}

// An item's attribute, or the empty text.
std::string attribute(GHashTable* attributes, const char* name) {
    // The table owns the text, so it is copied into the result before readItem lets go of the
    // table.
    const auto* value = static_cast<const char*>(g_hash_table_lookup(attributes, name));
    return value ? value : "";
}

// The item's service, account and secret; nothing for an item not fully read.
std::optional<std::pair<std::pair<std::string, std::string>, std::string>> readItem(SecretRetrievable* retrievable) {
    if (!SECRET_IS_ITEM(retrievable)) return std::nullopt;
    SecretItem* item = SECRET_ITEM(retrievable);
    SecretValue* value = secret_item_get_secret(item);
    if (!value) return std::nullopt;  // still locked
    GHashTable* attributes = secret_item_get_attributes(item);
    std::pair<std::string, std::string> key{attribute(attributes, "service"), attribute(attributes, "account")};
    g_hash_table_unref(attributes);
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    // Built from the length, not up to a terminator, so a secret may hold zero bytes; the copy
    // must be made before the value is released.
    std::string secret(bytes, length);
    secret_value_unref(value);
    // A missing attribute and an empty one look the same here, and either leaves the item out.
    if (key.first.empty() || key.second.empty()) return std::nullopt;
    return std::make_pair(std::move(key), std::move(secret));
}

void loadFinished(GObject*, GAsyncResult* result, gpointer data) {
    // The completion is called without a check, so loadAll must be given one that holds a
    // function; those of store and remove may be empty.
    std::unique_ptr<KeychainBackend::LoadCompletion> completion(static_cast<KeychainBackend::LoadCompletion*>(data));
    GError* error = nullptr;
    GList* found = secret_password_search_finish(result, &error);
    // A search ended by cancelLoad arrives here as well, so its completion still runs, with
    // nothing.
    if (error) {
        // The keychain announces the fall-back to memory as the one warning;
        // why the service could not be read is told beside it.
        Log::info(kSecretServiceTag, std::string("cannot read the keychain: ") + error->message);
        g_error_free(error);
        (*completion)(std::nullopt);
        return;
    }
    // When no item matches, the list is null and the completion gets empty items, which is a
    // different answer from the nullopt of a failed search.
    KeychainBackend::Items items;
    for (GList* each = found; each; each = each->next) {
        if (auto item = readItem(SECRET_RETRIEVABLE(each->data))) items.insert(std::move(*item));
    }
    // The list and a reference to each item belong to this function; readItem has copied what is
    // needed.
    g_list_free_full(found, g_object_unref);
    (*completion)(std::move(items));
}

void storeFinished(GObject*, GAsyncResult* result, gpointer data) {
    std::unique_ptr<KeychainBackend::Completion> completion(static_cast<KeychainBackend::Completion*>(data));
    GError* error = nullptr;
    const bool stored = secret_password_store_finish(result, &error);
    if (!stored) logFailure("cannot store a keychain item", error);
    if (*completion) (*completion)(stored);
}

void removeFinished(GObject*, GAsyncResult* result, gpointer data) {
    std::unique_ptr<KeychainBackend::Completion> completion(static_cast<KeychainBackend::Completion*>(data));
    GError* error = nullptr;
    secret_password_clear_finish(result, &error);  // false also when there was nothing to remove
    // Judged by the error alone, so removing an item that does not exist counts as success.
    const bool removed = error == nullptr;
    if (!removed) logFailure("cannot delete a keychain item", error);
    if (*completion) (*completion)(removed);
}

}  // namespace

SecretServiceKeychainBackend::SecretServiceKeychainBackend() = default;

SecretServiceKeychainBackend::~SecretServiceKeychainBackend() {
    // Releases only this object's reference and cancels nothing.
    if (loadCancellable_) g_object_unref(loadCancellable_);
}

void SecretServiceKeychainBackend::loadAll(LoadCompletion completion) {
    // A cancelled cancellable stays cancelled, so each load gets a fresh one; cancelLoad then
    // reaches only the latest load.
    if (loadCancellable_) g_object_unref(loadCancellable_);
    loadCancellable_ = g_cancellable_new();
    // Without LOAD_SECRETS readItem would find no secret in an item, and without ALL the search
    // would stop at the first match. No attributes are given, so the schema alone selects the
    // items.
    const auto flags =
        static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
    secret_password_search(passwordSchema(), flags, loadCancellable_, loadFinished,
                           new LoadCompletion(std::move(completion)), nullptr);
}

void SecretServiceKeychainBackend::cancelLoad() {
    if (loadCancellable_) g_cancellable_cancel(loadCancellable_);
}

void SecretServiceKeychainBackend::store(const std::string& service, const std::string& account,
                                         const std::string& secret, Completion completion) {
    // libsecret copies the bytes into memory that is never swapped out.
    SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
    const std::string label = "vexlin " + service;
    // Service and account act as the key: storing the same pair again updates the existing item.
    secret_password_store_binary(passwordSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, nullptr,
                                 storeFinished, new Completion(std::move(completion)), "service", service.c_str(),
                                 "account", account.c_str(), nullptr);
    // Drops only this function's reference; the running store holds its own.
    secret_value_unref(value);
}

void SecretServiceKeychainBackend::remove(const std::string& service, const std::string& account,
                                          Completion completion) {
    secret_password_clear(passwordSchema(), nullptr, removeFinished, new Completion(std::move(completion)),
                          "service", service.c_str(), "account", account.c_str(), nullptr);
}

}  // namespace core
