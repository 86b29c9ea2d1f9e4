// The video room's chat while a crowd talks: with 2,000 messages listed,
// one more arrives, is sized, the list is reloaded and follows its end, and
// the chat page is drawn at scale 3. At 200 messages a second each must take
// under 2 ms, or frames are dropped.
#include "BenchSurface.h"
#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamConversationVC.h"
#include "support/PXMLiveStreamConversationVCTestAccess.h"
#include "ui/collection/CollectionView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kChatBenchListed = 2000;
constexpr double kChatBenchScale = 3;

// The index alone decides the whole message, so every run lists the same texts. Index 35 gives id
// B35, sender 20035 and, as a multiple of both 5 and 7, the long text and level 5; index 36 gives
// a short text and level 1.
PXMConversationDTO chatBenchMessage(int index) {
    PXMConversationDTO message;
    message.id = "B" + std::to_string(index);
    message.roomId = "1024";
    message.messageType = "TEXT";
    message.userId = std::to_string(20000 + index % 50);
    message.setNickname("Viewer " + std::to_string(index % 50));
    message.level = index % 7 == 0 ? "5" : "1";
    message.content = index % 5 == 0 ? "Gold is testing 2,400 again, is the breakout real this time or another fake-out?"
                                     : "Buy the dip " + std::to_string(index);
    return message;
}

std::vector<PXMConversationDTO> chatBenchHistory() {
    std::vector<PXMConversationDTO> history;
    history.reserve(kChatBenchListed);
    for (int index = 0; index < kChatBenchListed; ++index) history.push_back(chatBenchMessage(index));
    return history;
}

void BM_LiveChatAppendFrame(benchmark::State& state) {
    auto page = std::make_shared<PXMLiveStreamConversationVC>();
    PXMLiveStreamDetailModel record;
    record.id = 1024;
    page->update(std::nullopt, record);
    page->view()->setFrame({0, 0, 375, 420});
    // Listing and laying out the 2,000 messages happens before the loop, so the first timed frame
    // doesn't pay for it.
    PXMLiveStreamConversationVCTestAccess::setHistory(*page, chatBenchHistory());
    page->collection()->reloadData();
    page->view()->layoutIfNeeded();
    // Takes its size from the frame set above: 375 by 420 points, 1125 by 1260 pixels at scale 3.
    BenchSurface surface(page->view()->bounds().size, kChatBenchScale);
    // The history ends at B1999, so the first arrival is B2000. The count isn't reset on a refill,
    // which keeps ids in the list unique.
    int next = kChatBenchListed;
    for (auto _ : state) {
        // Bounds the list's growth, so late iterations measure about the same length as early
        // ones: at 2,200 messages it goes back to 2,000 with the timer stopped.
        if (page->chatDatas()->size() >= kChatBenchListed + 200) {
            state.PauseTiming();
            PXMLiveStreamConversationVCTestAccess::setHistory(*page, chatBenchHistory());
            page->collection()->reloadData();
            page->view()->layoutIfNeeded();
            state.ResumeTiming();
        }
        page->receiveNewMessage(chatBenchMessage(next++));
        page->view()->layoutIfNeeded();
        page->collection()->layoutIfNeeded();
        surface.draw(*page->view());
    }
    // Only reported beside the measured time; a slower run doesn't fail.
    state.counters["target_ms"] = 2;
}
BENCHMARK(BM_LiveChatAppendFrame)->Unit(benchmark::kMillisecond);

}  // namespace
