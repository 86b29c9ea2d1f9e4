/*
 * Turns the text messages of one WebSocket endpoint into STOMP frames and plays the broker's part
 * in the dialogue. Incoming text is buffered per connection in received(), cut at each NUL by
 * readFrame() and acted on by handle(), which updates that connection's session. Everything
 * outgoing is built by writeFrame() or passed raw, and reaches the sessions that openSessions()
 * lists. One timer serves all sessions with heart-beats, and the silent flag is checked separately
 * by the CONNECT answer, publish() and the timer.
 */
#include "support/TestStompServer.h"

#include "support/TestWebSocketEndpoint.h"

#include "core/Timer.h"

#include <sstream>

namespace {

// One frame from its text between the previous NUL and its own: command line,
// "name:value" lines, a blank line, the body. Client frames of this client
// carry no escapes that matter here.
TestStompServer::Frame readFrame(const std::string& text) {
    TestStompServer::Frame frame;
    const std::size_t blank = text.find("\n\n");
    const std::string head = text.substr(0, blank);
    // Without a blank line, head is the whole text and the body stays empty.
    frame.body = blank == std::string::npos ? "" : text.substr(blank + 2);
    std::istringstream lines(head);
    std::string line;
    std::getline(lines, frame.command);
    while (std::getline(lines, line)) {
        // Splits at the first colon only, so "destination:/a:b" gives the value "/a:b". A line
        // without a colon is skipped.
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) frame.headers.emplace_back(line.substr(0, colon), line.substr(colon + 1));
    }
    return frame;
}

std::string writeFrame(const std::string& command, const std::vector<std::pair<std::string, std::string>>& headers,
                       const std::string& body = "") {
    std::string text = command + "\n";
    for (const auto& [name, value] : headers) text += name + ":" + value + "\n";
    // The NUL is added as a counted string because appending the literal "\0" would add nothing,
    // and the frame would never end for its reader.
    return text + "\n" + body + std::string(1, '\0');
}

}  // namespace

std::optional<std::string> TestStompServer::Frame::header(const std::string& name) const {
    // The first of repeated headers wins, as STOMP 1.2 asks.
    for (const auto& [key, value] : headers) {
        if (key == name) return value;
    }
    return std::nullopt;
}

TestStompServer::TestStompServer(TestWebSocketEndpoint& endpoint) : endpoint_(endpoint) {
    endpoint_.setMessageHandler(
        [this](TestWebSocketConnection& connection, const std::string& text) { received(connection, text); });
}

TestStompServer::~TestStompServer() {
    // Both the endpoint's handler and the timer's callback capture this, so both are disarmed
    // here. The endpoint must outlive this server.
    endpoint_.setMessageHandler(nullptr);
    if (heartBeatTimer_) heartBeatTimer_->invalidate();
}

void TestStompServer::reset() {
    silent_ = false;
    // Leaves a running timer alone when the defaults are already in force. The subscribe listener
    // and the message counter also survive a reset.
    setHeartBeat(kDefaultSendsMs, kDefaultWantsMs);
    connectError_.reset();
    received_.clear();
    heartBeatsReceived_ = 0;
}

void TestStompServer::setHeartBeat(int64_t sendsMs, int64_t wantsMs) {
    if (sendsMs == sendsMs_ && wantsMs == wantsMs_) return;
    sendsMs_ = sendsMs;
    wantsMs_ = wantsMs;
    // Stops the beats for sessions already open too; the next answered CONNECT starts them at the
    // new interval.
    if (heartBeatTimer_) heartBeatTimer_->invalidate();
}

void TestStompServer::received(TestWebSocketConnection& connection, const std::string& text) {
    Session& session = sessions_[&connection];
    // A message may hold part of a frame or several frames: what follows the last NUL waits here
    // for the next message.
    session.buffer += text;
    while (true) {
        std::size_t start = 0;
        while (start < session.buffer.size() && (session.buffer[start] == '\n' || session.buffer[start] == '\r')) {
            // Line ends between frames count as heart-beats, a "\r\n" as one: "\n\nCONNECT" adds
            // two and leaves "CONNECT" at the front.
            if (session.buffer[start] == '\n') ++heartBeatsReceived_;
            ++start;
        }
        session.buffer.erase(0, start);
        const std::size_t nul = session.buffer.find('\0');
        if (nul == std::string::npos) return;
        Frame frame = readFrame(session.buffer.substr(0, nul));
        session.buffer.erase(0, nul + 1);
        handle(connection, session, std::move(frame));
    }
}

void TestStompServer::handle(TestWebSocketConnection& connection, Session& session, Frame frame) {
    // Recorded before any fault applies, so a test also sees the frames that silence leaves
    // unanswered.
    received_.push_back(frame);
    if (frame.command == "CONNECT" || frame.command == "STOMP") {
        // Silence drops the answer too, as a link that carries nothing does.
        if (silent_) return;
        if (connectError_) {
            connection.send(writeFrame("ERROR", {{"message", *connectError_}}));
            connection.close(1000);
            return;
        }
        // Set only on this path: a session refused with ERROR never shows up in openSessions().
        session.connected = true;
        const std::string heartBeat = std::to_string(sendsMs_) + "," + std::to_string(wantsMs_);
        connection.send(writeFrame("CONNECTED", {{"version", "1.2"}, {"heart-beat", heartBeat}}));
        startHeartBeats();
    } else if (frame.command == "SUBSCRIBE") {
        session.subscriptions.push_back({frame.header("id").value_or(""), frame.header("destination").value_or("")});
        // Called after the subscription is stored, so a listener that publishes already reaches
        // it.
        if (subscribeListener_) subscribeListener_();
    } else if (frame.command == "UNSUBSCRIBE") {
        const std::string id = frame.header("id").value_or("");
        std::erase_if(session.subscriptions, [&id](const Subscription& each) { return each.id == id; });
    } else if (frame.command == "DISCONNECT") {
        session.connected = false;
        session.subscriptions.clear();
    }
}

// The loop may have dropped the timer between tests; the next session starts it again.
void TestStompServer::startHeartBeats() {
    // A second session finds the timer valid and shares it, since each beat goes to all connected
    // sessions.
    if (sendsMs_ == 0 || (heartBeatTimer_ && heartBeatTimer_->isValid())) return;
    heartBeatTimer_ = core::Timer::schedule(sendsMs_, true, [this](core::Timer&) {
        if (!silent_) sendRaw("\n");
    });
}

std::vector<std::pair<TestWebSocketConnection*, const TestStompServer::Session*>> TestStompServer::openSessions()
    const {
    std::vector<std::pair<TestWebSocketConnection*, const Session*>> open;
    // Walks the endpoint's list rather than the map, whose order follows pointer values, to keep
    // the order of acceptance. The returned pointers refer to map entries, which stay in place
    // when other sessions are added.
    for (const auto& connection : endpoint_.connections()) {
        const auto found = sessions_.find(connection.get());
        if (found == sessions_.end() || !found->second.connected || !connection->isOpen()) continue;
        open.emplace_back(connection.get(), &found->second);
    }
    return open;
}

std::size_t TestStompServer::connectedSessions() const { return openSessions().size(); }

std::vector<TestStompServer::Subscription> TestStompServer::subscriptions() const {
    std::vector<Subscription> all;
    for (const auto& [connection, session] : openSessions()) {
        all.insert(all.end(), session->subscriptions.begin(), session->subscriptions.end());
    }
    return all;
}

std::string TestStompServer::subscriptionIdFor(const std::string& destination) const {
    for (const auto& subscription : subscriptions()) {
        if (subscription.destination == destination) return subscription.id;
    }
    return "";
}

std::string TestStompServer::messageFrame(const std::string& subscriptionId, const std::string& destination,
                                          const std::string& body) {
    // Only builds the text, for tests to split or alter before sendRaw(). The message-id depends
    // on the subscription alone: "sub-1" always gives "m-sub-1". The content-length counts bytes,
    // not characters.
    return writeFrame("MESSAGE", {{"subscription", subscriptionId},
                                  {"message-id", "m-" + subscriptionId},
                                  {"destination", destination},
                                  {"content-type", "application/json"},
                                  {"content-length", std::to_string(body.size())}},
                      body);
}

int TestStompServer::publish(const Matcher& matches, const std::string& body) {
    if (silent_) return 0;
    int sent = 0;
    for (const auto& [connection, session] : openSessions()) {
        for (const auto& subscription : session->subscriptions) {
            if (!matches(subscription.destination)) continue;
            connection->send(writeFrame("MESSAGE", {{"subscription", subscription.id},
                                                    {"message-id", std::to_string(nextMessageId_++)},
                                                    {"destination", subscription.destination},
                                                    {"content-length", std::to_string(body.size())}},
                                        body));
            ++sent;
        }
    }
    return sent;
}

int TestStompServer::publishTo(const std::string& destination, const std::string& body) {
    return publish([&destination](const std::string& each) { return each == destination; }, body);
}

void TestStompServer::sendRaw(const std::string& text) {
    for (const auto& [connection, session] : openSessions()) connection->send(text);
}

void TestStompServer::dropConnections() {
    for (const auto& [connection, session] : openSessions()) {
        // Cleared before the drop, so the session stops counting as connected at once, whatever
        // state the connection still reports. The key already exists, so the assignment adds no
        // entry.
        sessions_[connection] = Session{};
        connection->drop();
    }
}
