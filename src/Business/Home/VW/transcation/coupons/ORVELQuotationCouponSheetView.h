#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct PXMCouponsForTradeDTO;
namespace ui {
class Button;
class Label;
class TableView;
}  // namespace ui

// The bottom sheet in which the coupon ticket's user picks the coupon for
// the order, or none: one card per coupon and a last "Not using" card; the
// current choice is framed in blue. A tap on a card makes it the choice,
// hands the coupon (nothing for "Not using") to the block and closes the
// sheet; closing otherwise changes nothing. The ticket keeps one sheet and
// shows it again, so the choice carries over between showings.
class ORVELQuotationCouponSheetView : public PXMBaseAlertSTVW,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate {
public:
    using Coupon = std::shared_ptr<const PXMCouponsForTradeDTO>;
    using Block = std::function<void(const Coupon& coupon)>;

    static constexpr const char* kBackgroundHex = "F7F7F7";
    static constexpr double kListTop = 72;
    static constexpr double kListBottom = 54;
    static constexpr double kCardGap = 20;
    // The sheet never grows beyond this share of the screen's longer side.
    static constexpr double kMaxHeightShare = 0.8;

    static std::shared_ptr<ORVELQuotationCouponSheetView> viewWithCoupons(std::vector<Coupon> coupons);
    // The sheet's height for n coupons on a screen whose longer side is that.
    static double sheetHeight(std::size_t couponCount, double screenLongerSide);

    double widthAdaptePercent() const override { return 1; }

    const std::vector<Coupon>& coupons() const { return coupons_; }
    void setCoupons(std::vector<Coupon> coupons);
    void setBlock(Block block) { block_ = std::move(block); }
    long selectIndex() const { return selectIndex_; }

    const std::shared_ptr<ui::TableView>& table() const { return table_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;

protected:
    // A sheet of class Sheet on the coupons, built.
    template <class Sheet>
    static std::shared_ptr<Sheet> makeWithCoupons(std::vector<Coupon> coupons) {
        auto sheet = create<Sheet>();
        static_cast<ORVELQuotationCouponSheetView&>(*sheet).coupons_ = std::move(coupons);
        static_cast<ORVELQuotationCouponSheetView&>(*sheet).p_setupViews();
        return sheet;
    }
    // What the older twin of this sheet draws differently: its close image
    // and its two card classes.
    virtual const char* closeImageName() const { return "orvel_image_close"; }
    virtual void registerCards(ui::TableView& table);
    virtual std::string cardIdentifier(bool coupon) const;

private:
    void p_setupViews();

    std::vector<Coupon> coupons_;
    Block block_;
    long selectIndex_ = 0;
    std::shared_ptr<ui::TableView> table_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> closeButton_;
};
