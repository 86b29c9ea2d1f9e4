#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Util/Router/PXMURLQueryHelper.h"

#include <memory>
#include <optional>
#include <string>

class PXMMasterOrderDetailHD;
namespace ui {
class Button;
}

// The detail of one copyable order: its head (the master, the order and
// its values, kept live) and a button that copies it, absent on the
// signed-in master's own order. Opened with the feed's record, or by its id
// ("/follow/order/detail?followOrderId=..."), which it loads once. An
// order the broker refuses (gone, unknown), or a link without an id, shows
// the failed state with the broker's reason; no answer at all shows the
// network-error state, whose Retry asks again. Either keeps the back button.
class PXMMasterOrderDetailVC : public PXMBaseTBVC {
public:
    // The route's creator: "followOrderId" of the query.
    static std::shared_ptr<PXMMasterOrderDetailVC> instanceWithParms(
        const std::optional<PXMURLQueryHelper::QueryDic>& parms);

    // Opened with the record a list shows (shared: live prices change it in place).
    explicit PXMMasterOrderDetailVC(std::shared_ptr<PXMMasterFollowListDTO> model);
    // Opened by the order's id ("" for none).
    explicit PXMMasterOrderDetailVC(std::string followOrderId);

    const std::shared_ptr<PXMMasterFollowListDTO>& model() const { return model_; }
    const std::string& followOrderId() const { return followOrderId_; }
    const std::shared_ptr<PXMMasterOrderDetailHD>& header() const { return header_; }
    const std::shared_ptr<ui::Button>& followButton() const { return followButton_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void loadDetail();
    void showLoadFailure(const PXMResponseResult& result);
    void buildScreen();

    std::shared_ptr<PXMMasterFollowListDTO> model_;
    std::string followOrderId_;
    std::shared_ptr<PXMMasterOrderDetailHD> header_;
    std::shared_ptr<ui::Button> followButton_;
};
