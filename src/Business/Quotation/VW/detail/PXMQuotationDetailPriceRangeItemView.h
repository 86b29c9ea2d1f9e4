#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

class PXMLabel;
class PXMSymbolPriceRiseFallDTO;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One period of the range section: a bar from the period's lowest to its
// highest price, the two prices under its ends, the period's caption between
// them and a marker above the bar at the current price. A period without a
// span, or whose current price lies below its lowest, leaves the marker
// where it was.
class PXMQuotationDetailPriceRangeItemView : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 40;
    static constexpr double kEdge = 15;

    static std::shared_ptr<PXMQuotationDetailPriceRangeItemView> viewWithTitle(const std::string& title,
                                                                               ui::ImagePtr locationImage,
                                                                               const ui::Color& indicatorColor);
    PXMQuotationDetailPriceRangeItemView(Key, std::string title, ui::ImagePtr locationImage,
                                         const ui::Color& indicatorColor);

    // The marker's distance from the bar's left end for the period, or none
    // when the marker stays: prices that are no numbers, no span, or a
    // current price below the lowest.
    static std::optional<double> markerOffset(const PXMSymbolPriceRiseFallDTO& period, double barLength);
    static double barLength();

    void setModel(const PXMSymbolPriceRiseFallDTO& period);

    const std::string& title() const { return title_; }
    const std::shared_ptr<ui::ImageView>& indicatorImageView() const { return indicatorImageView_; }
    const std::shared_ptr<ui::View>& indicatorView() const { return indicatorView_; }
    const std::shared_ptr<ui::Label>& minLabel() const { return minLabel_; }
    const std::shared_ptr<ui::Label>& maxLabel() const { return maxLabel_; }
    const std::shared_ptr<PXMLabel>& titleLabel() const { return titleLabel_; }

private:
    void p_setupViews();

    std::string title_;
    ui::ImagePtr indicatorImage_;
    ui::Color indicatorColor_;
    std::shared_ptr<ui::ImageView> indicatorImageView_;
    std::shared_ptr<ui::View> indicatorView_;
    std::shared_ptr<ui::Label> minLabel_;
    std::shared_ptr<ui::Label> maxLabel_;
    std::shared_ptr<PXMLabel> titleLabel_;
};
