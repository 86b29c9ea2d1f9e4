#pragma once

#include <string>

class TestBroker;

// The broker's message centre for the signed-in user (402 without one), each
// user's read state kept until the next reset:
// - "/front/message/type": three types, unread 0, 1 and 12; the third's code
//   and name hold "&", "=", "#", "+" and blanks;
// - "/front/message/list" ("type", "pageNo", "pageSize"): a type's messages
//   newest first, every third with an in-app link, every third with an https
//   link, the rest with none (one without a time); listing a type marks its
//   messages read;
// - "/front/message/notice/list": 23 announcements, two with links; listing
//   them marks them read; "/front/message/notice/unread": the unread ones as
//   a JSON text ("3", then "0"); "/front/message/notice/info": the newest;
// - "/front/message/unread": true while any type still has unread messages.
class TestBrokerMessages {
public:
    static constexpr const char* kTradeType = "TRADE";
    static constexpr const char* kSystemType = "SYSTEM";
    static constexpr const char* kOddType = "Q&A =#+ 1";
    static constexpr const char* kOddTypeName = "Q&A #1 + news";
    static constexpr int kTradeMessages = 3;
    static constexpr int kSystemMessages = 25;
    static constexpr int kOddMessages = 12;
    static constexpr int kNotices = 23;
    static constexpr int kUnreadNotices = 3;

    // The headline of message number (1 = oldest) of a type.
    static std::string messageTitle(const std::string& type, int number);

    static void serve(TestBroker& broker);
};
