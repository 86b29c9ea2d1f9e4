#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "Business/Other/Live/DTO/PXMLiveStreamRewardProgressDTO.h"
#include "Business/Other/Live/VW/PXMLiveChatFollower.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"

#include <memory>
#include <optional>
#include <vector>

class PXMLiveStreamAnswerFoldVW;
class PXMLiveStreamAnswerUnfoldVW;
class PXMLiveStreamConversationVCTestAccess;
namespace ui {
class CollectionView;
}

// The chat page of the video room. It loads the room's last 100 messages
// once, then follows the room's chat connection: a new message is appended
// (none is kept before the history has come, so that the history is not
// overtaken), a withdrawn one is removed by its id alone. The list follows
// its end while the person stays within 20 points of it; scrolled further
// up it keeps its place. Signed in, it asks whether the user hosts the room
// (again on each change of trading account) and hands the answer to the
// room's input bar. On air it carries the watch-reward panel over the list,
// unfolded the first time a progress comes and then folded or unfolded as
// the person chooses. It never sends: the input bar and the room do.
class PXMLiveStreamConversationVC : public PXMCommonPagerChildViewController,
                                    public PXMMetaTraderACTManagerProtocol,
                                    public ui::CollectionViewDataSource,
                                    public ui::CollectionViewDelegateFlowLayout {
public:
    static constexpr const char* kHistoryLength = "100";
    static constexpr double kFollowSlack = 20;
    static constexpr double kInputBarHeight = 76;
    // The list's own gap at its top, and the reward panel's place over it.
    static constexpr double kListTop = 10;
    static constexpr double kRewardTop = 30;

    ~PXMLiveStreamConversationVC() override;

    // The room's record (set before the view loads) and its latest reward
    // progress, which drives the reward panel while the room is on air.
    void update(const std::optional<PXMLiveStreamRewardProgressDTO>& progress,
                const std::optional<PXMLiveStreamDetailModel>& model);
    const std::optional<PXMLiveStreamDetailModel>& model() const { return model_; }
    const std::optional<std::vector<PXMConversationDTO>>& chatDatas() const { return chatDatas_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }
    bool isHoster() const { return isHoster_; }
    // Made on first use, hidden when made.
    const std::shared_ptr<PXMLiveStreamAnswerFoldVW>& foldView();
    const std::shared_ptr<PXMLiveStreamAnswerUnfoldVW>& unfoldView();
    void setIsHoster(bool isHoster);

    // What a message of the connection does to the list.
    void receiveNewMessage(const PXMConversationDTO& message);
    void receiveBlockedMessage(const PXMConversationDTO& blocked);
    // Whether a list at that offset shows its end within the slack.
    static bool isNearEnd(double offsetY, double boundsHeight, double bottomInset, double contentHeight);

    void viewDidLoad() override;
    std::shared_ptr<ui::ScrollView> listScrollView() override;

    // ui::CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // ui::CollectionViewDelegateFlowLayout overrides:
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;
    std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                              ui::CollectionViewLayout& layout, int section) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;

private:
    friend class PXMLiveStreamConversationVCTestAccess;

    std::string roomId() const;
    void p_setupViews();
    void p_setupRewardViews();
    void p_updateRewardViews(const std::optional<PXMLiveStreamRewardProgressDTO>& progress);
    // The messages start below whichever reward panel shows, so that none
    // lies under it.
    void p_updateListInset();
    void p_requestHistory();
    void p_requestIsHoster();
    void p_connect();
    void reloadAndFollow();
    void scrollToLast(bool animated);
    static ui::Size measuredSizeOf(const PXMConversationDTO& message);

    std::optional<PXMLiveStreamDetailModel> model_;
    std::optional<std::vector<PXMConversationDTO>> chatDatas_;
    // The measured size of each message of chatDatas_, by index; filled as
    // the list asks.
    std::vector<std::optional<ui::Size>> itemSizes_;
    std::shared_ptr<ui::CollectionView> collection_;
    PXMLiveChatFollower follower_{kFollowSlack};
    bool isHoster_ = false;
    std::shared_ptr<PXMLiveStreamAnswerFoldVW> foldView_;
    std::shared_ptr<PXMLiveStreamAnswerUnfoldVW> unfoldView_;
};
