// The messages pages post to the app: the bridge's envelope and the body's entries.
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "Util/Webview/PXMScriptMessageBody.h"
#include "host/webkit/WebKitScriptBridge.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The entries the page messages are read by.
constexpr std::array kKeys = {"callback", "isShow", "negativeCallback", "positiveCallback", "title", "desc",
                              "accountType", "message", "map", "enable", "params", "image", ""};

void checkBody(const nlohmann::json& body) {
    const PXMScriptMessageBody reader(body);
    for (const std::string key : kKeys) {
        const nlohmann::json* entry = body.is_object() && body.contains(key) ? &body[key] : nullptr;
        // A text or an object comes out exactly as posted, and only when it is one.
        const auto text = reader.text(key);
        FUZZ_CHECK(text.has_value() == (entry && entry->is_string()));
        if (text) FUZZ_CHECK(*text == entry->get<std::string>());
        const auto object = reader.object(key);
        FUZZ_CHECK(object.has_value() == (entry && entry->is_object()));
        if (object) FUZZ_CHECK(*object == *entry);
        FUZZ_CHECK(reader.textOrEmpty(key) == text.value_or(""));
        // Only a value that could mean yes turns a flag on.
        if (reader.flag(key)) FUZZ_CHECK(entry && (entry->is_boolean() || entry->is_number() || entry->is_string()));
        if (entry && entry->is_boolean()) FUZZ_CHECK(reader.flag(key) == entry->get<bool>());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string payload(reinterpret_cast<const char*>(data), size);
    const auto expected = expectedJson<nlohmann::json>(payload);
    const auto message = host::WebKitScriptBridge::decode(payload);
    // Only a JSON object nested no deeper than the limit is a message.
    if (message) FUZZ_CHECK(expected && expected->is_object());
    if (!message) {
        // The body alone, as a page may post any value.
        checkBody(expected.value_or(nullptr));
        return 0;
    }
    checkBody(message->body);
    // The message written out as the page's side writes it decodes to the same message.
    const nlohmann::json again = {{"name", message->name},
                                  {"body", message->body},
                                  {"origin", message->frameOrigin},
                                  {"mainFrame", message->isMainFrame}};
    const auto reread = host::WebKitScriptBridge::decode(again.dump());
    FUZZ_CHECK(reread && reread->name == message->name && reread->body == message->body &&
               reread->frameOrigin == message->frameOrigin && reread->isMainFrame == message->isMainFrame);
    return 0;
}
