/*
 * Runs the chat list from two sources, a one-time history request and the shared room socket,
 * which may deliver in either order. Both end in chatDatas_, and rowHeights_ runs parallel to it,
 * one entry per row, so each change to one has to be made to the other. Single new messages are
 * inserted as a batch update, while history and withdrawals reload the table. New rows and
 * withdrawals ask follower_ whether to scroll before they touch the list. Callbacks are bound
 * weakly, so a late answer does not keep the view alive.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveChatView.h"

#include "Business/Other/Live/New/Model/ORVELChatroomMicModel.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveChatCell.h"
#include "Business/Other/Live/Network/PXMLiveStreamNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Util/Socket/PXMConversationRoomSocket.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// The types that become rows. Each needs a branch in ORVELZegoLiveChatCell::rowTextOf, otherwise
// its row would be an empty bubble.
const char* const kChatShownTypes[] = {PXMConversationDTO::kTypeText, PXMConversationDTO::kTypeShare,
                                       PXMConversationDTO::kTypeFollow, PXMConversationDTO::kTypeJoin};

int64_t chatSignedInUserId() {
    const auto& manager = PXMUserManager::sharedManager();
    // The login, user and id checks run in this order so that nothing empty is dereferenced.
    // Without a usable id the result is 0, which strtoll also returns for text that does not start
    // with a number.
    if (!manager.isLogin() || !manager.user() || !manager.user()->userId) return 0;
    return std::strtoll(manager.user()->userId->c_str(), nullptr, 10);
}

}  // namespace

std::shared_ptr<ORVELZegoLiveChatView> ORVELZegoLiveChatView::initWithDetailModel(
    const std::optional<PXMLiveStreamDetailModel>& model) {
    // The set-up steps follow construction because setupTable calls shared_from_this, which needs
    // a shared_ptr that already owns the view. The table comes first, since history and socket
    // messages both write to it.
    auto chat = std::make_shared<ORVELZegoLiveChatView>(Key{});
    chat->detailModel_ = model;
    chat->setupTable();
    chat->requestHistory();
    chat->connect();
    return chat;
}

ORVELZegoLiveChatView::ORVELZegoLiveChatView(Key) {}

// The socket is a shared instance rather than a member, so its subscription does not end by itself
// with the view.
ORVELZegoLiveChatView::~ORVELZegoLiveChatView() { PXMConversationRoomSocket::sharedInstance().unsubscribe(); }

// Without a detail model the room id is "0".
std::string ORVELZegoLiveChatView::roomId() const { return std::to_string(detailModel_ ? detailModel_->id : 0); }

bool ORVELZegoLiveChatView::isShowMessage(const PXMConversationDTO& message) {
    if (!message.messageType) return true;
    // Compares the characters, since a std::string is matched against each C string. Gift and
    // waiting-count messages are not in the list and reach the owner through their blocks instead.
    return std::any_of(std::begin(kChatShownTypes), std::end(kChatShownTypes),
                       [&message](const char* type) { return *message.messageType == type; });
}

bool ORVELZegoLiveChatView::needAutoScrollToBottom(double offsetY, double tableHeight, double bottomInset,
                                                   double contentHeight) {
    // Uses the same slack that follower_ is constructed with, so both judge "at the end" by one
    // distance.
    return PXMLiveChatFollower::isNearEnd(offsetY, tableHeight, bottomInset, contentHeight, kFollowSlack);
}

void ORVELZegoLiveChatView::setupTable() {
    setBackgroundColor(ui::Color::clear());
    table_ = std::make_shared<ui::TableView>(bounds(), ui::TableViewStyle::plain);
    table_->setBackgroundColor(ui::Color::clear());
    table_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table_->setShowsVerticalScrollIndicator(false);
    table_->setEstimatedRowHeight(kEstimatedRowHeight);
    table_->setTableFooterView(std::make_shared<ui::View>());
    // A whole area of blank above the first row keeps a short list at the
    // area's foot, where new rows push older ones up.
    table_->setTableHeaderView(std::make_shared<ui::View>(ui::Rect{0, 0, 1, kAreaHeight}));
    registeReuseCellWithClass<ORVELZegoLiveChatCell>(*table_);
    // shared_from_this yields the base view type, so it is cast back before it can serve as data
    // source and delegate.
    const auto self = std::static_pointer_cast<ORVELZegoLiveChatView>(shared_from_this());
    table_->setDataSource(self);
    table_->setDelegate(self);
    addSubview(table_);
}

void ORVELZegoLiveChatView::layoutSubviews() {
    ui::View::layoutSubviews();
    table_->setFrame(bounds());
}

void ORVELZegoLiveChatView::requestHistory() {
    PXMLiveStreamNetwork::lastChatListWithModelClass(
        PXMResponseResult::modelClass<PXMConversationDTO>(), roomId(), kHistoryLength,
        core::weakCallback(this, [](ORVELZegoLiveChatView& chat, const PXMResponseResult& result) {
            // A failed request leaves the list alone, including rows the socket has already
            // delivered.
            if (!result.isSuccess()) return;
            std::vector<PXMConversationDTO> history;
            for (const auto& message : result.records<PXMConversationDTO>()) history.push_back(*message);
            chat.receiveHistory(std::move(history));
        }));
}

// The history comes first, then what the connection brought meanwhile that
// the history does not hold: replacing the list outright would drop live
// rows the user has already seen.
void ORVELZegoLiveChatView::receiveHistory(std::vector<PXMConversationDTO> history) {
    std::vector<PXMConversationDTO> rows;
    std::set<std::string> historyIds;
    for (auto& message : history) {
        if (!isShowMessage(message)) continue;
        if (message.id) historyIds.insert(*message.id);
        rows.push_back(std::move(message));
    }
    // With history a, b, c and live rows c, d the result is a, b, c, d. A live row without an id
    // cannot be compared, so it is kept.
    for (auto& live : chatDatas_) {
        if (!live.id || !historyIds.contains(*live.id)) rows.push_back(std::move(live));
    }
    chatDatas_ = std::move(rows);
    // The row order has changed, so all cached heights are dropped and the vector is resized to
    // match the new list.
    rowHeights_.assign(chatDatas_.size(), std::nullopt);
    table_->reloadData();
    if (chatDatas_.empty()) return;
    core::dispatchAfter(kHistoryScrollDelayMs, core::weakCallback(this, [](ORVELZegoLiveChatView& chat) {
                            // Checked again after the delay, because a withdrawn message may have
                            // emptied the list meanwhile and lastRow() would then point to row -1.
                            if (!chat.chatDatas_.empty()) chat.scrollToBottom(false);
                        }));
}

void ORVELZegoLiveChatView::connect() {
    auto& socket = PXMConversationRoomSocket::sharedInstance();
    // The blocks are set before connect is called, so a message that arrives at once already finds
    // its receiver.
    socket.setNewMessageBlock(core::weakCallback(
        this, [](ORVELZegoLiveChatView& chat, const PXMConversationDTO& message) { chat.receiveNewMessage(message); }));
    socket.setBlockedMessageBlock(core::weakCallback(
        this, [](ORVELZegoLiveChatView& chat, const PXMConversationDTO& blocked) { chat.receiveBlockedMessage(blocked); }));
    socket.setMicMessageBlock(core::weakCallback(
        this, [](ORVELZegoLiveChatView& chat, const ORVELChatroomMicModel& event) { chat.receiveMicMessage(event); }));
    socket.connect(roomId());
}

void ORVELZegoLiveChatView::receiveNewMessage(const PXMConversationDTO& message) {
    // Showing a row and handing the message on are independent steps; a message of an unshown type
    // still reaches the blocks below.
    if (isShowMessage(message)) appendRow(message);
    if (message.messageType == PXMConversationDTO::kTypeGift && receivedGiftMessageBlock) {
        receivedGiftMessageBlock(message);
    }
    if (message.messageType == PXMConversationDTO::kTypeMicCount && receivedMicCountMessageBlock) {
        receivedMicCountMessageBlock(message);
    }
}

// The new row is added below the others, which keep their cells and
// heights: a busy room sends many messages a second, and reloading the
// list made every shown row anew each time.
void ORVELZegoLiveChatView::appendRow(const PXMConversationDTO& message) {
    // Asked before the update, since the inserted row itself moves the end of the list away from
    // the user.
    const bool follow = follower_.follows(*table_);
    table_->performBatchUpdates([&] {
        // A join notice at the bottom is replaced by whatever comes next, so a run of people
        // joining takes up one row.
        if (!chatDatas_.empty() && chatDatas_.back().messageType == PXMConversationDTO::kTypeJoin) {
            // lastRow() is read before removeRow for the deletion and after push_back for the
            // insertion. With five rows ending in a join notice, row 4 is deleted and the new row
            // 4 inserted; without one, row 5 is inserted.
            table_->deleteRowsAtIndexPaths({lastRow()}, ui::TableViewRowAnimation::none);
            removeRow(chatDatas_.size() - 1);
        }
        chatDatas_.push_back(message);
        // An empty entry marks the height as not measured yet and keeps both vectors the same
        // length.
        rowHeights_.emplace_back();
        table_->insertRowsAtIndexPaths({lastRow()}, ui::TableViewRowAnimation::none);
    });
    if (follow) scrollToBottom(true);
}

// Only the withdrawn message goes: every message of a room shares its room
// id, so matching on that would empty the whole chat.
void ORVELZegoLiveChatView::receiveBlockedMessage(const PXMConversationDTO& blocked) {
    // Without this check an empty id would equal the empty ids of other rows and remove them all.
    if (blocked.id) {
        // Walks from the end so that an erase does not shift the rows still to be visited. It does
        // not stop at the first match, so duplicates of the message go too.
        for (std::size_t index = chatDatas_.size(); index-- > 0;) {
            if (chatDatas_[index].id == blocked.id) removeRow(index);
        }
    }
    reload();
}

void ORVELZegoLiveChatView::receiveMicMessage(const ORVELChatroomMicModel& event) {
    // Co-host events addressed to other users in the room are dropped here.
    if (receivedMicMessageBlock && event.toUserId == chatSignedInUserId()) receivedMicMessageBlock(event);
}

// Erases the message together with its cached height; otherwise later rows would take the heights
// of their neighbours. The index has to be within the list.
void ORVELZegoLiveChatView::removeRow(std::size_t index) {
    chatDatas_.erase(chatDatas_.begin() + static_cast<std::ptrdiff_t>(index));
    rowHeights_.erase(rowHeights_.begin() + static_cast<std::ptrdiff_t>(index));
}

ui::IndexPath ORVELZegoLiveChatView::lastRow() const {
    // Gives row -1 for an empty list, so callers make sure there is at least one row.
    return ui::IndexPath::indexPathForRow(static_cast<int>(chatDatas_.size()) - 1, 0);
}

// Whether the user is at the bottom is judged by what was shown before the
// change, and a list still gliding to its end counts as there: judged
// after it, a tall message would count against the user and stop the
// following for good in a busy room.
void ORVELZegoLiveChatView::reload() {
    const bool follow = follower_.follows(*table_);
    table_->reloadData();
    table_->layoutIfNeeded();
    if (!chatDatas_.empty() && follow) scrollToBottom(true);
}

void ORVELZegoLiveChatView::scrollToBottom(bool animated) {
    // Lays out first so that the scroll target is computed from the current rows. The follower is
    // told afterwards, which lets it count a running glide as being at the end when the next
    // message arrives.
    table_->layoutIfNeeded();
    table_->scrollToRowAtIndexPath(lastRow(), ui::TableViewScrollPosition::bottom, animated);
    follower_.didScrollToEnd(animated);
}

int ORVELZegoLiveChatView::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(chatDatas_.size()); }

std::shared_ptr<ui::TableViewCell> ORVELZegoLiveChatView::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ORVELZegoLiveChatCell>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<ORVELZegoLiveChatCell>(), indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row outside the list leaves the dequeued cell unfilled instead of reading past the vector.
    if (cell && row < chatDatas_.size()) cell->setModel(chatDatas_[row]);
    return cell;
}

std::optional<double> ORVELZegoLiveChatView::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                     const ui::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= chatDatas_.size()) return 0.0;
    // Measured on first request and then answered from the cache, since measuring builds the whole
    // attributed text and a label each time.
    if (!rowHeights_[row]) rowHeights_[row] = ORVELZegoLiveChatCell::heightForModel(chatDatas_[row], tableView.bounds().width());
    return *rowHeights_[row];
}
