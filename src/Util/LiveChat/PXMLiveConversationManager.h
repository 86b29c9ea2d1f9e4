#pragma once

#include <optional>
#include <string>

// Opens the live customer chat for the signed-in user: their name and
// e-mail, the chat group, and as variables the agent sees the user record's
// and the device header's texts, except the keys that identify the user to
// advertising or carry personal documents. Signed out, only the device
// variables go. Main thread only.
class PXMLiveConversationManager {
public:
    PXMLiveConversationManager() = delete;

    // group: the chat group; none gives the app language's group.
    static void show(const std::optional<std::string>& group);
    // Whether a chat shows at all: where no chat service is installed, only
    // with the broker's chat page configured.
    static bool canShow();
    // Shows the chat's web page in the in-app browser, titled as the chat's row.
    static void openChatPage(const std::string& page);
};
