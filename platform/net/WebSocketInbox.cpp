/*
 * Carries events from a producing thread to the main loop through one mutex-guarded list. A push
 * appends an entry and, if no turn is pending, attaches an idle source; that source takes entries
 * from the front and hands them to the deliver callback with the lock released. Message counts and
 * byte totals change together with the list, and a push whose message does not fit sleeps on room_
 * until entries leave or the inbox closes. Marked messages are also indexed by key, so that a
 * newer one can remove those it stands in for from the middle of the list.
 */
#include "net/WebSocketInbox.h"

#include <glib.h>

#include <chrono>

namespace net {

namespace {

// Below drawing, input and timers: a turn of delivery runs when they have had theirs.
constexpr int kDeliveryPriority = G_PRIORITY_DEFAULT_IDLE;

}  // namespace

std::shared_ptr<WebSocketInbox> WebSocketInbox::create(Limits limits, Coalescing coalescing, Deliver deliver) {
    return std::shared_ptr<WebSocketInbox>(new WebSocketInbox(limits, std::move(coalescing), std::move(deliver)));
}

WebSocketInbox::WebSocketInbox(Limits limits, Coalescing coalescing, Deliver deliver)
    : limits_(limits), coalescing_(std::move(coalescing)), deliver_(std::move(deliver)) {}

bool WebSocketInbox::push(Event event) {
    const bool isMessage = event.kind == Event::Kind::Message;
    std::optional<Mark> mark;
    // Reading a mark costs the socket's thread more than its message: it is
    // read only once the main thread is behind, where standing in saves more.
    // Read outside the lock: the main thread takes events meanwhile.
    const bool behind = waitingEntries_.load(std::memory_order_relaxed) >= limits_.coalesceFrom;
    // Both functions must be set, as an empty std::function throws when called; a default
    // Coalescing therefore turns standing in off.
    if (isMessage && behind && coalescing_.markOf && coalescing_.compareLevels) mark = coalescing_.markOf(event.text);
    const std::size_t size = isMessage ? event.text.size() : 0;
    bool startTurn = false;
    {
        std::unique_lock lock(mutex_);
        if (closed_) return false;
        if (isMessage) {
            // Runs before the wait, so the room freed by older messages of the key already counts
            // for this one.
            if (mark) coalesce(mark->key, mark->level);
            ++waitingPushes_;
            // Only messages wait here. Opened, failure and close events are queued even when the
            // inbox is full.
            room_.wait(lock, [this, size] { return closed_ || fits(size); });
            --waitingPushes_;
            if (closed_) return false;
            ++messages_;
            bytes_ += size;
        }
        entries_.push_back(Entry{std::move(event), mark});
        waitingEntries_ = entries_.size();
        // List iterators stay valid while other entries come and go, so the index can hold them
        // until their own entry is erased.
        if (mark) marked_[mark->key].push_back(std::prev(entries_.end()));
        startTurn = !turnScheduled_;
        turnScheduled_ = true;
    }
    if (startTurn) scheduleTurn();
    return true;
}

bool WebSocketInbox::fits(std::size_t messageBytes) const {
    // A message larger than the byte limit still passes once the inbox is empty.
    return messages_ < limits_.messages && (messages_ == 0 || bytes_ + messageBytes <= limits_.bytes);
}

// Walks from newest to oldest with strict comparisons, starting from the newcomer's level, so an
// older equal level never displaces a newer one. With numeric levels 5, 9, 3, 7 waiting and 6
// arriving, 9 and 3 stay while 5 and 7 are forgotten. If the newcomer is itself the highest or
// lowest, no older entry is kept for that end.
void WebSocketInbox::coalesce(const std::string& key, const std::string& level) {
    const auto found = marked_.find(key);
    if (found == marked_.end()) return;
    std::vector<Entries::iterator>& waiting = found->second;
    // The newcomer is the newest; among equal levels the newer one is kept.
    std::optional<std::size_t> highest;
    std::optional<std::size_t> lowest;
    const std::string* highLevel = &level;
    const std::string* lowLevel = &level;
    for (std::size_t i = waiting.size(); i-- > 0;) {
        const std::string& each = waiting[i]->mark->level;
        if (coalescing_.compareLevels(each, *highLevel) > 0) {
            highest = i;
            highLevel = &each;
        }
        if (coalescing_.compareLevels(each, *lowLevel) < 0) {
            lowest = i;
            lowLevel = &each;
        }
    }
    std::vector<Entries::iterator> kept;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        if (i == highest || i == lowest) kept.push_back(waiting[i]);
        else forget(waiting[i]);
    }
    waiting = std::move(kept);
}

// Needs the lock held and a message entry; the caller drops the iterator from marked_, since it
// dangles after the erase.
void WebSocketInbox::forget(Entries::iterator entry) {
    --messages_;
    bytes_ -= entry->event.text.size();
    entries_.erase(entry);
    waitingEntries_ = entries_.size();
    room_.notify_all();
}

void WebSocketInbox::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    entries_.clear();
    waitingEntries_ = 0;
    marked_.clear();
    messages_ = 0;
    bytes_ = 0;
    // Wakes the pushes still waiting for room; they find closed_ set and return false.
    room_.notify_all();
}

std::size_t WebSocketInbox::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::size_t WebSocketInbox::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

std::size_t WebSocketInbox::waitingPushes() const {
    std::lock_guard lock(mutex_);
    return waitingPushes_;
}

// The source holds only a weak reference, so a pending turn does not keep the inbox alive; if the
// inbox is gone, the source removes itself.
void WebSocketInbox::scheduleTurn() {
    GSource* source = g_idle_source_new();
    g_source_set_priority(source, kDeliveryPriority);
    g_source_set_callback(
        source,
        [](gpointer data) -> gboolean {
            const auto inbox = static_cast<std::weak_ptr<WebSocketInbox>*>(data)->lock();
            return inbox && inbox->deliverTurn() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
        },
        new std::weak_ptr<WebSocketInbox>(weak_from_this()),
        [](gpointer data) { delete static_cast<std::weak_ptr<WebSocketInbox>*>(data); });
    g_source_attach(source, g_main_context_default());
    g_source_unref(source);
}

bool WebSocketInbox::deliverTurn() {
    // A delivery may let go of the socket and with it the inbox.
    const auto self = shared_from_this();
    const auto started = std::chrono::steady_clock::now();
    for (std::size_t delivered = 0; delivered < limits_.eventsPerTurn; ++delivered) {
        auto event = takeNext();
        if (!event) return false;
        // Called without the lock, because the callback may call close(), which takes the same
        // mutex.
        deliver_(*event);
        const auto spent = std::chrono::steady_clock::now() - started;
        // Checked after a delivery, so one slow callback can overrun the budget, but each turn
        // with an event waiting makes progress.
        if (std::chrono::duration_cast<std::chrono::microseconds>(spent).count() >= limits_.microsecondsPerTurn) break;
    }
    // Testing for entries and clearing turnScheduled_ under one lock leaves no gap: a concurrent
    // push either is seen here or finds the flag cleared and schedules a new turn.
    std::lock_guard lock(mutex_);
    if (closed_ || entries_.empty()) {
        turnScheduled_ = false;
        return false;
    }
    return true;
}

std::optional<WebSocketInbox::Event> WebSocketInbox::takeNext() {
    std::lock_guard lock(mutex_);
    if (closed_ || entries_.empty()) {
        turnScheduled_ = false;
        return std::nullopt;
    }
    Entry entry = std::move(entries_.front());
    if (entry.mark) {
        // The front is the oldest of all, so the oldest of its key too.
        auto found = marked_.find(entry.mark->key);
        found->second.erase(found->second.begin());
        if (found->second.empty()) marked_.erase(found);
    }
    if (entry.event.kind == Event::Kind::Message) {
        --messages_;
        bytes_ -= entry.event.text.size();
        room_.notify_all();
    }
    entries_.pop_front();
    waitingEntries_ = entries_.size();
    return std::move(entry.event);
}

}  // namespace net
