// The real-time room's chat while a crowd talks: with 2,000 rows listed, a
// feed message arrives as text, is decoded, appended, the list reloaded
// and followed to its end, and the chat area drawn at scale 3. At 200
// messages a second each must take under 2 ms, or frames are dropped.
#include "BenchSurface.h"
#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveChatView.h"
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

void BM_RealtimeChatAppendFrame(benchmark::State& state) {
    PXMLiveStreamDetailModel record;
    record.id = 1024;
    const auto chat = ORVELZegoLiveChatView::initWithDetailModel(record);
    chat->setFrame({0, 0, 345, ORVELZegoLiveChatView::kAreaHeight});
    int next = kRoomChatBenchListed;
    chat->receiveHistory(roomChatBenchHistory(next));
    chat->layoutIfNeeded();
    BenchSurface surface(chat->bounds().size, kRoomChatBenchScale);
    for (auto _ : state) {
        if (chat->chatDatas().size() >= kRoomChatBenchListed + 200) {
            state.PauseTiming();
            chat->receiveHistory(roomChatBenchHistory(next));
            chat->layoutIfNeeded();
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
