#include "core/SecretServiceKeychainBackend.h"

#include "core/Log.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace core {

namespace {

constexpr const char* kSecretServiceTag = "keychain";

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
    Log::warning(kSecretServiceTag, std::string(what) + ": " + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
}

}  // namespace

bool SecretServiceKeychainBackend::serviceAnswers(std::chrono::milliseconds timeout) {
    GCancellable* cancellable = g_cancellable_new();
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!answered.wait_for(lock, timeout, [&] { return done; })) g_cancellable_cancel(cancellable);
    });

    // Opening a session makes the service itself answer, not only the bus.
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, &error);
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    answered.notify_one();
    watchdog.join();
    g_object_unref(cancellable);

    if (!service) {
        Log::info(kSecretServiceTag, std::string("no Secret Service answers: ") + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        return false;
    }
    g_object_unref(service);
    return true;
}

bool SecretServiceKeychainBackend::setSecret(const std::string& service, const std::string& account,
                                             const std::string& secret) {
    // libsecret copies the bytes into memory that is never swapped out.
    SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
    const std::string label = "vexlin " + service;
    GError* error = nullptr;
    const gboolean stored = secret_password_store_binary_sync(
        passwordSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, nullptr, &error, "service",
        service.c_str(), "account", account.c_str(), nullptr);
    secret_value_unref(value);
    if (!stored) logFailure("cannot store a keychain item", error);
    return stored;
}

std::optional<std::string> SecretServiceKeychainBackend::secret(const std::string& service,
                                                                const std::string& account) {
    GError* error = nullptr;
    SecretValue* value = secret_password_lookup_binary_sync(passwordSchema(), nullptr, &error, "service",
                                                            service.c_str(), "account", account.c_str(), nullptr);
    if (error) {
        logFailure("cannot read a keychain item", error);
        return std::nullopt;
    }
    if (!value) return std::nullopt;
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    std::string result(bytes, length);
    secret_value_unref(value);
    return result;
}

bool SecretServiceKeychainBackend::deleteSecret(const std::string& service, const std::string& account) {
    GError* error = nullptr;
    secret_password_clear_sync(passwordSchema(), nullptr, &error, "service", service.c_str(), "account",
                               account.c_str(), nullptr);
    if (!error) return true;
    logFailure("cannot delete a keychain item", error);
    return false;
}

}  // namespace core
