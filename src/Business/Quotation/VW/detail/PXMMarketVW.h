#pragma once

#include "ui/kit/CategoryViewDelegate.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMPriceView;
struct PXMSymbolDTO;
namespace ui {
class CategoryTitleView;
class Label;
}  // namespace ui

// The order type and side chooser of an order form: a market/pending title
// bar over two side tiles, Sell with the bid on the left and Buy with the ask
// on the right, and the spread in points between them. The host pushes every
// quote in; the user's choice of type or side comes back through
// onSideChangeBlock (side 0 BUY only while the Buy tile is chosen).
class PXMMarketVW : public ui::View, public ui::CategoryViewDelegate {
    struct Key {};

public:
    using SideChangeBlock = std::function<void(bool isPending, int64_t side)>;

    static constexpr double kBarTop = 10;
    static constexpr double kBarHeight = 25;
    static constexpr double kTileInset = 25;
    static constexpr double kTileHeight = 50;
    static constexpr double kMinBadgeWidth = 25;

    static std::shared_ptr<PXMMarketVW> create(const ui::Rect& frame = {});
    PXMMarketVW(Key, const ui::Rect& frame);

    // Shows the quote and selects the tile of side (1 Sell, else Buy); reports nothing.
    void updateSymbolAskAndBid(const std::shared_ptr<PXMSymbolDTO>& symbol, int64_t side,
                               const std::optional<std::string>& tickSize);
    bool isPending() const { return isPending_; }
    // Moves the title bar without a report.
    void setIsPending(bool isPending);
    void setOnSideChangeBlock(SideChangeBlock block) { onSideChangeBlock_ = std::move(block); }

    const std::shared_ptr<ui::CategoryTitleView>& titleView() const { return titleView_; }
    const std::shared_ptr<PXMPriceView>& bView() const { return bView_; }
    const std::shared_ptr<PXMPriceView>& aView() const { return aView_; }
    const std::shared_ptr<ui::Label>& mLabel() const { return mLabel_; }
    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const { return symbolModel_; }

    // ui::CategoryViewDelegate overrides:
    void categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) override;

private:
    void setupViews();
    void setupTitleView();
    void report();

    std::shared_ptr<ui::CategoryTitleView> titleView_;
    std::shared_ptr<PXMPriceView> bView_;
    std::shared_ptr<PXMPriceView> aView_;
    std::shared_ptr<ui::Label> mLabel_;
    std::shared_ptr<PXMSymbolDTO> symbolModel_;
    bool isPending_ = false;
    SideChangeBlock onSideChangeBlock_;
};
