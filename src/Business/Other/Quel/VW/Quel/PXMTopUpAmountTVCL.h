#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/DTO/PXMChannelRateDTO.h"
#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"
#include "ui/text/AttributedString.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickDepositInputGridSuperViewProtocol.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMQuickTopUpInputGridCL;
namespace ui {
class CollectionView;
class Label;
class LayoutConstraint;
}  // namespace ui

// The amount row of a deposit: the channel's quick amounts in a grid of
// three a row, the custom-amount tile under it, and for the amount chosen
// the fee, the total in US dollars and in the channel's currency, the
// cashback and the cash bonus, or the limit tip. All money is decimal,
// halves rounded away from zero. It tells the screen the chosen amount in
// dollars, or no amount.
class PXMTopUpAmountTVCL : public PXMBaseTVCL,
                           public PXMQuickDepositInputGridSuperViewProtocol,
                           public ui::CollectionViewDataSource,
                           public ui::CollectionViewDelegate {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    // PXMTopUpAmountStatus.
    static constexpr int64_t kStatusNone = 0;
    static constexpr int64_t kStatusOutOfLimits = 1;
    static constexpr int64_t kStatusPreview = 2;
    static constexpr double kGridSpacing = 15;

    // What the row shows for an amount.
    struct Preview {
        int64_t status = kStatusNone;
        std::string nameText;    // the name label's text
        bool nameIsError = false;
        std::string amountText;  // the local total
        std::string infoText;    // fee, conversion and bonus lines
    };
    // What a deposit of an amount costs through a channel: the fee to the
    // cent, the dollar total, the total in the rate's currency to its digits
    // (nothing for a rate that is no number), and the fee line ("" without a
    // fee), halves rounded away from zero.
    struct Charges {
        std::optional<std::string> fee;
        std::optional<std::string> total;
        std::optional<std::string> local;
        std::string feeLine;
    };
    static Charges chargesOf(const std::string& amount, const PXMChannelDTO& channel, const PXMChannelRateDTO& rate);
    // Nothing without a channel or a rate (the info text is emptied then).
    static std::optional<Preview> previewWithAmount(const std::string& amount, bool tileSelected,
                                                    const std::optional<PXMChannelDTO>& channel,
                                                    const std::optional<PXMChannelRateDTO>& rate,
                                                    const std::optional<PXMFirstTopUpNoviceRechargeDTO>& tier);
    // Whether the amount is within the channel's limits, in decimal; a
    // maximum of 0 or none limits nothing.
    static bool isWithinLimits(const std::string& amount, const std::optional<PXMChannelDTO>& channel);
    // The grid's height for a number of quick amounts.
    static double gridHeightForCount(std::size_t count);
    // The text of a quick amount's tile: the symbol and the amount, and
    // under it the dollar value when the symbol is not "$" and a rate is known.
    static ui::AttributedString itemText(const std::string& amount, const std::optional<std::string>& symbol,
                                         const std::optional<PXMChannelRateDTO>& rate, bool selected);

    void updateChannelModel(const std::optional<PXMChannelDTO>& channelModel);
    void updateChanneRate(const std::optional<PXMChannelRateDTO>& rateModel,
                          const std::optional<PXMChannelDTO>& channelModel);
    void setFirstRechargeModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model) {
        firstRechargeModel_ = model;
    }
    void setOnAmountChangeBlock(std::function<void(const std::optional<std::string>& amount)> block) {
        onAmountChangeBlock_ = std::move(block);
    }

    int64_t status() const { return status_; }
    int64_t selectIndex() const { return selectIndex_; }
    const std::shared_ptr<PXMQuickTopUpInputGridCL>& inputV() const { return inputV_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }
    const std::shared_ptr<ui::Label>& amountNameLabel() const { return amountNameLabel_; }
    const std::shared_ptr<ui::Label>& amountLabel() const { return amountLabel_; }
    const std::shared_ptr<ui::Label>& infoLabel() const { return infoLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

    // PXMQuickDepositInputGridSuperViewProtocol overrides:
    void unselectAll() override;
    void handleError(bool error) override;
    const CustomAmountBlock& customAmountBlock() const override { return customAmountBlock_; }
    void setCustomAmountBlock(CustomAmountBlock block) override { customAmountBlock_ = std::move(block); }

    // ui::CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // ui::CollectionViewDelegate overrides:
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void p_calcuteRateAndFee();
    void p_reloadCollection();
    void p_reLayout();
    void updateStatus(int64_t status);
    void applyLimits();
    void onCustomAmount(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record);

    std::optional<PXMChannelDTO> channelModel_;
    std::optional<PXMChannelRateDTO> rateModel_;
    std::optional<PXMFirstTopUpNoviceRechargeDTO> firstRechargeModel_;
    int64_t selectIndex_ = -1;
    int64_t status_ = kStatusNone;
    std::function<void(const std::optional<std::string>&)> onAmountChangeBlock_;
    CustomAmountBlock customAmountBlock_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::CollectionView> collection_;
    std::shared_ptr<PXMQuickTopUpInputGridCL> inputV_;
    std::shared_ptr<ui::Label> amountNameLabel_;
    std::shared_ptr<ui::Label> amountLabel_;
    std::shared_ptr<ui::Label> infoLabel_;
};
