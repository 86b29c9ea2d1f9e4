#pragma once

#include "ui/view/View.h"

#include <cstdint>
#include <memory>

class PXMLabel;
class PXMMarketDetailPagerVC;
struct PXMSymbolDTO;
namespace ui {
class Button;
}

// The order bar at the bottom of a quote detail screen: a pending-order
// button, Sell with the live bid and Buy with the live ask, and the spread in
// points between them. While the symbol's market is closed Sell and Buy show
// the grey closed look; selling a share can be locked for the account, and a
// tap on the locked Sell explains it and offers the personal agent. The
// screen pushes every change of the symbol in through updateSymbol.
// Pending, Sell and Buy open the quick order ticket for their side (Pending
// in pending mode on the sell side, also while the market is closed); a tap
// on Sell or Buy while the market is closed shows when it opens again, from
// the trade parameters of the owning detail screen.
class PXMMarketDetailOperationVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 72;
    static constexpr double kButtonHeight = 40;
    static constexpr double kSideInset = 15;
    static constexpr double kButtonTop = 16;
    static constexpr double kButtonGap = 10;
    static constexpr double kBadgeWidth = 23;
    static constexpr double kBadgeHeight = 15;
    // What quick() opens.
    static constexpr int64_t kQuickBuy = 0;
    static constexpr int64_t kQuickSell = 1;
    static constexpr int64_t kQuickPending = 2;

    static std::shared_ptr<PXMMarketDetailOperationVW> create();
    explicit PXMMarketDetailOperationVW(Key);

    // Titles with the prices, the spread, the closed look and the Sell lock.
    void updateSymbol(const std::shared_ptr<PXMSymbolDTO>& symbol);

    bool isOnLive() const { return isOnLive_; }
    void setIsOnLive(bool isOnLive) { isOnLive_ = isOnLive; }
    // The detail screen that owns the bar, held weakly.
    void setWeakSuperVC(const std::shared_ptr<PXMMarketDetailPagerVC>& page) { weakSuperVC_ = page; }
    // The action of the three buttons: kQuickBuy, kQuickSell or kQuickPending.
    void quick(int64_t kind);
    const std::shared_ptr<PXMSymbolDTO>& model() const { return model_; }
    const std::shared_ptr<ui::Button>& pendingB() const { return pendingB_; }
    const std::shared_ptr<ui::Button>& sellB() const { return sellB_; }
    const std::shared_ptr<ui::Button>& buyB() const { return buyB_; }
    const std::shared_ptr<PXMLabel>& spreadL() const { return spreadL_; }

private:
    void setupViews();
    std::shared_ptr<ui::Button> makeButton(const char* titleKey, const ui::Color& color);
    bool isSellLocked() const;
    void showSellDisabledAlert();

    std::shared_ptr<ui::Button> pendingB_;
    std::shared_ptr<ui::Button> sellB_;
    std::shared_ptr<ui::Button> buyB_;
    std::shared_ptr<PXMLabel> spreadL_;
    std::shared_ptr<PXMSymbolDTO> model_;
    std::weak_ptr<PXMMarketDetailPagerVC> weakSuperVC_;
    bool isOnLive_ = false;
};
