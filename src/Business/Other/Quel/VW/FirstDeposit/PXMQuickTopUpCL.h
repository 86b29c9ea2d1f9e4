#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMLabel;
class PXMQuickTopUpGirdCL;
namespace ui {
class ImageView;
}  // namespace ui

// The offer screen's row of a pay method's quick amounts: a grid of tiles,
// three a row, in the method's currency, and under it the line converting
// the chosen amount into US dollars. A tap on a tile chooses it alone and
// reports a record whose `money` is the amount in US dollars; an amount the
// method gives no dollar value for is shown but cannot be chosen. A method
// that takes only its listed amounts has its first amount chosen at once.
class PXMQuickTopUpCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    using CustomAmountBlock = std::function<void(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record)>;

    static constexpr int kTileTagBase = 1000;
    static constexpr int kColumns = 3;
    static constexpr double kTileHeight = 48;
    static constexpr double kTileGap = 12;
    static constexpr double kRowGap = 15;
    static constexpr double kEstimatedHeight = 170;
    // The row's height below the grid: the conversion line and the strip.
    static constexpr double kBelowGrid = 15 + 24 + 12 + 8;

    static double tableViewRowHeight();
    // The grid's height for that many amounts: rows of 48 with 15 between.
    static double containerHeight(std::size_t count);
    // The tile's width on the screen's shorter side.
    static double tileWidth();
    // "100MYR=21USD" for the amount at index; the amount and the currency
    // alone when the method gives no dollar value for it.
    static std::string conversionText(const PXMTopUpAmountListDTO& list, std::size_t index);

    void pxm_initUI() override;
    void setModel(const std::optional<PXMChannelDTO>& model);
    const std::optional<PXMChannelDTO>& model() const { return model_; }
    void reloadViews();
    // Every tile unchosen; the line stays and nothing is reported.
    void unselectAll();

    CustomAmountBlock customAmountBlock;

    // The tile at index, nothing outside the grid.
    std::shared_ptr<PXMQuickTopUpGirdCL> tileAt(std::size_t index) const;
    const std::shared_ptr<ui::View>& amountContainer() const { return amountContainer_; }
    const std::shared_ptr<PXMLabel>& label() const { return label_; }

private:
    void chooseTile(std::size_t index);
    std::size_t amountCount() const;

    std::optional<PXMChannelDTO> model_;
    std::shared_ptr<ui::View> amountContainer_;
    std::shared_ptr<ui::View> grayView_;
    std::shared_ptr<ui::ImageView> labelImageView_;
    std::shared_ptr<PXMLabel> label_;
};
