/*
 * Answers the message centre's GET requests from a fixed table of message types and a generated
 * list of notices, with only the read state changing between calls. Lists are rebuilt oldest first
 * on each request and handed to the broker's paging helper. Every handler goes through one wrapper
 * that finds the signed-in user and passes that user's read state along. Listing messages or
 * notices changes that state, and the unread handlers read it back, so the order of a test's calls
 * decides the counts it sees.
 */
#include "support/TestBrokerMessages.h"

#include "support/TestBroker.h"
#include "support/TestBrokerRequest.h"

#include "core/RunLoop.h"

#include <functional>
#include <map>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

// What each user has read since the last reset.
struct MessageReadState {
    // Holds type codes; a type counts as read as a whole, not message by message.
    std::set<std::string> readTypes;
    bool noticesRead = false;
};

// One map for the whole process, keyed by user id, so brokers in the same run share it until serve
// clears it.
std::map<std::string, MessageReadState>& messageReadStates() {
    static std::map<std::string, MessageReadState> states;
    return states;
}

// The unread figure is the count before the user lists the type; it is not derived from the
// messages themselves.
struct MessageType {
    const char* code;
    const char* name;
    int messages;
    int unread;
};

// The order here is the order in which the types are answered. TRADE starts with nothing unread,
// so only the other two can raise the overall unread flag.
constexpr MessageType kMessageTypes[] = {
    {TestBrokerMessages::kTradeType, "Trade notices", TestBrokerMessages::kTradeMessages, 0},
    {TestBrokerMessages::kSystemType, "System messages", TestBrokerMessages::kSystemMessages, 1},
    {TestBrokerMessages::kOddType, TestBrokerMessages::kOddTypeName, TestBrokerMessages::kOddMessages, 12},
};

// One hour between messages, the first of them on the hour thirty days
// before the broker's clock: the newest of any kind is still weeks old, on
// whatever day a run takes place.
constexpr int64_t kMessageStepMs = 3'600'000;
constexpr int64_t kFirstMessageDaysAgo = 30;
constexpr const char* kInAppLink = "vexlin://qzr/app/aboutus";
constexpr const char* kWebLink = "https://www.vexlin.test/news/";

// The integer division drops the minutes: at 10:45 the result is 10:00 thirty days earlier. It is
// worked out anew on each call, so times move on by an hour when the clock passes a full hour.
int64_t firstMessageMs() {
    const int64_t nowMs = core::RunLoop::main().clock().wallMs();
    return nowMs / kMessageStepMs * kMessageStepMs - kFirstMessageDaysAgo * 24 * kMessageStepMs;
}

// Gives null for an unknown code, which callers must check before use.
const MessageType* messageTypeOf(const std::string& code) {
    for (const auto& type : kMessageTypes) {
        if (code == type.code) return &type;
    }
    return nullptr;
}

// Once the type's code is in readTypes the count drops straight from its starting figure to 0.
int unreadOf(const MessageType& type, const MessageReadState& state) {
    return state.readTypes.contains(type.code) ? 0 : type.unread;
}

// Number (1 = oldest) of count items: an in-app link, a web link or none in
// turn, the oldest without a time.
Json messageItem(const std::string& title, const std::string& content, int number) {
    // Ids restart at 1 in every list, so an id is unique only within its type or among the
    // notices.
    Json item{{"id", number}, {"title", title}, {"content", content}};
    if (number % 3 == 1) item["link"] = kInAppLink;
    else if (number % 3 == 2) item["link"] = kWebLink + std::to_string(number);
    else item["link"] = "";
    // Number 1 gets no "time" field at all, while number 2 is stamped two hours after
    // firstMessageMs.
    if (number > 1) item["time"] = firstMessageMs() + number * kMessageStepMs;
    return item;
}

// Runs from oldest to newest, so the last entry is the one whose title the type overview shows as
// the latest.
Json messagesOf(const MessageType& type) {
    Json list = Json::array();
    for (int number = 1; number <= type.messages; ++number) {
        // Only the newest message has the long text; the others name their number and type, as in
        // "Message 2 of Trade notices."
        const std::string body = number == type.messages
                                     ? "The latest message of this kind. It is long enough to wrap over several lines "
                                       "of the card, so that the whole text shows and nothing is cut short."
                                     : "Message " + std::to_string(number) + " of " + type.name + ".";
        list.push_back(messageItem(TestBrokerMessages::messageTitle(type.code, number), body, number));
    }
    return list;
}

// Starts from messageItem's links and blanks the older ones. Of 23 notices, 22 keeps the in-app
// link (22 % 3 = 1) and 23 the web link (23 % 3 = 2), so changing kNotices can change which kinds
// of link remain.
Json noticeList() {
    Json list = Json::array();
    for (int number = 1; number <= TestBrokerMessages::kNotices; ++number) {
        Json item = messageItem("Announcement " + std::to_string(number),
                                "Trading hours change for the holidays, notice " + std::to_string(number) + ".",
                                number);
        // Only the two newest announcements link anywhere.
        if (number < TestBrokerMessages::kNotices - 1) item["link"] = "";
        list.push_back(item);
    }
    return list;
}

}  // namespace

// An unknown type falls back to its own code, so "X" and 4 give "X 4".
std::string TestBrokerMessages::messageTitle(const std::string& type, int number) {
    const auto* found = messageTypeOf(type);
    return std::string(found ? found->name : type.c_str()) + " " + std::to_string(number);
}

void TestBrokerMessages::serve(TestBroker& broker) {
    // Forgets what every user has read, so serving again brings the starting unread counts back.
    messageReadStates().clear();
    using Body = std::function<TestAnswer(MessageReadState& state, const TestBrokerRequest&)>;
    // Wraps a handler with the sign-in check. The registered function keeps a reference to the
    // broker, but owns its copy of the body, as the local lambda is gone once serve returns.
    const auto on = [&broker](const char* path, Body body) {
        broker.on("GET", path, [&broker, body = std::move(body)](const TestBrokerRequest& request) {
            const std::string userId = broker.users().signedInUser(request);
            if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
            // The subscript creates an empty state at a user's first request, so nobody needs
            // registering beforehand.
            return body(messageReadStates()[userId], request);
        });
    };
    // Reads the state without changing it: looking at the overview marks nothing as read.
    on("/front/message/type", [](MessageReadState& state, const TestBrokerRequest&) {
        Json types = Json::array();
        for (const auto& type : kMessageTypes) {
            types.push_back({{"typeCode", type.code},
                             {"typeDesc", type.name},
                             {"icon", ""},
                             {"latestMessageContent", messageTitle(type.code, type.messages)},
                             {"unreadCount", unreadOf(type, state)},
                             {"time", firstMessageMs() + type.messages * kMessageStepMs},
                             {"switchStatus", "ON"}});
        }
        return TestBroker::envelope(200, "success", types);
    });
    on("/front/message/list", [](MessageReadState& state, const TestBrokerRequest& request) {
        const auto* type = messageTypeOf(request.parameter("type").value_or(""));
        // A missing or unknown type is answered as a successful empty page and leaves the read
        // state alone.
        if (!type) return TestBroker::envelope(200, "success", TestBroker::paged(Json::array(), false));
        // Asking for any page marks the whole type read, even if its other messages were not
        // returned.
        state.readTypes.insert(type->code);
        return TestBroker::envelope(200, "success", TestBroker::newestFirstPage(messagesOf(*type), request, 20));
    });
    on("/front/message/unread", [](MessageReadState& state, const TestBrokerRequest&) {
        bool unread = false;
        // Stays true until both types with unread messages have been listed. Notices do not count
        // here.
        for (const auto& type : kMessageTypes) unread = unread || unreadOf(type, state) > 0;
        return TestBroker::envelope(200, "success", unread);
    });
    on("/front/message/notice/list", [](MessageReadState& state, const TestBrokerRequest& request) {
        state.noticesRead = true;
        return TestBroker::envelope(200, "success", TestBroker::newestFirstPage(noticeList(), request, 20));
    });
    // Kept apart from the message types: listing notices changes this count and not
    // "/front/message/unread".
    on("/front/message/notice/unread", [](MessageReadState& state, const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", std::to_string(state.noticesRead ? 0 : kUnreadNotices));
    });
    on("/front/message/notice/info", [](MessageReadState&, const TestBrokerRequest&) {
        // The list ends with the newest notice. Fetching it this way does not mark the notices
        // read.
        return TestBroker::envelope(200, "success", noticeList().back());
    });
}
