#pragma once

#include "net/HttpError.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace net {

// What a WebSocket's own thread hands to the main thread: its events, in the
// order they happened, delivered on the main loop a budget at a time, so that
// a feed faster than the client never keeps the loop from drawing, firing
// timers or reading input.
//
// The inbox holds at most a number of messages and of bytes. A message that
// does not fit waits on the socket's thread until the main thread has taken
// enough (the socket then reads no further, and the network holds the rest
// back); nothing is dropped. Only where the owner says so (Coalescing), and
// only while the main thread is behind (Limits::coalesceFrom events wait), does
// a newer message stand in for older ones still waiting: of the waiting messages
// with the same key the newest, the one with the highest and the one with the
// lowest level are kept, in the order they came, so that a reader of the
// latest price and of the range it moved in misses neither.
//
// push and close from any thread; the rest on the main thread.
class WebSocketInbox : public std::enable_shared_from_this<WebSocketInbox> {
public:
    struct Event {
        enum class Kind { Opened, Message, Failed, ConnectFailed, Closed };
        Kind kind = Kind::Message;
        std::string text;  // Message: the message; Opened: the protocol; Closed: the reason
        int code = 0;      // Closed: the close code, 0 when the connection broke
        HttpError error{HttpErrorKind::ConnectionLost, {}};  // Failed, ConnectFailed
    };

    // Tells which messages may stand in for one another, and how their levels order.
    struct Mark {
        std::string key;
        std::string level;
    };
    struct Coalescing {
        // Runs on the socket's thread: the message's mark, or none when it stands for itself.
        std::function<std::optional<Mark>(const std::string& text)> markOf;
        // Negative, 0 or positive as level a is below, at or above level b.
        std::function<int(const std::string& a, const std::string& b)> compareLevels;
    };

    struct Limits {
        std::size_t messages = 4096;
        std::size_t bytes = 32 * 1024 * 1024;
        // What one turn of the main loop delivers at most.
        std::size_t eventsPerTurn = 64;
        int64_t microsecondsPerTurn = 8000;
        // Messages are marked for standing in once this many events wait.
        std::size_t coalesceFrom = 64;
    };

    using Deliver = std::function<void(Event& event)>;

    // deliver runs on the main thread for each event; it may close the inbox.
    static std::shared_ptr<WebSocketInbox> create(Limits limits, Coalescing coalescing, Deliver deliver);
    WebSocketInbox(const WebSocketInbox&) = delete;
    WebSocketInbox& operator=(const WebSocketInbox&) = delete;

    // Queues an event, waiting while a message does not fit; false when the
    // inbox was closed (the event is dropped).
    bool push(Event event);
    // Ends the inbox: waiting pushes return, later ones drop their event, and
    // nothing more is delivered.
    void close();

    // Waiting events, and the messages' bytes among them.
    std::size_t size() const;
    std::size_t bytes() const;
    // Pushes waiting for room.
    std::size_t waitingPushes() const;

private:
    struct Entry {
        Event event;
        std::optional<Mark> mark;
    };
    using Entries = std::list<Entry>;

    WebSocketInbox(Limits limits, Coalescing coalescing, Deliver deliver);
    bool fits(std::size_t messageBytes) const;
    void coalesce(const std::string& key, const std::string& level);
    void forget(Entries::iterator entry);
    // Attaches a turn of delivery to the main loop.
    void scheduleTurn();
    // One turn; whether events are left for another.
    bool deliverTurn();
    std::optional<Event> takeNext();

    const Limits limits_;
    const Coalescing coalescing_;
    const Deliver deliver_;

    mutable std::mutex mutex_;
    std::condition_variable room_;
    Entries entries_;
    // The waiting marked messages of each key, oldest first.
    std::map<std::string, std::vector<Entries::iterator>> marked_;
    std::size_t messages_ = 0;
    std::size_t bytes_ = 0;
    std::size_t waitingPushes_ = 0;
    // The number of entries, for the socket's thread to read without the lock.
    std::atomic<std::size_t> waitingEntries_ = 0;
    bool turnScheduled_ = false;
    bool closed_ = false;
};

}  // namespace net
