#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "ui/graphics/Image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMMarketOrderPassOnVW;
struct PXMMetaTraderClosePositionDetailDTO;
namespace ui {
class Button;
}  // namespace ui

// One closed deal: the profit block (with the received protection once the
// bound coupon is claimed), then a card of its figures; a stop out explains
// itself in a sheet that offers a deposit. At most one bottom action, going
// by the deal's one net result (profit + commission + swap, as the profit
// block shows it): claim a claimable loss-protection coupon, else share a
// profitable deal as a card carrying the user's invitation link as a QR
// code. A successful claim reloads the detail quietly; a failed first load
// shows the failed state, whose retry loads again.
class PXMClosePositionDetailVC : public PXMBaseTBVC {
public:
    enum class BottomAction { none, claim, share };

    // Card rows, the coupon row only with a bound coupon.
    static constexpr int kRowsWithoutCoupon = 8;
    static constexpr int kRowCloseType = 3;
    // The last card row the share card shows.
    static constexpr int kRowLots = 6;

    explicit PXMClosePositionDetailVC(const PXMMetaTraderClosePositionDTO& closePosition);

    // What the bottom of a loaded deal offers.
    static BottomAction bottomActionFor(const PXMMetaTraderClosePositionDetailDTO& detail);
    // The claim amount: the negated net result, so a loss is offered positive.
    static std::string claimAmountFor(const PXMMetaTraderClosePositionDTO& deal);
    // The share card's image from a picture of the screen, W points wide:
    // the strips (top and height, in points) one under the other.
    static ui::ImagePtr shareImageFrom(const ui::Image& screen, double width, const std::vector<ui::Rect>& strips);
    // The strips of the screen that the share card shows, where they are
    // laid out now: the profit block with its three captioned figures, and
    // the card of rows from its top edge down to the lots row.
    std::vector<ui::Rect> shareStrips();

    void viewDidLoad() override;
    void p_getPositionDetail(bool showStates);
    void p_handleBottomButton();
    void p_receiveLossProtection();
    void p_shareAction();
    void p_shareWithInviteUrl(const std::string& inviteUrl);

    int64_t dealId() const { return dealId_; }
    const std::shared_ptr<PXMMetaTraderClosePositionDetailDTO>& positionModel() const { return positionModel_; }
    BottomAction bottomAction() const { return bottomAction_; }
    const std::shared_ptr<ui::Button>& bottomButton() const { return bottomButton_; }
    // The card the last share presented in the snapshot sheet.
    const std::shared_ptr<PXMMarketOrderPassOnVW>& shareCard() const { return shareCard_; }
    // The value of a card row; empty out of range.
    std::string rowValue(int row) const;

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_configTitleView(const PXMMetaTraderClosePositionDTO& closePosition);
    void showStopOutSheet() const;
    std::shared_ptr<ui::View> cardEdge(bool top) const;

    std::shared_ptr<PXMMetaTraderClosePositionDTO> closePosition_;
    std::shared_ptr<PXMMetaTraderClosePositionDetailDTO> positionModel_;
    int64_t dealId_ = 0;
    BottomAction bottomAction_ = BottomAction::none;
    std::shared_ptr<ui::Button> bottomButton_;
    std::shared_ptr<ui::View> footer_;
    std::shared_ptr<PXMMarketOrderPassOnVW> shareCard_;
};
