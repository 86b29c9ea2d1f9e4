#pragma once

#include "ui/view/View.h"

#include <memory>

class PXMMarketLineVW;
struct PXMSymbolDTO;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One card of the grid list style: symbol code, bid and day change coloured
// by the price's direction, the mini trend line at its foot and a corner
// badge for a closed market. With the flash setting on, a fill whose bid
// text differs from the one shown flashes a tinted gradient in the rise or
// fall colour that fades in half a second. A tap opens the symbol's quote
// detail; a long press opens the quick order ticket on the sell side.
class PXMSymbolListStyleGridVW : public ui::View {
    struct Key {};

public:
    static constexpr double kCardHeight = 124;

    static std::shared_ptr<PXMSymbolListStyleGridVW> create(const ui::Rect& frame);
    PXMSymbolListStyleGridVW(Key, const ui::Rect& frame);

    // Fills and flashes the card; none only forgets the symbol.
    void setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel);
    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const { return symbolModel_; }

    const std::shared_ptr<ui::View>& riseGrandientView() const { return riseGrandientView_; }
    const std::shared_ptr<ui::View>& fallGrandientView() const { return fallGrandientView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& offsetLabel() const { return offsetLabel_; }
    const std::shared_ptr<ui::Label>& chgLabel() const { return chgLabel_; }
    const std::shared_ptr<PXMMarketLineVW>& lineView() const { return lineView_; }
    const std::shared_ptr<ui::ImageView>& closedImageView() const { return closedImageView_; }

private:
    void p_setupViews();
    std::shared_ptr<ui::View> makeOverlay(const ui::Color& color) const;

    std::shared_ptr<ui::View> riseGrandientView_;
    std::shared_ptr<ui::View> fallGrandientView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> offsetLabel_;
    std::shared_ptr<ui::Label> chgLabel_;
    std::shared_ptr<PXMMarketLineVW> lineView_;
    std::shared_ptr<ui::ImageView> closedImageView_;
    std::shared_ptr<PXMSymbolDTO> symbolModel_;
};
