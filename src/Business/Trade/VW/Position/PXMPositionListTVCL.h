#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "core/NotificationCenter.h"
#include "ui/graphics/Color.h"
#include "ui/text/AttributedString.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMLabel;
struct PXMMetaTraderPositionDTO;
namespace ui {
class Button;
class Label;
class LayoutConstraint;
}  // namespace ui

// One open position as a card: symbol and lots with its tags, side, live
// profit and profit rate, opening and current price with the change, stop
// loss, take profit, opening time, and the settings and close buttons.
// Binding a position rewrites every text, colour and visibility, so nothing
// of a reused row's earlier position stays; on the live path (a quote or a
// rate re-priced the position the row already shows) only the prices and the
// profit are rendered again. Taps on
// the buttons go to the blocks the list sets; a symbol's tags follow the
// common symbol list.
class PXMPositionListTVCL : public PXMBaseTVCL {
public:
    using ActionBlock = std::function<void()>;

    static constexpr double kRowHeight = 168;
    static double tableViewRowHeight() { return kRowHeight; }

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;

    void setPositionModel(const std::shared_ptr<PXMMetaTraderPositionDTO>& position);
    // The live path of a row that already shows its position: a quote or a
    // rate changes only the prices, the change and the profit with its rate
    // and colour, so only those are rendered again; titles, tags, levels,
    // side, time and buttons stay as setPositionModel left them.
    void refreshQuote();
    const std::shared_ptr<PXMMetaTraderPositionDTO>& positionModel() const { return positionModel_; }
    void setOnCloseBlock(ActionBlock block) { onCloseBlock_ = std::move(block); }
    void setOnSettingBlock(ActionBlock block) { onSettingBlock_ = std::move(block); }
    // A tap on the symbol's title or side.
    void setOnSymbolBlock(ActionBlock block) { onSymbolBlock_ = std::move(block); }

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMLabel>& tagLabel() const { return tagLabel_; }
    const std::shared_ptr<PXMLabel>& leverageLabel() const { return leverageLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
    const std::shared_ptr<ui::Label>& profitLabel() const { return profitLabel_; }
    const std::shared_ptr<ui::Label>& profitPercentLabel() const { return profitPercentLabel_; }
    const std::shared_ptr<PXMLabel>& sideLabel() const { return sideLabel_; }
    const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    const std::shared_ptr<ui::Label>& changeLabel() const { return changeLabel_; }
    const std::shared_ptr<ui::Label>& slLabel() const { return slLabel_; }
    const std::shared_ptr<ui::Label>& tpLabel() const { return tpLabel_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::Button>& settingButton() const { return settingButton_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

    // The rate text of a profit over a margin: "+12.50%"; empty without a margin.
    static std::string profitPercentText(const std::string& profit, const std::string& margin);

protected:
    // The card leaves this much of the row below it.
    virtual double cardBottomInset() const { return 10; }
    // The title's distance from the card's top.
    virtual double titleTop() const { return 20; }

private:
    void makeLabels();
    void makeButtons();
    void layoutCard();
    void p_updateTagLeverageAndDesc();
    void renderPrices();
    void renderProfit();
    void renderButtons();
    // The opening price with the arrow after it, made again only for another
    // opening price, and the arrow after the change, made again only when
    // the change's direction (and so its image and colour) moves: every
    // quote renders both texts again, and finding and tinting an image would
    // cost more than the rest of the row.
    const ui::AttributedString& openPriceText();
    const ui::AttributedString& changeArrowText(const char* arrow, const ui::Color& tint);

    std::shared_ptr<PXMMetaTraderPositionDTO> positionModel_;
    ActionBlock onCloseBlock_;
    ActionBlock onSettingBlock_;
    ActionBlock onSymbolBlock_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMLabel> tagLabel_;
    std::shared_ptr<PXMLabel> leverageLabel_;
    std::shared_ptr<ui::Label> descLabel_;
    std::shared_ptr<ui::Label> profitLabel_;
    std::shared_ptr<ui::Label> profitPercentLabel_;
    std::shared_ptr<PXMLabel> sideLabel_;
    std::shared_ptr<ui::Label> priceLabel_;
    std::shared_ptr<ui::Label> changeLabel_;
    std::shared_ptr<ui::Label> slLabel_;
    std::shared_ptr<ui::Label> tpLabel_;
    std::shared_ptr<ui::View> line_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::Button> settingButton_;
    std::shared_ptr<ui::Button> closeButton_;
    core::NotificationCenter::Token symbolListObserver_;
    std::optional<ui::AttributedString> priceArrow_;
    std::optional<ui::AttributedString> openPriceText_;
    std::string openPriceTextPrice_;
    std::optional<ui::AttributedString> changeArrow_;
    std::string changeArrowName_;
    ui::Color changeArrowTint_;
};
