// The real-time room's chat while a crowd talks: with 2,000 rows listed, a
// feed message arrives as text, is decoded, appended, the list followed to
// its end, and the chat area drawn at scale 3. At 200
// messages a second each must take under 2 ms, or frames are dropped.
#include "BenchSurface.h"
#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveChatView.h"
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRoomChatBenchListed = 2000;
constexpr double kRoomChatBenchScale = 3;

std::string roomChatBenchText(int index) {
    nlohmann::ordered_json message = {
        {"id", "R" + std::to_string(index)},
        {"roomId", "1024"},
        {"messageType", "TEXT"},
        {"userId", std::to_string(20000 + index % 50)},
        {"nickname", "Viewer " + std::to_string(index % 50)},
        {"level", index % 7 == 0 ? "999" : "-1"},
        {"masterFlag", false},
        {"content", index % 5 == 0 ? "Gold is testing 2,400 again, is the breakout real this time or another fake-out?"
                                   : "Buy the dip " + std::to_string(index)}};
    return message.dump();
}

PXMConversationDTO roomChatBenchDecode(const std::string& text) {
    return *PXMBaseDTO::modelWithJSON<PXMConversationDTO>(nlohmann::ordered_json::parse(text));
}

// The last 2,000 messages before next: a history holding every row shown,
// so that the list goes back to 2,000 rows.
std::vector<PXMConversationDTO> roomChatBenchHistory(int next) {
    std::vector<PXMConversationDTO> history;
    history.reserve(kRoomChatBenchListed);
    for (int index = next - kRoomChatBenchListed; index < next; ++index) {
        history.push_back(roomChatBenchDecode(roomChatBenchText(index)));
    }
    return history;
}

// A room whose chat lists the 2,000 messages before next, scrolled to its
// end as the room does a moment after the history. A new room each time:
// the history keeps the live rows it does not hold, so giving the same chat
// a history again would never bring it back to 2,000 rows.
std::shared_ptr<ORVELZegoLiveChatView> roomChatBenchRoom(int next, core::ManualClock& clock) {
    PXMLiveStreamDetailModel record;
    record.id = 1024;
    auto chat = ORVELZegoLiveChatView::initWithDetailModel(record);
    chat->setFrame({0, 0, 345, ORVELZegoLiveChatView::kAreaHeight});
    chat->receiveHistory(roomChatBenchHistory(next));
    chat->layoutIfNeeded();
    clock.advance(ORVELZegoLiveChatView::kHistoryScrollDelayMs);
    chat->layoutIfNeeded();
    return chat;
}

void BM_RealtimeChatAppendFrame(benchmark::State& state) {
    const auto clock = std::make_shared<core::ManualClock>();
    core::RunLoop::main().useClock(clock);
    int next = kRoomChatBenchListed;
    auto chat = roomChatBenchRoom(next, *clock);
    const double end = chat->table()->contentSize().height - chat->table()->bounds().height();
    if (chat->table()->contentOffset().y < end - ORVELZegoLiveChatView::kFollowSlack) {
        state.SkipWithError("the chat is not at its end");
        return;
    }
    BenchSurface surface(chat->bounds().size, kRoomChatBenchScale);
    for (auto _ : state) {
        if (chat->chatDatas().size() >= kRoomChatBenchListed + 200) {
            state.PauseTiming();
            chat.reset();
            chat = roomChatBenchRoom(next, *clock);
            state.ResumeTiming();
        }
        chat->receiveNewMessage(roomChatBenchDecode(roomChatBenchText(next++)));
        chat->layoutIfNeeded();
        chat->table()->layoutIfNeeded();
        surface.draw(*chat);
    }
    state.counters["target_ms"] = 2;
}
BENCHMARK(BM_RealtimeChatAppendFrame)->Unit(benchmark::kMillisecond);

}  // namespace
