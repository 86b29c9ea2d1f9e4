/*
 * Shows the coupons as a table of cards and reports the card that is tapped. makeWithCoupons
 * stores the coupons before p_setupViews runs, since the sheet's height depends on their number.
 * After that the table asks this object for its content: the section number is the index into
 * coupons_, and the section after the last coupon is "Not using". selectIndex_ holds the chosen
 * section; a tap updates it, calls the block, redraws the cards and dismisses the sheet.
 */
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetView.h"

#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetCell.h"
#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/ClassName.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr double kCornerRadius = 9;

}  // namespace

std::shared_ptr<ORVELQuotationCouponSheetView> ORVELQuotationCouponSheetView::viewWithCoupons(
    std::vector<Coupon> coupons) {
    return makeWithCoupons<ORVELQuotationCouponSheetView>(std::move(coupons));
}

void ORVELQuotationCouponSheetView::registerCards(ui::TableView& table) {
    registeReuseCellWithClass<ORVELQuotationCouponSheetNotUsingCell>(table);
    registeReuseCellWithClass<ORVELQuotationCouponSheetCell>(table);
}

// The name returned here has to be one that registerCards has registered, or no card can be
// dequeued. A subclass that overrides one of the two methods must keep the other in step.
std::string ORVELQuotationCouponSheetView::cardIdentifier(bool coupon) const {
    return coupon ? core::className(typeid(ORVELQuotationCouponSheetCell))
                  : core::className(typeid(ORVELQuotationCouponSheetNotUsingCell));
}

// Each coupon takes 80 points for its card and 20 for the gap; the list's margins and the last
// card add 72 + 64 + 54 = 190. Two coupons give 390. On a screen 800 long the limit is 640, so
// five coupons, at 690, are cut to 640 and the list has to scroll.
double ORVELQuotationCouponSheetView::sheetHeight(std::size_t couponCount, double screenLongerSide) {
    const double height = static_cast<double>(couponCount) * (ORVELQuotationCouponSheetCell::tableViewRowHeight() +
                                                               kCardGap) +
                          kListTop + ORVELQuotationCouponSheetNotUsingCell::tableViewRowHeight() + kListBottom;
    return std::min(height, kMaxHeightShare * screenLongerSide);
}

void ORVELQuotationCouponSheetView::setCoupons(std::vector<Coupon> coupons) {
    coupons_ = std::move(coupons);
    // table_ is null until p_setupViews has run. The new list is stored first because the reload
    // reads coupons_ through the data source methods.
    if (table_) table_->reloadData();
}

// Needs a sheet that a shared_ptr already owns, because it calls shared_from_this, and one that is
// fully constructed, because closeImageName and registerCards are virtual. Neither holds inside a
// constructor.
void ORVELQuotationCouponSheetView::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& screen = ui::Screen::main();
    const auto background = *ui::Color::fromHex(kBackgroundHex);
    const double width = screen.shorterSide();
    const double height = sheetHeight(coupons_.size(), screen.longerSide());
    setBackgroundColor(background);
    setFrame({0, 0, width, height});

    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Me_Coupons"),
                                                  ui::Font::system(18, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    addSubview(titleLabel_);
    // The title ends 45 points before the right edge and the close button starts 35 before it,
    // which leaves 10 between them: at width 375 they meet at 330 and 340.
    titleLabel_->setFrame({25, 30, width - 70, 22});

    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named(closeImageName()), ui::ControlState::normal);
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](ORVELQuotationCouponSheetView& self, auto&&...) {
                                   self.doDismissAlertAndSheetView();
                               }));
    addSubview(closeButton_);
    closeButton_->setFrame({width - 20 - 15, 24, 15, 15});

    table_ = std::make_shared<ui::TableView>(ui::Rect{0, kListTop, width, height - kListTop - kListBottom},
                                             ui::TableViewStyle::plain);
    table_->setBackgroundColor(background);
    table_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    registerCards(*table_);
    const auto self = std::static_pointer_cast<ORVELQuotationCouponSheetView>(shared_from_this());
    table_->setDataSource(self);
    table_->setDelegate(self);
    addSubview(table_);
    zt_addRoundedCorners(*this, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         {kCornerRadius, kCornerRadius}, {0, 0, width, height});
}

// Every card is a section of its own with a single row, so that the section footers can serve as
// gaps between cards. With two coupons, sections 0 and 1 are coupons and section 2 is "Not using";
// with none, section 0 is "Not using".
int ORVELQuotationCouponSheetView::numberOfSectionsInTableView(ui::TableView&) {
    return static_cast<int>(coupons_.size()) + 1;
}

int ORVELQuotationCouponSheetView::numberOfRowsInSection(ui::TableView&, int) { return 1; }

std::optional<double> ORVELQuotationCouponSheetView::heightForRowAtIndexPath(ui::TableView&,
                                                                             const ui::IndexPath& indexPath) {
    return indexPath.section < static_cast<int>(coupons_.size())
               ? ORVELQuotationCouponSheetCell::tableViewRowHeight()
               : ORVELQuotationCouponSheetNotUsingCell::tableViewRowHeight();
}

std::shared_ptr<ui::TableViewCell> ORVELQuotationCouponSheetView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
    const bool isCoupon = indexPath.section < static_cast<int>(coupons_.size());
    const std::string identifier = cardIdentifier(isCoupon);
    // The coupon card derives from the "Not using" card, so this one cast accepts both. A cell of
    // another type, or none, is answered with a plain cell instead of a null pointer.
    auto cell = std::dynamic_pointer_cast<ORVELQuotationCouponSheetNotUsingCell>(
        tableView.dequeueReusableCellWithIdentifier(identifier, indexPath));
    if (!cell) return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, "UITableViewCell");
    // Set for every card, chosen or not, because a dequeued cell may still carry the look of
    // another section.
    cell->setSelectFlag(indexPath.section == selectIndex_);
    if (auto couponCell = std::dynamic_pointer_cast<ORVELQuotationCouponSheetCell>(cell)) {
        couponCell->setCoupon(coupons_[indexPath.section]);
    }
    return cell;
}

// The index is stored before the reload, since cellForRowAtIndexPath compares against it to draw
// the frame. The block runs before the sheet is dismissed and gets nullptr for the "Not using"
// section.
void ORVELQuotationCouponSheetView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                            const ui::IndexPath& indexPath) {
    selectIndex_ = indexPath.section;
    if (block_) {
        const bool isCoupon = indexPath.section >= 0 && indexPath.section < static_cast<int>(coupons_.size());
        block_(isCoupon ? coupons_[indexPath.section] : nullptr);
    }
    tableView.reloadData();
    doDismissAlertAndSheetView();
}

std::optional<double> ORVELQuotationCouponSheetView::heightForFooterInSection(ui::TableView&, int) {
    return kCardGap;
}

std::shared_ptr<ui::View> ORVELQuotationCouponSheetView::viewForFooterInSection(ui::TableView&, int) {
    return std::make_shared<ui::View>();
}
