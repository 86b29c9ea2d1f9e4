// All alerts under the quote feed: 40 symbol groups of two alerts each, and
// one quote after another for the symbols in turn; the section header of
// the quoted symbol, when it is on screen, re-prices its record and shows
// the new bid and ask, and the window lays out again. Asked: at least 50,000
// frames a second on one core, p99 under 1 ms.
#include "BenchFrameTimes.h"
#include "Business/Quotation/DTO/PXMMarketWarningAllDTO.h"
#include "Business/Quotation/VC/warning/PXMMarketWarningAllVC.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAllSNHD.h"
#include "Business/Base/PXMNAVC.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "support/PXMMarketWarningAllVCTestAccess.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Label.h"
#include "ui/window/Window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A complete alerts screen is put in a visible window, and quote messages are pushed through the
// shared market socket as JSON text, so parsing and delivery count towards each frame. One probe
// quote is sent first, and the label tree is searched for its bid to prove that quotes reach a
// header. The message texts are built before timing starts. Each timed frame then covers one
// message received and one layout of the window, with no drawing.
constexpr int kAlertsBenchGroups = 40;
constexpr int kAlertsBenchFrames = 800;

std::string alertsBenchCode(int index) { return "ALR" + std::to_string(index); }

PXMMarketWarningAllVC::Groups alertsBenchGroups() {
    PXMMarketWarningAllVC::Groups groups;
    for (int g = 0; g < kAlertsBenchGroups; ++g) {
        auto group = std::make_shared<PXMMarketWarningAllDTO>();
        group->askPrice = "1.08512";
        group->bidPrice = "1.08500";
        group->tickSize = "0.00001";
        for (int a = 0; a < 2; ++a) {
            // Ids run on across groups without repeating: group 3 holds "6" and "7", and the last
            // group ends at "79". Both alerts of a group carry the same symbol code, one on each
            // direction.
            group->marketAlarmList.push_back({{"id", std::to_string(g * 2 + a)},
                                              {"symbolCode", alertsBenchCode(g)},
                                              {"direction", a == 0 ? "SELL" : "BUY"},
                                              {"compareOperator", a == 0 ? "GE" : "LE"},
                                              {"price", "1.20000"},
                                              {"alarmType", "ONLY_ONCE"},
                                              {"switchFlag", true}});
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// Whether any label under view shows a text that holds piece.
bool alertsBenchShows(const ui::View& view, const std::string& piece) {
    // The view itself is tested before its children, and the search ends at the first match. An
    // empty piece would match the first label met, as find returns 0 for it.
    if (const auto* label = dynamic_cast<const ui::Label*>(&view);
        label && label->text().find(piece) != std::string::npos) {
        return true;
    }
    for (const auto& child : view.subviews()) {
        if (child && alertsBenchShows(*child, piece)) return true;
    }
    return false;
}

void BM_QuoteToAllAlertsHeader(benchmark::State& state) {
    // The screen is installed and laid out before it gets its groups, and laid out again
    // afterwards so that the headers exist when the probe quote arrives.
    const auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    const auto screen = std::make_shared<PXMMarketWarningAllVC>();
    const auto navigation = std::make_shared<PXMNAVC>();
    navigation->setViewControllers({std::static_pointer_cast<ui::ViewController>(screen)}, false);
    window->setRootViewController(navigation);
    window->layoutIfNeeded();
    PXMMarketWarningAllVCTestAccess::showGroups(*screen, alertsBenchGroups());
    window->layoutIfNeeded();
    auto& feed = PXMMarketSocket::sharedInstance();
    PXMMarketSocketTestAccess::receiveQuotation(
        feed, R"({"s":")" + alertsBenchCode(0) + R"(","t":1767225600000,"a":"1.23468","b":"1.23456"})");
    // The probe bid appears nowhere in the sample groups, whose bid is 1.08500, so finding it
    // means the quote itself was shown. After SkipWithError the timed loop runs no iterations,
    // though the statements around it still execute.
    if (!alertsBenchShows(*screen->view(), "1.23456")) state.SkipWithError("the first header shows no quote");

    std::vector<std::string> bodies;
    for (int i = 0; i < kAlertsBenchFrames; ++i) {
        // With 800 frames the remainder never wraps, so the number keeps four digits and each
        // price has five decimals. Frame 41 is for ALR1 with bid 1.08041 and ask 1.08053. A symbol
        // returns every 40 frames with a different price, so its header always has new text to
        // show.
        const std::string bid = "1.0" + std::to_string(8000 + i % 997);
        const std::string ask = "1.0" + std::to_string(8012 + i % 997);
        bodies.push_back(R"({"s":")" + alertsBenchCode(i % kAlertsBenchGroups) + R"(","t":1767225600000,"a":")" + ask +
                         R"(","b":")" + bid + R"("})");
    }
    BenchFrameTimes times;
    std::size_t next = 0;
    for (auto _ : state) {
        times.start();
        PXMMarketSocketTestAccess::receiveQuotation(feed, bodies[next]);
        window->layoutIfNeeded();
        times.stop();
        // Advanced after the timer stops; wrapping to the first body again also changes that
        // symbol's price, from 1.08760 to 1.08000 for ALR0.
        next = (next + 1) % bodies.size();
    }
    state.SetItemsProcessed(state.iterations());
    times.report(state);
}
BENCHMARK(BM_QuoteToAllAlertsHeader)->Unit(benchmark::kMicrosecond);

}  // namespace
