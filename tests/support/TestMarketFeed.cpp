/*
 * Simulates market prices and publishes them as JSON to the topics of a STOMP server. A
 * subscription starts a repeating timer, which runs step() for randomly picked symbols or, once
 * setPace() has set a rate, pacedStep() for so many quotes a second. Both take new prices from
 * walk() and send them through the two-price publishQuote(), which stores a quote before it is
 * sent, so quote(), pairRate() and tradedMinutes() agree with what subscribers receive. Times come
 * from the main run loop's clock: monotonic for pacing and recent bids, wall time for quotes and
 * traded minutes.
 */
#include "support/TestMarketFeed.h"

#include "support/TestBrokerDecimal.h"
#include "support/TestMarketSymbols.h"
#include "support/TestStompServer.h"

#include "core/RunLoop.h"
#include "core/Timer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr std::string_view kQuotePrefix = "/topic/latest_quotation/";
constexpr std::string_view kGroupPart = "group/";
// Fixed, so that the same sequence of calls draws the same moves on each run.
constexpr uint32_t kSeed = 20260101;
constexpr int kLargestMoveTicks = 3;

// The destination after its prefix and an optional "group/GROUP/".
std::string_view withoutGroup(std::string_view rest) {
    // "group/VIP/forex.EURUSD" gives "forex.EURUSD". A group with no slash after it gives an empty
    // view, which quoteTopicTakes() then refuses for want of a dot.
    if (!rest.starts_with(kGroupPart)) return rest;
    rest.remove_prefix(kGroupPart.size());
    const std::size_t slash = rest.find('/');
    return slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
}

}  // namespace

// Bids are kept as whole ticks, starting from the symbol table, so that repeated moves add up
// without rounding.
TestMarketFeed::TestMarketFeed(TestStompServer& server) : server_(server), random_(kSeed) {
    for (const auto& symbol : testMarketSymbols()) bidTicks_[symbol.code] = symbol.bid;
    server_.setSubscribeListener([this] { start(); });
}

TestMarketFeed::~TestMarketFeed() {
    // The listener and the timer both call back into this object, so both have to be cut off
    // before it goes.
    server_.setSubscribeListener(nullptr);
    if (timer_) timer_->invalidate();
}

// The loop may have dropped the timer between tests; a new subscription starts it again.
void TestMarketFeed::start() {
    // Further subscriptions leave a running timer alone, so they neither restart the pace nor add
    // a second stream of quotes.
    if (timer_ && timer_->isValid()) return;
    if (quotesPerSecond_ > 0) {
        // Counting starts now, so no quotes are owed for the time before the timer ran.
        pacedSinceMs_ = core::RunLoop::main().clock().monotonicMs();
        lastPacedRatesMs_ = pacedSinceMs_;
        pacedSinceStart_ = 0;
        timer_ = core::Timer::schedule(kPacedStepMs, true, [this](core::Timer&) { pacedStep(); });
    } else {
        timer_ = core::Timer::schedule(kStepMs, true, [this](core::Timer&) { step(); });
    }
}

// A pace of 0 or less goes back to step(). With no timer running, the new pace waits for the next
// subscription.
void TestMarketFeed::setPace(int quotesPerSecond, double malformedShare) {
    quotesPerSecond_ = std::max(0, quotesPerSecond);
    malformedShare_ = std::clamp(malformedShare, 0.0, 1.0);
    pacedQuotes_ = 0;
    malformedQuotes_ = 0;
    // The pace counts from the timer's start.
    if (!timer_ || !timer_->isValid()) return;
    // The two modes use different intervals and callbacks, so a running timer has to be replaced
    // rather than adjusted.
    timer_->invalidate();
    timer_.reset();
    start();
}

int TestMarketFeed::publishUserEvent(const std::string& userId, const std::string& type, const std::string& title,
                                     const std::string& content, const std::string& link) {
    const nlohmann::ordered_json event = {{"type", type}, {"title", title}, {"content", content}, {"link", link}};
    return publishUserEvent(userId, event.dump());
}

// The body is sent as it stands, without a check that it is JSON.
int TestMarketFeed::publishUserEvent(const std::string& userId, const std::string& body) {
    return server_.publishTo(userEventTopic(userId), body);
}

// "/topic/latest_quotation/forex.*" takes every code of the category forex, and "*.EURUSD" that
// code in any category. The split is at the first dot, so a code may itself contain dots.
bool TestMarketFeed::quoteTopicTakes(const std::string& destination, const std::string& category,
                                     const std::string& code) {
    std::string_view rest = destination;
    if (!rest.starts_with(kQuotePrefix)) return false;
    rest = withoutGroup(rest.substr(kQuotePrefix.size()));
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view topicCategory = rest.substr(0, dot);
    const std::string_view topicCode = rest.substr(dot + 1);
    return (topicCategory == "*" || topicCategory == category) && (topicCode == "*" || topicCode == code);
}

bool TestMarketFeed::isRateTopic(const std::string& destination) {
    if (destination == "/topic/exchange_rate/*") return true;
    const std::string_view prefix = "/topic/exchange_rate/group/";
    return destination.starts_with(prefix) && destination.ends_with("/*") &&
           destination.size() > prefix.size() + 2;
}

namespace {

// One move of a swinging bid: an eighth of the way from the opening bid to the
// close, turning round at the opening bid and at its mirror past the close.
int64_t swingStep(const TestMarketSymbol& symbol, int64_t bid, int& heading) {
    // With an opening bid of 1000 and a close of 1080, the reach is 80, the bid swings between
    // 1000 and 1160, and each step is 10 ticks. Where both are equal, the lower bounds of 1 still
    // give a step of one tick.
    const int64_t close = testPreviousClose(symbol);
    const int64_t reach = std::max<int64_t>(std::llabs(symbol.bid - close), 1);
    const int64_t low = std::min(symbol.bid, 2 * close - symbol.bid);
    const int64_t high = std::max(symbol.bid, 2 * close - symbol.bid);
    // 0 means not yet started, and the first move goes towards the close. Between the two ends the
    // heading is kept from call to call, which is what carries the bid past the close instead of
    // stopping there.
    if (heading == 0) heading = close > symbol.bid ? 1 : -1;
    if (bid >= high) heading = -1;
    if (bid <= low) heading = 1;
    return heading * std::max<int64_t>(reach / 8, 1);
}

}  // namespace

TestMarketFeed::Quote TestMarketFeed::walk(const std::string& code) {
    // Dereferenced without a check, so the code must be one from the symbol table.
    const TestMarketSymbol& symbol = *testMarketSymbol(code);
    std::uniform_int_distribution<int> move(-kLargestMoveTicks, kLargestMoveTicks);
    int64_t& bid = bidTicks_[code];
    // The random move is -3 to 3 ticks, with the swing added when it is on. The bid never falls
    // below one tick, and the ask follows at the symbol's fixed spread.
    bid = std::max<int64_t>(1, bid + move(random_) + (swing_ ? swingStep(symbol, bid, heading_[code]) : 0));
    return {testPriceText(bid + symbol.spread, symbol.scale), testPriceText(bid, symbol.scale)};
}

void TestMarketFeed::step() {
    if (held_) return;
    const auto& symbols = testMarketSymbols();
    std::uniform_int_distribution<std::size_t> pick(0, symbols.size() - 1);
    // Picks are independent, so one step may quote the same symbol twice.
    for (int i = 0; i < kSymbolsPerStep; ++i) {
        const std::string& code = symbols[pick(random_)].code;
        const Quote next = walk(code);
        publishQuote(code, next.ask, next.bid);
    }
    if (++steps_ % kRateEverySteps == 0) publishRates();
}

// Catches up with the pace from the time it was set, so that a late timer
// sends a larger batch rather than lowering the rate.
void TestMarketFeed::pacedStep() {
    if (held_) return;
    const int64_t now = core::RunLoop::main().clock().monotonicMs();
    // The total due since the start, not the share of this tick, so fractions are not lost: at 50
    // a second, 10 ms gives 0 and 20 ms gives 1. At 200 a second, 250 ms gives 50, and a next tick
    // at 400 ms sends 30 more.
    const int64_t due = (now - pacedSinceMs_) * quotesPerSecond_ / 1000;
    for (; pacedSinceStart_ < due; ++pacedSinceStart_) publishPacedQuote();
    // Measured by the clock, so a late or large batch does not change how often rates go out.
    if (now - lastPacedRatesMs_ < kPacedRateEveryMs) return;
    lastPacedRatesMs_ = now;
    publishRates();
}

// Every symbol in turn; the share of cut quotes is spread evenly over the count.
void TestMarketFeed::publishPacedQuote() {
    const auto& symbols = testMarketSymbols();
    const std::string& code = symbols[nextSymbol_].code;
    nextSymbol_ = (nextSymbol_ + 1) % symbols.size();
    // A quote is cut when the rounded-down product grows. At a share of 0.25 it goes from 0 to 1
    // with the fourth quote, so the fourth, eighth and twelfth are cut.
    const auto malformedBefore = static_cast<int64_t>(static_cast<double>(pacedQuotes_) * malformedShare_);
    ++pacedQuotes_;
    const auto malformedNow = static_cast<int64_t>(static_cast<double>(pacedQuotes_) * malformedShare_);
    if (malformedNow > malformedBefore) {
        const nlohmann::ordered_json quote = {{"s", code}, {"t", core::RunLoop::main().clock().wallMs()}};
        const std::string body = quote.dump();
        // Half of a JSON object, which no parser accepts. The body-only overload leaves the last
        // quote, the traded minutes and the listeners untouched, and the symbol's bid does not
        // move.
        publishQuote(code, body.substr(0, body.size() / 2));
        ++malformedQuotes_;
        return;
    }
    const Quote next = walk(code);
    publishQuote(code, next.ask, next.bid);
    rememberBid(code, next.bid);
}

void TestMarketFeed::rememberBid(const std::string& code, const std::string& bid) {
    // Monotonic time keeps the entries in order of age, which both the trimming below and the
    // search in recentBids() rely on.
    const int64_t now = core::RunLoop::main().clock().monotonicMs();
    std::deque<SentBid>& bids = recentBids_[code];
    bids.push_back({now, bid});
    // One older than the span is kept: it was current when the span began.
    while (bids.size() > 1 && bids[1].atMs < now - kRecentBidsMs) bids.pop_front();
}

std::vector<std::string> TestMarketFeed::recentBids(const std::string& code, int64_t withinMs) const {
    const auto found = recentBids_.find(code);
    if (found == recentBids_.end()) return {};
    // Capped at the span rememberBid() keeps, since older bids are gone.
    const int64_t since = core::RunLoop::main().clock().monotonicMs() - std::min(withinMs, kRecentBidsMs);
    const std::deque<SentBid>& bids = found->second;
    auto first = std::find_if(bids.begin(), bids.end(), [since](const SentBid& sent) { return sent.atMs > since; });
    // One step back takes in the bid that was still current when the window opened. With bids sent
    // at 100, 400 and 900 and a window starting at 700, the result is those of 400 and 900; with
    // none inside the window, it is the latest bid.
    if (first != bids.begin()) --first;
    std::vector<std::string> texts;
    for (auto it = first; it != bids.end(); ++it) texts.push_back(it->bid);
    return texts;
}

int TestMarketFeed::publishQuote(const std::string& code, const std::string& body) {
    const TestMarketSymbol* symbol = testMarketSymbol(code);
    // A code outside the table has an empty category, so a topic that names a category does not
    // take it, while "*.*" does.
    const std::string category = symbol ? symbol->category : "";
    return server_.publish(
        [&](const std::string& destination) { return quoteTopicTakes(destination, category, code); }, body);
}

int TestMarketFeed::publishQuote(const std::string& code, const std::string& ask, const std::string& bid) {
    // Stored before sending, so that code reacting to the message finds the same price through
    // quote().
    lastQuotes_[code] = {ask, bid};
    rememberTraded(code, {ask, bid});
    const nlohmann::ordered_json quote = {
        {"s", code}, {"t", core::RunLoop::main().clock().wallMs()}, {"a", ask}, {"b", bid}};
    const int sessions = publishQuote(code, quote.dump());
    // A copy: a listener may publish again.
    const Quote current = lastQuotes_[code];
    for (const auto& [name, listener] : quoteListeners_) listener(code, current);
    return sessions;
}

void TestMarketFeed::rememberTraded(const std::string& code, const Quote& quote) {
    const TestMarketSymbol* symbol = testMarketSymbol(code);
    if (!symbol) return;
    const auto ask = testPricePoints(quote.ask, symbol->scale);
    const auto bid = testPricePoints(quote.bid, symbol->scale);
    // A quote whose prices cannot be read as points is still published but leaves no trace in the
    // minutes.
    if (!ask || !bid) return;
    const int64_t minute = core::RunLoop::main().clock().wallMs() / 60000;
    std::map<int64_t, TradedMinute>& minutes = traded_[code];
    // The first quote of a minute creates the entry and later ones widen it. Bids of 100, 97 and
    // 99 with asks of 102, 99 and 101 leave a last bid of 99, a lowest bid of 97 and a highest ask
    // of 102.
    const auto [entry, first] = minutes.try_emplace(minute, TradedMinute{*bid, *bid, *ask});
    TradedMinute& traded = entry->second;
    traded.lastBid = *bid;
    traded.lowestBid = std::min(traded.lowestBid, *bid);
    traded.highestAsk = std::max(traded.highestAsk, *ask);
    // Old minutes need dropping only when a new one begins.
    if (first) minutes.erase(minutes.begin(), minutes.lower_bound(minute - kMinutesKept));
}

const std::map<int64_t, TestMarketFeed::TradedMinute>& TestMarketFeed::tradedMinutes(const std::string& code) const {
    // Static, so that a code without quotes can also be answered with a reference that stays
    // valid.
    static const std::map<int64_t, TradedMinute> none;
    const auto found = traded_.find(code);
    return found == traded_.end() ? none : found->second;
}

// Before the first quote, a known symbol answers with its opening price from the table; a code
// that is neither quoted nor in the table has none.
std::optional<TestMarketFeed::Quote> TestMarketFeed::quote(const std::string& code) const {
    const auto last = lastQuotes_.find(code);
    if (last != lastQuotes_.end()) return last->second;
    const TestMarketSymbol* symbol = testMarketSymbol(code);
    if (!symbol) return std::nullopt;
    return Quote{testPriceText(symbol->bid + symbol->spread, symbol->scale), testPriceText(symbol->bid, symbol->scale)};
}

int TestMarketFeed::publishRates() {
    int sessions = 0;
    // The rates the broker's books convert profits with.
    for (const auto& each : testMarketRates()) {
        const TestMarketRateTexts texts = *pairRate(each.currency);
        // Kept before sending, so rate() gives what was last published even while the quotes move
        // on; pairRate() follows the quotes at once.
        publishedRates_[each.currency] = texts;
        const nlohmann::ordered_json body = {{"c", each.currency}, {"a", texts.ask}, {"b", texts.bid}};
        sessions = server_.publish(isRateTopic, body.dump());
    }
    return sessions;
}

std::optional<TestMarketRateTexts> TestMarketFeed::rate(const std::string& currency) const {
    const auto published = publishedRates_.find(currency);
    if (published != publishedRates_.end()) return published->second;
    return testMarketRateOf(currency);
}

std::optional<TestMarketRateTexts> TestMarketFeed::pairRate(const std::string& currency) const {
    const auto& rates = testMarketRates();
    const auto table = std::find_if(rates.begin(), rates.end(),
                                    [&currency](const TestMarketRate& each) { return each.currency == currency; });
    // Without a table entry there are no digits or spread to work with, so the pair's quotes are
    // not consulted.
    if (table == rates.end()) return testMarketRateOf(currency);
    if (const auto direct = quote(currency + "USD")) return TestMarketRateTexts{direct->ask, direct->bid};
    const auto inverse = quote("USD" + currency);
    if (!inverse) return testMarketRateOf(currency);
    using Decimal = TestBrokerDecimal;
    // The inverse is taken from the bid alone and the ask is set above it by the table's spread.
    // An inverse bid of 150 at six digits gives 0.006667.
    const Decimal bid = (Decimal::orZero("1") / Decimal::orZero(inverse->bid)).rounded(table->digits);
    const Decimal ask = bid + Decimal::orZero(testPriceText(table->spreadTicks, table->digits));
    return TestMarketRateTexts{ask.fixed(table->digits), bid.fixed(table->digits)};
}
