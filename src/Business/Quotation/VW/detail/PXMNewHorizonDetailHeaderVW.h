#pragma once

#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMNewHorizonDetailHeaderAlignLabelView;
struct PXMSymbolDetailDTO;
struct PXMSymbolDTO;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The 44-point bar along the top of the landscape chart: the symbol code
// (tappable with a change icon when the symbol may be changed), its
// description, the bid with its change against the previous close, three
// columns of day and quote figures and a close button. The owner feeds it the
// symbol on every price change and the day's details whenever they change;
// the change is recomputed against the stored previous close at every price.
class PXMNewHorizonDetailHeaderVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 44;

    // The change against the previous close, in decimal arithmetic.
    struct Change {
        int64_t rise = 0;     // 1 above the previous close, 2 below, 0 equal or unknown
        std::string offset;   // bid minus the previous close, at the symbol's digits: "-0.00550"
        std::string percent;  // of the previous close, at two places: "-0.50"
    };
    // No detail or no price yet: 0 and 0%. A zero previous close: the bid itself and 0%.
    static Change changeOf(const std::optional<std::string>& bid, const std::optional<std::string>& previousClose,
                           bool hasDetail, int64_t priceScale);
    // The width of both pairs of a column: the wider title as drawn (not the
    // one with more characters, which in another font or language can be
    // the narrower and would be cut), the gap and the price.
    static double columnWidth(const std::string& first, const std::string& second);

    static std::shared_ptr<PXMNewHorizonDetailHeaderVW> initWithCanChange(bool canChange);
    PXMNewHorizonDetailHeaderVW(Key, bool canChange) : canChange_(canChange) {}

    bool canChange() const { return canChange_; }
    std::function<void()> closeBlock;
    std::function<void()> changeBlock;

    void updateSymbolModel(std::shared_ptr<PXMSymbolDTO> symbol, int64_t priceScale);
    void updateSymbolDetail(std::shared_ptr<PXMSymbolDetailDTO> detail);

    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const { return symbolModel_; }
    const std::shared_ptr<PXMSymbolDetailDTO>& symbolDetail() const { return symbolDetail_; }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& descL() const { return descL_; }
    const std::shared_ptr<ui::Label>& currentPriceL() const { return currentPriceL_; }
    const std::shared_ptr<ui::Label>& offsetL() const { return offsetL_; }
    const std::shared_ptr<ui::ImageView>& changeImageView() const { return changeImageView_; }
    const std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView>& open() const { return open_; }
    const std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView>& close() const { return close_; }
    const std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView>& high() const { return high_; }
    const std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView>& low() const { return low_; }
    const std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView>& bid() const { return bid_; }
    const std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView>& ask() const { return ask_; }
    const std::shared_ptr<ui::Button>& closeB() const { return closeB_; }

private:
    void p_setupViews();
    void setupSymbolBlock();
    void setupFigures();

    bool canChange_ = true;
    std::shared_ptr<PXMSymbolDTO> symbolModel_;
    std::shared_ptr<PXMSymbolDetailDTO> symbolDetail_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> descL_;
    std::shared_ptr<ui::Label> currentPriceL_;
    std::shared_ptr<ui::Label> offsetL_;
    std::shared_ptr<ui::ImageView> changeImageView_;
    std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView> open_;
    std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView> close_;
    std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView> high_;
    std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView> low_;
    std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView> bid_;
    std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView> ask_;
    std::shared_ptr<ui::Button> closeB_;
};
