#pragma once

#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "Business/Other/Live/VW/PXMLiveChatFollower.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ORVELChatroomMicModel;
namespace ui {
class TableView;
}  // namespace ui

// The real-time room's chat: a clear list of the room's last messages and
// notices, filled once from the history and then from the room's chat
// connection, whose only listener it is. Gift messages, waiting co-host
// counts and the signed-in user's co-host events are handed on through
// the blocks. A join notice lives only while it is the bottom row. A user
// at the bottom is followed by new rows; one who scrolled up stays put.
// Texts and names of the messages never reach a log line.
class ORVELZegoLiveChatView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
    struct Key {};

public:
    static constexpr const char* kHistoryLength = "5";
    static constexpr double kAreaHeight = 272;
    static constexpr double kEstimatedRowHeight = 36;
    static constexpr double kFollowSlack = 50;
    static constexpr int64_t kHistoryScrollDelayMs = 250;

    using MessageBlock = std::function<void(const PXMConversationDTO& message)>;
    using MicMessageBlock = std::function<void(const ORVELChatroomMicModel& event)>;

    // Builds the list, asks the history and connects the room's chat.
    static std::shared_ptr<ORVELZegoLiveChatView> initWithDetailModel(const std::optional<PXMLiveStreamDetailModel>& model);
    explicit ORVELZegoLiveChatView(Key);
    ~ORVELZegoLiveChatView() override;

    MessageBlock receivedGiftMessageBlock;
    MessageBlock receivedMicCountMessageBlock;
    MicMessageBlock receivedMicMessageBlock;

    // Whether the message becomes a row: untyped ones and the shown types.
    static bool isShowMessage(const PXMConversationDTO& message);
    // The scroll test: the user is within 50 pt of the end.
    static bool needAutoScrollToBottom(double offsetY, double tableHeight, double bottomInset, double contentHeight);

    // What the connection and the history deliver.
    void receiveNewMessage(const PXMConversationDTO& message);
    void receiveBlockedMessage(const PXMConversationDTO& blocked);
    void receiveMicMessage(const ORVELChatroomMicModel& event);
    void receiveHistory(std::vector<PXMConversationDTO> history);

    void reload();
    std::string roomId() const;
    const std::vector<PXMConversationDTO>& chatDatas() const { return chatDatas_; }
    const std::shared_ptr<ui::TableView>& table() const { return table_; }

    void layoutSubviews() override;

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void setupTable();
    void requestHistory();
    void connect();
    void scrollToBottom(bool animated);
    void appendRow(const PXMConversationDTO& message);
    void removeRow(std::size_t index);
    ui::IndexPath lastRow() const;

    std::optional<PXMLiveStreamDetailModel> detailModel_;
    std::vector<PXMConversationDTO> chatDatas_;
    // The rows' measured heights, kept beside them: a message never changes
    // its height, and a busy room changes its list many times a second.
    std::vector<std::optional<double>> rowHeights_;
    std::shared_ptr<ui::TableView> table_;
    PXMLiveChatFollower follower_{kFollowSlack};
};
