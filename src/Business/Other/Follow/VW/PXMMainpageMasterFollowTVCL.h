#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"

#include <functional>
#include <memory>

class PXMLabel;
namespace ui {
class Button;
class ImageView;
class Label;
class View;
}  // namespace ui

// One copyable order in the feed: the master with his weekly profit rate and
// followers, the order's symbol, side, lots, opening price and time, its
// profit kept live from the quote feed, and a button that copies it. The row
// hands each quote of the order's symbol and each rate of its profit currency
// to its record, which re-prices itself, and redraws only the profit.
class PXMMainpageMasterFollowTVCL : public PXMBaseTVCL, public PXMQuotationWebSocketDelegate {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    ~PXMMainpageMasterFollowTVCL() override;

    static double tableViewRowHeight() { return 154; }

    void setFollowBlock(std::function<void()> block) { followBlock_ = std::move(block); }
    void setDetailBlock(std::function<void()> block) { detailBlock_ = std::move(block); }
    // A row of an order the user already copies never offers to copy it.
    void setIsFollowed(bool isFollowed);
    // Shared with the list's data: live prices change it in place.
    void setModel(const std::shared_ptr<PXMMasterFollowListDTO>& model);
    const std::shared_ptr<PXMMasterFollowListDTO>& model() const { return model_; }

    const std::shared_ptr<ui::Label>& nickNameL() const { return nickNameL_; }
    const std::shared_ptr<ui::Label>& recentlyProfitRateL() const { return recentlyProfitRateL_; }
    const std::shared_ptr<ui::Label>& symbolAndLotsL() const { return symbolAndLotsL_; }
    const std::shared_ptr<ui::Label>& profitL() const { return profitL_; }
    const std::shared_ptr<ui::Label>& openTimeL() const { return openTimeL_; }
    const std::shared_ptr<ui::Button>& followB() const { return followB_; }
    const std::shared_ptr<ui::Button>& followersB() const { return followersB_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;
    void socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) override;

private:
    void showProfit();
    void infoTapAction();

    std::shared_ptr<PXMMasterFollowListDTO> model_;
    bool isFollowed_ = false;
    std::function<void()> followBlock_;
    std::function<void()> detailBlock_;
    std::shared_ptr<ui::View> band_;
    std::shared_ptr<ui::ImageView> avatarImageV_;
    std::shared_ptr<ui::Label> nickNameL_;
    std::shared_ptr<ui::Label> recentlyProfitRateL_;
    std::shared_ptr<ui::View> divider_;
    std::shared_ptr<ui::View> line_;
    std::shared_ptr<ui::Label> symbolAndLotsL_;
    std::shared_ptr<ui::Label> openPriceL_;
    std::shared_ptr<ui::Label> profitL_;
    std::shared_ptr<ui::Label> openTimeL_;
    std::shared_ptr<ui::Button> followB_;
    std::shared_ptr<ui::Button> followersB_;
    std::shared_ptr<PXMLabel> typeL_;
};
