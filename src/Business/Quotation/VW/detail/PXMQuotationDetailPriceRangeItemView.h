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
// where it was. The marker is placed by its frame, at once, so that a live
// price moves it without laying the row out again.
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

    // ui::View overrides:
    void layoutSubviews() override;

private:
    void p_setupViews();
    void placeMarker();

    std::string title_;
    ui::ImagePtr indicatorImage_;
    ui::Color indicatorColor_;
    std::shared_ptr<ui::ImageView> indicatorImageView_;
    std::shared_ptr<ui::View> indicatorView_;
    std::shared_ptr<ui::Label> minLabel_;
    std::shared_ptr<ui::Label> maxLabel_;
    std::shared_ptr<PXMLabel> titleLabel_;
    // The marker's centre measured from the bar's left end.
    double markerOffset_ = 0;
    // The prices last written under the bar's ends, as the record holds
    // them: a live price rarely moves them, and formatting is not free.
    std::optional<std::optional<std::string>> shownMin_;
    std::optional<std::optional<std::string>> shownMax_;
};
