#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Other/Live/New/Model/ORVELZegoLiveGiftModel.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftBatch.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegate.h"

#include <functional>
#include <memory>
#include <vector>

class ORVELZegoLiveGiftRulesAlert;
namespace ui {
class Button;
class CollectionView;
class Label;
}  // namespace ui

// The live room's gift sheet: two and a half rows of gifts, the free margin
// of the current trading account as the balance (following every capital
// change while the sheet lives) and a deposit button that closes the sheet
// and then opens the deposit page. The first gift tap of a user who has not
// agreed to the gift rules opens the rules instead and is counted only
// after Continue; counted taps go to the sheet's one batch, which turns
// them into one GIFT message for the room (sendMessageBlock). The room
// keeps one sheet, so a batch still open when the sheet closes is sent.
class ORVELZegoLiveGiftSheet : public PXMBaseAlertSTVW,
                               public ui::CollectionViewDataSource,
                               public ui::CollectionViewDelegate,
                               public PXMMetaTraderACTManagerProtocol {
public:
    static constexpr double kTopCornerRadius = 23;
    static constexpr int64_t kCornerDelayMs = 250;

    ORVELZegoLiveGiftSheet() = default;
    ~ORVELZegoLiveGiftSheet() override;
    static std::shared_ptr<ORVELZegoLiveGiftSheet> sheet();

    const std::vector<ORVELZegoLiveGiftModel>& gifts() const { return gifts_; }
    // Reloads the grid and selects the first gift when there is one.
    void setGifts(const std::vector<ORVELZegoLiveGiftModel>& gifts);
    void setSendMessageBlock(ORVELZegoLiveGiftBatch::SendBlock block);

    // A tap on the send button of a gift.
    void sendButtonClicked(const ORVELZegoLiveGiftModel& gift);
    void balance();
    void deposit();

    const ORVELZegoLiveGiftBatch& batch() const { return batch_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }
    const std::shared_ptr<ui::Label>& balanceLabel() const { return balanceLabel_; }
    const std::shared_ptr<ui::Button>& depositButton() const { return depositButton_; }
    // The rules alert the last unconsented tap opened, while it lives.
    std::shared_ptr<ORVELZegoLiveGiftRulesAlert> rulesAlert() const { return rulesAlert_.lock(); }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }
    void show() override;

    // ui::CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCapitalChanged(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) override;

private:
    void setupCollection();
    void setupBottomBar();
    void showRulesAlert(const ORVELZegoLiveGiftModel& gift);

    std::vector<ORVELZegoLiveGiftModel> gifts_;
    ORVELZegoLiveGiftBatch batch_;
    std::shared_ptr<ui::CollectionView> collection_;
    std::shared_ptr<ui::View> seperator_;
    std::shared_ptr<ui::View> bottomContainer_;
    std::shared_ptr<ui::Label> balanceLabel_;
    std::shared_ptr<ui::Button> depositButton_;
    std::weak_ptr<ORVELZegoLiveGiftRulesAlert> rulesAlert_;
};
