#pragma once

#include "Business/Home/DTO/PXMHotTradeSymbolDTO.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "ui/view/View.h"

#include <array>
#include <memory>

class PXMMarketLineVW;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One hot symbol: code, description, up to three flames of heat, a small
// trend line, the live bid and the change since the previous close in the
// rise or fall colour. It listens to the quote feed for its whole life and
// redraws itself on each quote for its own symbol; a quote for another
// symbol, or one whose prices are no decimals, changes nothing. The record
// is shared with the home screen, which so keeps the latest price. Create
// with create().
class PXMMainpageHotTradeSymbolCell : public ui::View, public PXMQuotationWebSocketDelegate {
public:
    static constexpr int kFlames = 3;
    static double tableViewRowHeight() { return 64; }

    static std::shared_ptr<PXMMainpageHotTradeSymbolCell> create();
    PXMMainpageHotTradeSymbolCell() = default;
    ~PXMMainpageHotTradeSymbolCell() override;

    void setModel(std::shared_ptr<PXMHotTradeSymbolDTO> model);
    const std::shared_ptr<PXMHotTradeSymbolDTO>& model() const { return model_; }
    const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    const std::shared_ptr<ui::Label>& volatilityLabel() const { return volatilityLabel_; }
    // How many flames are lit.
    int litFlames() const;

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

    void layoutSubviews() override;

private:
    void setup();
    void showModel();

    std::shared_ptr<PXMHotTradeSymbolDTO> model_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> descLabel_;
    std::array<std::shared_ptr<ui::ImageView>, kFlames> flames_;
    std::shared_ptr<ui::Label> volatilityLabel_;
    std::shared_ptr<ui::Label> priceLabel_;
    std::shared_ptr<PXMMarketLineVW> lineView_;
};
