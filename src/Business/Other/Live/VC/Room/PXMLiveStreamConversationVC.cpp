/*
 * Runs the chat of a live room: it loads the history once, then takes new and withdrawn messages
 * from the socket, and lays a reward panel over the list in a folded or an unfolded form.
 * chatDatas_ feeds the collection; it is absent until a history has arrived, and socket messages
 * are not taken before then. itemSizes_ caches the measured sizes under the same indexes, so the
 * two have to change together. The model has to be set through update() before the view loads,
 * because viewDidLoad() takes the room id from it for both the history and the socket.
 */
#include "Business/Other/Live/VC/Room/PXMLiveStreamConversationVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Live/Network/PXMLiveStreamNetwork.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamVC.h"
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerFoldVW.h"
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerUnfoldVW.h"
#include "Business/Other/Live/VW/PXMLiveStreamListEmptyCL.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamConversationRoomInputVW.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomNormalCVCL.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomTagAndMasterCVCL.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomTagCVCL.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Socket/PXMConversationRoomSocket.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableView.h"

#include <algorithm>
#include <cmath>

namespace {

enum class ChatCellKind { tag, tagAndMaster, normal };

// Both the measuring and the choice of cell go through here, so that a row is measured by the
// class that draws it. The order matters: a message that passes the first test is a tag, whatever
// the second would say.
ChatCellKind chatCellKindOf(const PXMConversationDTO& message) {
    if (message.isHostOrVip() || message.isMaster()) return ChatCellKind::tag;
    if (message.isVipAndMaster()) return ChatCellKind::tagAndMaster;
    return ChatCellKind::normal;
}

}  // namespace

PXMLiveStreamConversationVC::~PXMLiveStreamConversationVC() {
    // Takes the raw pointer, since shared_from_this() no longer works in a destructor.
    PXMMetaTraderACTManager::shardManager().removeDelegate(this);
}

void PXMLiveStreamConversationVC::update(const std::optional<PXMLiveStreamRewardProgressDTO>& progress,
                                         const std::optional<PXMLiveStreamDetailModel>& model) {
    // Stored first, because the reward views read the status and the answer time from it.
    model_ = model;
    p_updateRewardViews(progress);
}

// Created on first use and hidden at first, so that update() may run before the view has loaded.
const std::shared_ptr<PXMLiveStreamAnswerFoldVW>& PXMLiveStreamConversationVC::foldView() {
    if (!foldView_) {
        foldView_ = PXMLiveStreamAnswerFoldVW::create();
        foldView_->setHidden(true);
        foldView_->setFoldBlock(core::weakCallback(this, [](PXMLiveStreamConversationVC& chat) {
            chat.foldView_->setHidden(true);
            // The strip goes through its getter, as it may not exist yet, while the tab surely
            // does when its own block runs. Each of the two blocks hides one form and shows the
            // other, so no more than one is visible.
            chat.unfoldView()->setHidden(false);
            chat.p_updateListInset();
        }));
    }
    return foldView_;
}

const std::shared_ptr<PXMLiveStreamAnswerUnfoldVW>& PXMLiveStreamConversationVC::unfoldView() {
    if (!unfoldView_) {
        unfoldView_ = PXMLiveStreamAnswerUnfoldVW::create();
        unfoldView_->setHidden(true);
        unfoldView_->setFoldBlock(core::weakCallback(this, [](PXMLiveStreamConversationVC& chat) {
            chat.foldView()->setHidden(false);
            chat.unfoldView_->setHidden(true);
            // The two forms end at different heights, so the top of the messages moves with each
            // switch.
            chat.p_updateListInset();
        }));
    }
    return unfoldView_;
}

void PXMLiveStreamConversationVC::p_updateRewardViews(const std::optional<PXMLiveStreamRewardProgressDTO>& progress) {
    // Without progress or a model the panel stays as it was, neither updated nor hidden.
    if (!progress || !model_) return;
    if (model_->u_status() != 1) {
        // Any status but 1 takes both forms away, and the messages move up into the space.
        foldView()->setHidden(true);
        unfoldView()->setHidden(true);
        p_updateListInset();
        return;
    }
    // Only a panel that is wholly hidden opens unfolded. If either form is showing, the user's
    // choice to fold or unfold survives the update.
    if (foldView()->isHidden() && unfoldView()->isHidden()) unfoldView()->setHidden(false);
    // Updated even while it is hidden behind the folded tab, so that it is current when opened.
    unfoldView()->update(*progress, doubleValueOf(model_->answerTime.value_or("")));
    p_updateListInset();
}

void PXMLiveStreamConversationVC::p_updateListInset() {
    // An update may come before the collection exists; p_setupViews() calls this again once it
    // does.
    if (!collection_) return;
    const auto layout = std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(collection_->collectionViewLayout());
    if (!layout) return;
    // The unfolded strip is centred on the folded tab's place.
    const double foldMiddle = kRewardTop + PXMLiveStreamAnswerFoldVW::kHeight / 2;
    double panelBottom = 0;
    if (!foldView()->isHidden()) panelBottom = kRewardTop + PXMLiveStreamAnswerFoldVW::kHeight;
    // Suppose kRewardTop is 10, the tab 40 high and the strip 60. The middle is 10 + 20 = 30, so
    // the tab ends at 50 and the strip at 30 + 30 = 60. With both hidden the value stays 0.
    if (!unfoldView()->isHidden()) panelBottom = foldMiddle + PXMLiveStreamAnswerUnfoldVW::kHeight / 2;
    // The messages themselves start lower; the list keeps its own inset, so
    // that its pull-down header still waits out of sight above them.
    ui::EdgeInsets section = layout->sectionInset();
    // Only the top is changed; the other three sides keep what the layout had.
    section.top = panelBottom;
    layout->setSectionInset(section);
}

void PXMLiveStreamConversationVC::p_setupRewardViews() {
    // Over the list: the tab at the right, the strip centred on it.
    constexpr double kRewardRight = 15;
    const auto& fold = foldView();
    const auto& unfold = unfoldView();
    // Both are added to the view before they are constrained to it, the way layout constraints
    // need a common ancestor.
    view()->addSubview(fold);
    view()->addSubview(unfold);
    ui::ConstraintMaker::makeConstraints(*fold, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*view()).offset(-kRewardRight);
        make.top().equalTo(*view()).offset(kRewardTop);
        make.width().equalTo(PXMLiveStreamAnswerFoldVW::kWidth);
        make.height().equalTo(PXMLiveStreamAnswerFoldVW::kHeight);
    });
    ui::ConstraintMaker::makeConstraints(*unfold, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*view());
        // Tied to the tab rather than to a number, so the strip moves along if kRewardTop changes.
        // p_updateListInset() counts on the same centring.
        make.centerY().equalTo(*fold);
        make.width().equalTo(unfold->frame().width());
        make.height().equalTo(PXMLiveStreamAnswerUnfoldVW::kHeight);
    });
}

std::string PXMLiveStreamConversationVC::roomId() const { return model_ ? std::to_string(model_->id) : "0"; }

void PXMLiveStreamConversationVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    // Comes first because the answers and the socket blocks use collection_ without a null check.
    p_setupViews();
    p_requestHistory();
    p_requestIsHoster();
    p_connect();
    // The account manager reports each change of account to this object, which then asks for the
    // hoster state again.
    PXMMetaTraderACTManager::shardManager().addDelegate(
        std::dynamic_pointer_cast<PXMLiveStreamConversationVC>(shared_from_this()));
}

void PXMLiveStreamConversationVC::p_setupViews() {
    // The page lists its messages in a collection of its own.
    tableView()->removeFromSuperview();
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::vertical);
    collection_ = std::make_shared<ui::CollectionView>(view()->bounds(), layout);
    collection_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    collection_->setShowsVerticalScrollIndicator(false);
    // The bottom inset is as high as the input bar, so that the last message can be scrolled clear
    // of it.
    collection_->setContentInset(ui::EdgeInsets{kListTop, 15, kInputBarHeight, 15});
    // Pulling the chat down loads nothing: the history is asked once.
    addPullDownResreshHandler(*collection_, core::weakCallback(this, [](PXMLiveStreamConversationVC& chat) {
                                  stopPullDownRefresh(*chat.collection_);
                              }));
    // Each cell class that cellForItemAtIndexPath() may ask for has to be registered here, the
    // empty row included; a new kind of cell needs its line too.
    PXMBaseCVCL::registerCellClass<PXMLiveStreamCoversationRoomTagCVCL>(*collection_);
    PXMBaseCVCL::registerCellClass<PXMLiveStreamCoversationRoomNormalCVCL>(*collection_);
    PXMBaseCVCL::registerCellClass<PXMLiveStreamCoversationRoomTagAndMasterCVCL>(*collection_);
    PXMBaseCVCL::registerCellClass<PXMLiveStreamListEmptyCL>(*collection_);
    const auto self = std::dynamic_pointer_cast<PXMLiveStreamConversationVC>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    view()->addSubview(collection_);
    ui::ConstraintMaker::makeConstraints(*collection_, [&](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
    // Called after the collection has been added, so that the panel lies above it and receives the
    // taps.
    p_setupRewardViews();
    p_updateListInset();
}

// The inherited table was taken out of the view, so the pager has to be given the collection to
// follow.
std::shared_ptr<ui::ScrollView> PXMLiveStreamConversationVC::listScrollView() { return collection_; }

void PXMLiveStreamConversationVC::p_requestHistory() {
    PXMLiveStreamNetwork::lastChatListWithModelClass(
        PXMResponseResult::modelClass<PXMConversationDTO>(), roomId(), kHistoryLength,
        core::weakCallback(this, [](PXMLiveStreamConversationVC& page, const PXMResponseResult& result) {
            // A history that is no list leaves the list absent, as a failed one.
            if (!result.isSuccess() || !std::holds_alternative<std::vector<PXMResponseResult::Record>>(
                                           result.responseData())) {
                return;
            }
            std::vector<PXMConversationDTO> messages;
            for (const auto& message : result.records<PXMConversationDTO>()) messages.push_back(*message);
            // An empty history counts as well: the list is then present but empty, and from here
            // on socket messages are accepted.
            page.chatDatas_ = std::move(messages);
            // The cached sizes go by index and belonged to the former rows, so they are dropped
            // before the reload asks for sizes again.
            page.itemSizes_.clear();
            page.collection_->reloadData();
            // The chat opens at its newest message, without an animation through the whole
            // history.
            page.scrollToLast(false);
        }));
}

void PXMLiveStreamConversationVC::p_requestIsHoster() {
    // Nothing is asked for a user who is not logged in.
    if (!PXMUserManager::sharedManager().isLogin()) return;
    PXMLiveStreamNetwork::getIsHoster(
        core::weakCallback(this, [](PXMLiveStreamConversationVC& page, const PXMResponseResult& result) {
            if (!result.isSuccess()) return;
            const auto* data = result.rawData();
            // Both true and a number other than 0 mean yes. A 0, a string such as "1" or absent
            // data means no.
            page.setIsHoster(data && ((data->is_boolean() && data->get<bool>()) ||
                                      (data->is_number() && data->get<double>() != 0)));
        }));
}

void PXMLiveStreamConversationVC::setIsHoster(bool isHoster) {
    isHoster_ = isHoster;
    // The input bar belongs to the room's controller, which is looked up through the router. If
    // another page is current the cast gives null, and only the flag is stored.
    const auto room = std::dynamic_pointer_cast<PXMLiveStreamVC>(PXMRouter::currentViewController());
    if (room && room->inputView()) room->inputView()->setIsHoster(isHoster);
}

void PXMLiveStreamConversationVC::onMTAccountManagerCurrentAccountChanged() { p_requestIsHoster(); }

void PXMLiveStreamConversationVC::p_connect() {
    auto& socket = PXMConversationRoomSocket::sharedInstance();
    // Both blocks are set before connect(), so that a message arriving right after it finds its
    // receiver.
    socket.setNewMessageBlock(core::weakCallback(
        this, [](PXMLiveStreamConversationVC& page, const PXMConversationDTO& message) { page.receiveNewMessage(message); }));
    socket.setBlockedMessageBlock(core::weakCallback(
        this, [](PXMLiveStreamConversationVC& page, const PXMConversationDTO& blocked) {
            page.receiveBlockedMessage(blocked);
        }));
    socket.connect(roomId());
}

void PXMLiveStreamConversationVC::receiveNewMessage(const PXMConversationDTO& message) {
    if (!chatDatas_) return;
    // The first message takes the empty row's place; a later one is added
    // below the others, which stay as they are: a busy room sends many a
    // second, and reloading made every shown message anew each time.
    if (chatDatas_->empty()) {
        // An insert would not fit here: the empty list already reports 1 row for the placeholder,
        // and a list of one message reports 1 as well, so the row count does not grow.
        chatDatas_->push_back(message);
        reloadAndFollow();
        return;
    }
    // Asked before the message is added, because the new row lengthens the content and a reader at
    // the end would then seem to be above it.
    const bool follow = follower_.follows(*collection_);
    chatDatas_->push_back(message);
    // The data has to hold the message before the insert is announced, since the collection
    // compares its new row count with the data source. With 5 messages before, the size is now 6
    // and the new row has index 5.
    collection_->insertItemsAtIndexPaths({ui::IndexPath::forItem(static_cast<int>(chatDatas_->size()) - 1, 0)});
    if (follow) scrollToLast(true);
}

void PXMLiveStreamConversationVC::receiveBlockedMessage(const PXMConversationDTO& blocked) {
    if (!chatDatas_) return;
    // Only the withdrawn message goes; the rest of its room stays.
    if (blocked.id) {
        // Runs from the end, so that an erase does not shift the entries still to be visited, and
        // goes on after a hit: for ids 7, 8, 7 and a blocked 7 it erases index 2, then index 0.
        // Without an id the loop is skipped, as it would match each message that has none.
        for (std::size_t index = chatDatas_->size(); index-- > 0;) {
            if ((*chatDatas_)[index].id != blocked.id) continue;
            chatDatas_->erase(chatDatas_->begin() + static_cast<std::ptrdiff_t>(index));
            // The cache may be shorter than the list, because sizes are measured on demand. Where
            // there is an entry it goes with its message, so that the later rows keep their own
            // sizes.
            if (index < itemSizes_.size()) itemSizes_.erase(itemSizes_.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    reloadAndFollow();
}

bool PXMLiveStreamConversationVC::isNearEnd(double offsetY, double boundsHeight, double bottomInset,
                                            double contentHeight) {
    return PXMLiveChatFollower::isNearEnd(offsetY, boundsHeight, bottomInset, contentHeight, kFollowSlack);
}

void PXMLiveStreamConversationVC::reloadAndFollow() {
    // Read before the reload, while the scroll position still belongs to the old content.
    const bool follow = follower_.follows(*collection_);
    collection_->reloadData();
    if (follow) scrollToLast(true);
}

void PXMLiveStreamConversationVC::scrollToLast(bool animated) {
    // The rows just added or reloaded need their positions before the collection can scroll to the
    // last one.
    collection_->layoutIfNeeded();
    // Counts through the data source method, so an empty chat gives 1 and the scroll goes to the
    // placeholder at index 0.
    const int count = numberOfItemsInSection(*collection_, 0);
    collection_->scrollToItem(ui::IndexPath::forItem(std::max(count - 1, 0), 0),
                              ui::CollectionView::ScrollPosition::bottom, animated);
    // The follower is told whether the scroll is animated, as an animated one has not reached the
    // end yet at this point.
    follower_.didScrollToEnd(animated);
}

int PXMLiveStreamConversationVC::numberOfItemsInSection(ui::CollectionView&, int) {
    // An absent history and an empty one both show a single placeholder row.
    return chatDatas_ && !chatDatas_->empty() ? static_cast<int>(chatDatas_->size()) : 1;
}

std::shared_ptr<ui::CollectionViewCell> PXMLiveStreamConversationVC::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item());
    // The same test as in sizeForItemAtIndexPath(), so that the placeholder gets its own cell and
    // its own size.
    if (!chatDatas_ || index >= chatDatas_->size()) {
        return collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMLiveStreamListEmptyCL>(),
                                                  indexPath);
    }
    const PXMConversationDTO& message = (*chatDatas_)[index];
    std::string identifier;
    switch (chatCellKindOf(message)) {
    case ChatCellKind::tag:
        identifier = PXMBaseCVCL::collectionViewCellID<PXMLiveStreamCoversationRoomTagCVCL>();
        break;
    case ChatCellKind::tagAndMaster:
        identifier = PXMBaseCVCL::collectionViewCellID<PXMLiveStreamCoversationRoomTagAndMasterCVCL>();
        break;
    case ChatCellKind::normal:
        identifier = PXMBaseCVCL::collectionViewCellID<PXMLiveStreamCoversationRoomNormalCVCL>();
        break;
    }
    // The three message cells share this base class, so one setModel() call fills whichever was
    // chosen.
    auto cell = std::dynamic_pointer_cast<PXMLiveStreamCoversationRoomCVCL>(
        collectionView.dequeueReusableCell(identifier, indexPath));
    if (cell) cell->setModel(message);
    return cell;
}

std::optional<ui::Size> PXMLiveStreamConversationVC::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                             ui::CollectionViewLayout&,
                                                                             const ui::IndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item());
    if (!chatDatas_ || index >= chatDatas_->size()) return PXMLiveStreamListEmptyCL::collectionViewCellItemSize();
    // A message's size never changes: it is measured once, not on every
    // reload of a list that a busy room reloads many times a second.
    if (itemSizes_.size() < chatDatas_->size()) itemSizes_.resize(chatDatas_->size());
    // The cache has just been grown to the length of the list: with 3 sizes and 5 messages, slots
    // 3 and 4 are new and empty, and each is measured when its row is first asked for.
    if (!itemSizes_[index]) {
        // Whole points keep every row on whole pixels: a row that starts
        // inside a pixel has its background blended along its edges and
        // hides none of the list's own background, which then is painted too.
        const ui::Size measured = measuredSizeOf((*chatDatas_)[index]);
        // Only the height is rounded, and upwards, so that no text is cut off: 43.2 becomes 44,
        // and 44 stays 44.
        itemSizes_[index] = ui::Size{measured.width, std::ceil(measured.height)};
    }
    return *itemSizes_[index];
}

ui::Size PXMLiveStreamConversationVC::measuredSizeOf(const PXMConversationDTO& message) {
    switch (chatCellKindOf(message)) {
    case ChatCellKind::tag:
        return PXMLiveStreamCoversationRoomTagCVCL::itemSizeWithModel(message);
    case ChatCellKind::tagAndMaster:
        return PXMLiveStreamCoversationRoomTagAndMasterCVCL::itemSizeWithModel(message);
    case ChatCellKind::normal:
        // Leaves the switch for the return below, which gives the function a result on every path.
        break;
    }
    return PXMLiveStreamCoversationRoomNormalCVCL::itemSizeWithModel(message);
}

std::optional<double> PXMLiveStreamConversationVC::minimumLineSpacingForSectionAtIndex(ui::CollectionView&,
                                                                                       ui::CollectionViewLayout&,
                                                                                       int) {
    // Rows touch each other, so any gap between messages has to be part of the measured height.
    return 0;
}

// The collection's delegate is this object, so its scrolling arrives here and is passed on to the
// base class.
void PXMLiveStreamConversationVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    PXMCommonPagerChildViewController::scrollViewDidScroll(scrollView);
}
