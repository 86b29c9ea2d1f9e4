// The client under a quote feed at load: the test broker program runs in a
// process of its own, its feed at 2,000 quotes a second with a share of them
// malformed, and the client in this process shows the Markets page for
// half a minute of real time.
#include "BuildPaths.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/VC/PXMMarketViewController.h"
#include "Info/PXMRunInfo.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "src_ui/ShownTexts.h"
#include "support/LoopbackAddress.h"
#include "support/TemporaryFolder.h"

#include "core/Keychain.h"
#include "core/Log.h"
#include "core/MemoryKeychainBackend.h"
#include "core/RunLoop.h"
#include "core/WarningThrottle.h"
#include "net/HttpClient.h"
#include "net/Reachability.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXLIN_LOAD_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VEXLIN_LOAD_TEST_ASAN 1
#endif
#ifdef VEXLIN_LOAD_TEST_ASAN
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace {

constexpr int kQuotesPerSecond = 2000;
constexpr const char* kMalformedShare = "0.05";
constexpr int kSeconds = 30;
// Memory is compared from here on, once start-up's caches have filled.
constexpr int kWarmUpSeconds = 10;
// The bid on screen may be this much older than the broker's latest.
constexpr int64_t kMostLagMs = 500;
// Over the last 20 s, 40,000 quotes: growth past these bounds would be a
// leak of some 800 bytes a quote on the resident size, or 200 bytes a quote
// on the heap in use, far above what allocators and caches move by.
constexpr int64_t kMostResidentGrowth = 32 * 1024 * 1024;
constexpr int64_t kMostHeapGrowth = 8 * 1024 * 1024;
// Deadlines for a loaded machine; a passing run is far quicker.
constexpr int64_t kStartMs = 60'000;
constexpr int64_t kAnswerMs = 5'000;

// Processor time this process has used so far, user and system.
int64_t processorMs() {
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return int64_t{time.tv_sec} * 1000 + time.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0;
    int64_t resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// What the program holds on its heap now (under AddressSanitizer without
// the freed memory it keeps in quarantine).
int64_t heapInUse() {
#ifdef VEXLIN_LOAD_TEST_ASAN
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

// Turns the loop until done() holds or timeoutMs passed, looking again
// every few milliseconds: what it waits for (another process) wakes no loop.
bool pollUntil(const std::function<bool()>& done, int64_t timeoutMs) {
    const int64_t endMs = core::RunLoop::main().nowMs() + timeoutMs;
    while (!done()) {
        if (core::RunLoop::main().nowMs() >= endMs) return false;
        core::runUntil([] { return false; }, 20);
    }
    return true;
}

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The broker program on a port of its own, paced, and the client's
// settings pointed at it, before the client reads them.
class PacedBroker : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<TemporaryFolder>();
        nlohmann::ordered_json settings =
            nlohmann::ordered_json::parse(std::ifstream(std::string(VEXLIN_SOURCE_DIR) + "/resources/settings.json"));
        const std::string address = "127.0.0.1:" + std::to_string(unusedLoopbackPort());
        url_ = "http://" + address;
        settings["frontDomain"] = url_;
        settings["market_socketUrl"] = "ws://" + address;
        settings["webDomain"] = url_ + "/";
        const auto file = folder_->path() / "settings.json";
        std::ofstream(file) << settings.dump(2);
        log_ = folder_->path() / "broker.txt";
        const std::string command = "VEXLIN_BROKER_QUOTES_PER_SECOND=" + std::to_string(kQuotesPerSecond) +
                                    " VEXLIN_BROKER_MALFORMED_QUOTE_SHARE=" + kMalformedShare +
                                    " exec '" VEXLIN_TEST_BROKER "' '" + file.string() + "' > '" + log_.string() +
                                    "' 2>&1";
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // A run ended from outside (a time-out) leaves no broker behind
            // that goes on sending 2,000 quotes a second to nobody.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) _exit(127);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const bool listening = pollUntil(
            [this] { return textOf(log_).find("listening on") != std::string::npos || exited(); }, kStartMs);
        ASSERT_TRUE(listening && !exited()) << textOf(log_);
        setenv("VEXLIN_SETTINGS", file.c_str(), 1);
        // The run's secrets stay in memory, as a journey's do: no desktop
        // keychain is asked, nor warns that it cannot be reached.
        core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<core::MemoryKeychainBackend>()));
        PXMRunInfo::sharedManager();
    }
    void TearDown() override {
        if (pid_ > 0 && !exited()) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        folder_.reset();
        core::Keychain::setShared(nullptr);
    }

    static const std::string& url() { return url_; }

private:
    bool exited() { return waitpid(pid_, nullptr, WNOHANG) == pid_; }

    static std::string url_;
    std::unique_ptr<TemporaryFolder> folder_;
    std::filesystem::path log_;
    pid_t pid_ = -1;
};

std::string PacedBroker::url_;

[[maybe_unused]] auto* const broker = ::testing::AddGlobalTestEnvironment(new PacedBroker());

// What the broker's feed has sent, and the bids a symbol had of late.
struct FeedRecord {
    int64_t quotes = 0;
    int64_t malformed = 0;
    std::vector<std::string> bids;
};

FeedRecord askTheFeed(net::HttpClient& client, const std::string& code, int64_t withinMs) {
    net::HttpRequest request;
    request.url = PacedBroker::url() + "/test/feed/recent";
    request.query = {{"code", code}, {"withinMs", std::to_string(withinMs)}};
    request.logsOutcome = false;
    // An answer later than the wait still comes, after this function has returned.
    const auto answer = std::make_shared<std::optional<net::HttpResponse>>();
    client.send(request, [answer](const net::HttpResponse& response) { *answer = response; });
    core::runUntil([&answer] { return answer->has_value(); }, kAnswerMs);
    FeedRecord record;
    if (!*answer || !(*answer)->ok()) return record;
    const auto data = nlohmann::json::parse((*answer)->body, nullptr, false)["data"];
    if (!data.is_object()) return record;
    record.quotes = data.value("quotes", int64_t{0});
    record.malformed = data.value("malformed", int64_t{0});
    record.bids = data.value("bids", std::vector<std::string>{});
    return record;
}

// The Markets page in the change style, which shows a symbol's bid as the
// feed sends it.
class QuoteFeedLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        net::Reachability::shared().setStatusForTesting(net::Reachability::Status::ReachableViaWiFi);
        core::Log::setSink([this](core::LogLevel level, std::string_view tag, std::string_view message) {
            if (level == core::LogLevel::Warning) warnings.push_back(std::string(tag) + ": " + std::string(message));
        });
    }
    void TearDown() override {
        core::Log::setSink({});
        pager.reset();
        window.reset();
        net::Reachability::shared().setStatusForTesting(std::nullopt);
    }

    // The first symbol of the first category, which the page shows on top.
    static std::string firstListedCode() {
        PXMMarketManager& manager = PXMMarketManager::sharedInstance();
        const auto synced = std::make_shared<bool>(false);
        manager.syncMarketSymbolListOnCompletionBlock([synced](const auto&) { *synced = true; });
        core::runUntil([&synced] { return *synced; }, kAnswerMs);
        const auto& categories = manager.categorySymbolList();
        if (!categories || categories->empty() || categories->front()->symbolList.empty()) return "";
        return categories->front()->symbolList.front().symbolCode.value_or("");
    }
    void showMarketsPage() {
        PXMMarketPreferencesManager::shared().listStyle = PXMMarketPreferencesManager::kListStyleChange;
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        pager = std::make_shared<PXMMarketViewController>();
        window->setRootViewController(pager);
        window->layoutIfNeeded();
    }
    int64_t countOf(const std::string& line) const { return std::count(warnings.begin(), warnings.end(), line); }

    net::HttpClient feedClient;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<PXMMarketViewController> pager;
    std::vector<std::string> warnings;
};

TEST_F(QuoteFeedLoadTest, TheClientKeepsUpWithTwoThousandQuotesASecondInFlatMemoryAndAFewLogLines) {
    const std::string code = firstListedCode();
    ASSERT_FALSE(code.empty());
    showMarketsPage();
    ASSERT_TRUE(pollUntil([&] { return isShown(code); }, kAnswerMs));
    PXMMarketSocket::sharedInstance().connect();
    ASSERT_TRUE(pollUntil([&] { return !askTheFeed(feedClient, code, kMostLagMs).bids.empty(); }, kStartMs));

    const FeedRecord before = askTheFeed(feedClient, code, 0);
    const int64_t startMs = core::RunLoop::main().nowMs();
    const int64_t processorAtStartMs = processorMs();
    int64_t residentAfterWarmUp = 0;
    int64_t heapAfterWarmUp = 0;
    int behind = 0;
    std::string lastBehind;
    for (int second = 1; second <= kSeconds; ++second) {
        core::runUntil([] { return false; },
                       std::max<int64_t>(0, startMs + second * 1000 - core::RunLoop::main().nowMs()));
        window->layoutIfNeeded();
        const auto texts = shownTexts();
        // The answer comes some time after the screen was read: the bids of
        // that time more are as recent as the screen may be.
        const int64_t askedAtMs = core::RunLoop::main().nowMs();
        const FeedRecord feed = askTheFeed(feedClient, code, kMostLagMs);
        const int64_t roundTripMs = core::RunLoop::main().nowMs() - askedAtMs;
        const FeedRecord recent = roundTripMs < 50 ? feed : askTheFeed(feedClient, code, kMostLagMs + 2 * roundTripMs);
        const bool current = std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return std::find(recent.bids.begin(), recent.bids.end(), text) != recent.bids.end();
        });
        if (!current) {
            ++behind;
            lastBehind = "at " + std::to_string(second) + " s the screen shows none of the " +
                         std::to_string(recent.bids.size()) + " bids of " + code + " of the last 0.5 s, the latest " +
                         (recent.bids.empty() ? "none" : recent.bids.back());
        }
        if (second == kWarmUpSeconds) {
            residentAfterWarmUp = residentBytes();
            heapAfterWarmUp = heapInUse();
        }
    }
    const int64_t residentAtEnd = residentBytes();
    const int64_t heapAtEnd = heapInUse();
    const FeedRecord after = askTheFeed(feedClient, code, 0);
    const int64_t elapsedMs = core::RunLoop::main().nowMs() - startMs;
    const int64_t busyMs = processorMs() - processorAtStartMs;
    std::printf("%lld quotes (%lld malformed) in %lld ms, %lld %% of a processor; resident %lld -> %lld kB, "
                "heap %lld -> %lld kB\n",
                static_cast<long long>(after.quotes - before.quotes),
                static_cast<long long>(after.malformed - before.malformed), static_cast<long long>(elapsedMs),
                static_cast<long long>(elapsedMs > 0 ? busyMs * 100 / elapsedMs : 0),
                static_cast<long long>(residentAfterWarmUp / 1024), static_cast<long long>(residentAtEnd / 1024),
                static_cast<long long>(heapAfterWarmUp / 1024), static_cast<long long>(heapAtEnd / 1024));

    // The broker sent at that pace; each second the screen showed a bid no
    // older than the bound.
    EXPECT_GE(after.quotes - before.quotes, static_cast<int64_t>(kQuotesPerSecond) * (kSeconds - 1));
    EXPECT_GT(after.malformed - before.malformed, 0);
    EXPECT_EQ(behind, 0) << lastBehind;
    EXPECT_LT(residentAtEnd - residentAfterWarmUp, kMostResidentGrowth);
    EXPECT_LT(heapAtEnd - heapAfterWarmUp, kMostHeapGrowth);

    // The malformed quotes were dropped, the first few told in full and the
    // rest counted in one line per interval, and nothing else was warned of.
    const std::string dropped = "market-socket: quote dropped: the body is no JSON object";
    EXPECT_EQ(countOf(dropped), core::WarningThrottle::kFullWarnings);
    int64_t summaries = 0;
    for (const auto& line : warnings) {
        if (line == dropped) continue;
        EXPECT_TRUE(line.starts_with("market-socket: quote dropped: ") && line.ends_with(" more in the last 10 s"))
            << line;
        ++summaries;
    }
    EXPECT_GE(summaries, 1);
    // One an interval of the run as long as it took (a loaded machine stretches it).
    EXPECT_LE(summaries, elapsedMs / core::WarningThrottle::kIntervalMs + 1);
}

}  // namespace
