#pragma once

#include "Business/Other/Quel/DTO/PXMActivityTopUpInfoDTO.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/view/View.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMFirstTopUpStarterCreditVW;
class PXMFirstTopupCustomAmountView;
namespace core {
class Timer;
}  // namespace core
namespace ui {
class Button;
class CollectionView;
class Label;
}  // namespace ui

// The upper part of the deposit offer screen, its table header: its own top
// bar (back, the offer's title opening the rules, customer service), the
// artwork with the safety notice (opening the product-announcement page),
// the description with the bonus cap written in the main colour, and the
// tiers in two columns followed by the custom-amount box.
//
// It tells the screen which tier became selected (by a tap or by
// selectAmount) and, for a first-deposit offer, counts the extra-cashback
// time down once a second and says once when it has run out. It also serves
// the recent-deposit ticker rows, which its layout does not place.
class PXMFirstTopUpHeaderVW : public ui::View, public ui::CollectionViewDataSource {
    struct Key {};

public:
    static constexpr int kTileTagBase = 1000;
    static constexpr int64_t kTickMs = 1000;
    static constexpr double kTileHeight = 60;
    static constexpr double kRowPitch = 80;
    static constexpr double kBoxBelowEvenRows = 12;
    static constexpr const char* kBonusCapPlaceholder = "#{bonusCap}";

    // The header for the offer, its frame sized.
    static std::shared_ptr<PXMFirstTopUpHeaderVW> viewWithInfoModel(const PXMActivityTopUpInfoDTO& infoModel);
    PXMFirstTopUpHeaderVW(Key, PXMActivityTopUpInfoDTO infoModel);
    ~PXMFirstTopUpHeaderVW() override;

    // The money text of the offer's bonus cap: the largest tier bonus of a
    // first-deposit offer, what a limited-time one still pays.
    static std::string capText(const PXMActivityTopUpInfoDTO& infoModel);
    // The description with every placeholder replaced by the cap text.
    static std::string descriptionText(const PXMActivityTopUpInfoDTO& infoModel);
    // The tile width: two columns on the screen's shorter side.
    static double tileWidth();

    std::function<void(std::size_t index)> selectBlock;
    std::function<void()> countDownEndBlock;

    // Selects the first tier whose amount equals amount as a number (tier 0
    // when none does) and reports it as a tap would; nothing without tiers.
    void selectAmount(const std::string& amount);
    // Every tile unselected; nothing is reported.
    void unselectAll();
    // Seconds; above 0 starts (or restarts) the countdown at once.
    void setExpiredTime(double expiredTime);
    double expiredTime() const { return expiredTime_; }
    void setHistoryModel(std::vector<PXMFirstTopUpHistoryDTO> historyModel);

    const PXMActivityTopUpInfoDTO& infoModel() const { return infoModel_; }
    const std::vector<PXMFirstTopUpNoviceRechargeDTO>& models() const { return infoModel_.u_depositBonus; }
    const std::vector<PXMFirstTopUpHistoryDTO>& historyModel() const { return historyModel_; }
    const std::shared_ptr<PXMFirstTopupCustomAmountView>& customAmountView() const { return customAmountView_; }
    const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    // The tile of tier index; nothing outside the tiers.
    std::shared_ptr<PXMFirstTopUpStarterCreditVW> tileAt(std::size_t index) const;
    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
    const std::shared_ptr<ui::Button>& titleButton() const { return titleButton_; }
    const std::shared_ptr<ui::Button>& serviceButton() const { return serviceButton_; }
    const std::shared_ptr<ui::View>& safeView() const { return safeView_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
    bool isCountingDown() const;

    // The rules pop-up over the top screen.
    void showRules();

    // View overrides: the tiers area keeps its rounded top corners at every size.
    void layoutSubviews() override;

    // ui::CollectionViewDataSource overrides (the ticker):
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                  const ui::IndexPath& indexPath) override;

private:
    void setupViews();
    void setupTopBar();
    void setupArtwork();
    void setupDescription();
    void setupTiers();
    void selectTier(std::size_t index);
    void tick();

    PXMActivityTopUpInfoDTO infoModel_;
    std::vector<PXMFirstTopUpHistoryDTO> historyModel_;
    double expiredTime_ = 0;
    std::shared_ptr<core::Timer> timer_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<PXMFirstTopupCustomAmountView> customAmountView_;
    std::shared_ptr<ui::Button> backButton_;
    std::shared_ptr<ui::Button> titleButton_;
    std::shared_ptr<ui::Button> serviceButton_;
    std::shared_ptr<ui::View> artwork_;
    std::shared_ptr<ui::View> safeView_;
    std::shared_ptr<ui::Label> descLabel_;
};
