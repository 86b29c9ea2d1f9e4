// The bodies of the live rooms' chat connection: chat messages (new and
// withdrawn) and the user's co-host events.
#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "Business/Other/Live/New/Model/ORVELChatroomMicModel.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The roles the chat's cells pick their look by hang together whatever the
// rank text holds.
void checkRoles(const PXMConversationDTO& message) {
    if (message.isHost()) FUZZ_CHECK(message.isHostOrVip() && !message.isVip());
    if (message.isMaster()) FUZZ_CHECK(message.masterFlag && message.level == "-1" && !message.isHostOrVip());
    if (message.isVipAndMaster()) FUZZ_CHECK(message.masterFlag && !message.isHost() && !message.isMaster());
    FUZZ_CHECK(message.isVip() == message.levelImageName().has_value());
    if (!message.messageExtra) FUZZ_CHECK(message.u_giftCount() == 0 && !message.u_giftType());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto body = expectedJson<nlohmann::ordered_json>(text).value_or(nullptr);
    const auto message = PXMBaseDTO::modelWithJSONString<PXMConversationDTO>(text);
    const auto event = PXMBaseDTO::modelWithJSONString<ORVELChatroomMicModel>(text);
    // A body makes a record exactly when it is a JSON object.
    FUZZ_CHECK(message.has_value() == body.is_object());
    FUZZ_CHECK(event.has_value() == body.is_object());
    if (!body.is_object()) return 0;
    FUZZ_CHECK(roundTrips(*message));
    FUZZ_CHECK(roundTrips(*event));
    checkRoles(*message);
    FUZZ_CHECK(event->u_status() <= 7);
    // What a log line says of a message never depends on what was written
    // or by whom: the same message with another text and nickname logs the
    // same. (Searching the line for the text would also find a text that
    // happens to match the line's own labels.)
    PXMConversationDTO rewritten = *message;
    rewritten.content = message->content.value_or("") + " rewritten";
    rewritten.setNickname(message->nickname().value_or("") + " renamed");
    FUZZ_CHECK(rewritten.description() == message->description());
    return 0;
}
