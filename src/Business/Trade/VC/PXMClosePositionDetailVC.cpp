/*
 * Loads one closed deal by its id and shows it as two table sections, with a footer button chosen
 * from the loaded figures. The title comes from the deal handed to the constructor and needs no
 * request; the request started in viewDidLoad fills positionModel_, and until then the table has
 * no sections. Each successful answer replaces the model, reloads the table and chooses the footer
 * again, in that order. Claiming a coupon leads back into that same request, while sharing scrolls
 * and photographs the live page, cuts strips from the picture and passes them to the share card.
 */
#include "Business/Trade/VC/PXMClosePositionDetailVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/Text/PXMCommonTextSTVW.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"
#include "Business/Other/Share/UIViewController+Share.h"
#include "Business/Quotation/VW/share/PXMMarketOrderPassOnVW.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDetailDTO.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Business/Trade/VW/Close/PXMClosePositionDetailTVCL.h"
#include "Business/Trade/VW/Close/PXMReceiveLossProtectionAT.h"
#include "Business/Trade/VW/PXMTradeSymbolTagLine.h"
#include "Business/Trade/VW/Position/PXMPositionDetailProfitAndProtectionCell.h"
#include "Business/Trade/VW/Position/PXMPositionDetailProfitCL.h"
#include "Business/User/Coupon/Network/PXMCouponsNetwork.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+LSCore.h"
#include "Extension/UIView+Snapshot.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDateFormatter.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/table/TableView.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr double kDealCardEdge = 5;
constexpr double kDealCardSide = 15;
// One point more than kDealCardEdge, so the strip reaches a point past its header or footer view
// and overlaps the row next to it: cardEdge places it at 0 to 6 for the top and at -1 to 5 for the
// bottom.
constexpr double kDealCardStrip = 6;
constexpr double kDealCardRadius = 3;
constexpr double kDealFooterHeight = 90;
constexpr double kDealButtonTop = 24;
constexpr double kDealButtonHeight = 42;
constexpr unsigned kDealTopCorners = 3;
constexpr unsigned kDealBottomCorners = 12;

// Only an empty text becomes dashes; a figure of "0" is shown as it is.
std::string dealFigure(const std::string& text) { return text.empty() ? std::string("--") : text; }

}  // namespace

// Keeps its own copy of the list's deal, so later changes to the caller's object do not reach this
// screen. dealId_ drives the detail request, while the copy goes to the share card along with the
// picture.
PXMClosePositionDetailVC::PXMClosePositionDetailVC(const PXMMetaTraderClosePositionDTO& closePosition)
    : closePosition_(std::make_shared<PXMMetaTraderClosePositionDTO>(closePosition)), dealId_(closePosition.dealId) {
    p_configTitleView(closePosition);
}

// The coupon is asked first, so a claimable one wins even on a deal with a gain. Otherwise the
// sign of the net result decides: "12.5" gives share, while "0", "-3" and a text that yields no
// number give none.
PXMClosePositionDetailVC::BottomAction PXMClosePositionDetailVC::bottomActionFor(
    const PXMMetaTraderClosePositionDetailDTO& detail) {
    const int64_t status = detail.u_bindRedpackage ? detail.u_bindRedpackage->statusType() : 0;
    if (status == PXMCouponsDTO::kStatusLossProtectionCanReceive) return BottomAction::claim;
    const auto net = plainDecimalValue(detail.u_netResult());
    // Only a gain is offered as a share; nothing is neither.
    if (net && !net->isZero() && !net->isNegative()) return BottomAction::share;
    return BottomAction::none;
}

// A net result of -12.5 is multiplied by -1 and comes back as 12.5. When the calculation yields
// nothing, the amount is an empty text rather than a zero.
std::string PXMClosePositionDetailVC::claimAmountFor(const PXMMetaTraderClosePositionDTO& deal) {
    return calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, std::string("-1"), deal.u_netResult())
        .value_or("");
}

void PXMClosePositionDetailVC::p_configTitleView(const PXMMetaTraderClosePositionDTO& closePosition) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto title = std::make_shared<ui::Label>();
    title->setNumberOfLines(2);
    title->setTextAlignment(ui::TextAlignment::center);
    ui::AttributedString text(
        PXMMarketUtil::sideStringWithDirection(closePosition.openDirection) + " " + closePosition.symbol,
        {.font = ui::Font::system(16, ui::FontWeight::medium), .foregroundColor = theme.titleColor});
    text.append(ui::AttributedString("\n" + closePosition.symbolDesc,
                                     {.font = ui::Font::system(12), .foregroundColor = theme.subtitleColor}));
    title->setAttributedText(text);
    title->setFrame({0, 0, 200, 44});
    navigationItem()->setTitleView(title);
    // Copied by value into the button's handler, which can run long after the referenced deal is
    // gone.
    const std::string symbol = closePosition.symbol;
    const std::string desc = closePosition.symbolDesc;
    addNormalRightButtonWithText(*this, BundleEx::localized("Tab_Markets"),
                                 [symbol, desc] { PXMTradeSymbolTagLine::openQuoteDetail(symbol, desc); });
}

void PXMClosePositionDetailVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    ui::TableView& table = *tableView();
    table.setEstimatedRowHeight(44);
    // Card rows get their height from automatic sizing, since heightForRowAtIndexPath returns no
    // value for them; the estimate of 44 stands in until a row is measured.
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    registeAllReuseItemsWithClasses<PXMPositionDetailProfitCL, PXMPositionDetailProfitAndProtectionCell,
                                    PXMClosePositionDetailTVCL>(table);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    p_getPositionDetail(true);
}

// showStates is true for the first load and for a retry, which cover the page with a loading state
// and, if need be, a failed one. After a claim it is false: the page stays visible during the
// request, and a failed answer leaves the old figures and the old button in place.
void PXMClosePositionDetailVC::p_getPositionDetail(bool showStates) {
    if (showStates) showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    PXMMetaTraderQueryNetwork::getClosePositionDetail(
        dealId_, PXMResponseResult::modelClass<PXMMetaTraderClosePositionDetailDTO>(),
        core::weakCallback(this, [showStates](PXMClosePositionDetailVC& self, const PXMResponseResult& result) {
            const auto record = result.record<PXMMetaTraderClosePositionDetailDTO>();
            if (!result.isSuccess() || !record) {
                // An answer without a deal is a failure too; retry asks again.
                if (showStates) {
                    showPageLoad(*self.view(), PXMPageLoadConfig::failedConfig(core::weakCallback(
                                                   &self, [](PXMClosePositionDetailVC& screen) {
                                                       screen.p_getPositionDetail(true);
                                                   })));
                }
                return;
            }
            // The model has to be set before the reload, because the section count, the rows and
            // the cells all read it. The footer is chosen last from the same model, so the button
            // matches the figures above it.
            self.positionModel_ = std::make_shared<PXMMetaTraderClosePositionDetailDTO>(*record);
            self.tableView()->reloadData();
            if (showStates) dismissPageLoadView(*self.view());
            self.p_handleBottomButton();
        }));
}

// Runs after each successful load. The button and its footer are built on the first run and
// reused; later runs choose the action again. For none, an empty view takes the place of footer_,
// so a button left from an earlier load disappears.
void PXMClosePositionDetailVC::p_handleBottomButton() {
    if (!positionModel_) return;
    const double width = zt_shorterSide();
    if (!bottomButton_) {
        bottomButton_ = createANormalStyleButtonWithTitle(std::string());
        bottomButton_->setFrame({kDealCardSide, kDealButtonTop, width - 2 * kDealCardSide, kDealButtonHeight});
        footer_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, kDealFooterHeight});
        footer_->addSubview(bottomButton_);
    }
    bottomAction_ = bottomActionFor(*positionModel_);
    ui::TableView& table = *tableView();
    switch (bottomAction_) {
    case BottomAction::claim: {
        bottomButton_->setTitle(BundleEx::localized("Receive_Loss_Protection"), ui::ControlState::normal);
        // The amount is computed now and captured by the tap handler. A tap only opens the alert;
        // the claim itself is sent from the alert's own callback.
        const std::string amount = claimAmountFor(*positionModel_);
        handleButtonSingleTapEvent(*bottomButton_, ui::ControlEvents::touchUpInside,
                                   core::weakCallback(this, [amount](PXMClosePositionDetailVC& self, auto&&...) {
                                       PXMReceiveLossProtectionAT::viewWithAmount(
                                           amount, core::weakCallback(&self, [](PXMClosePositionDetailVC& screen) {
                                               screen.p_receiveLossProtection();
                                           }))
                                           ->showAlertViewStyleOnParentController(nullptr);
                                   }));
        table.setTableFooterView(footer_);
        break;
    }
    case BottomAction::share:
        bottomButton_->setTitle(BundleEx::localized("Share_Order"), ui::ControlState::normal);
        handleButtonSingleTapEvent(*bottomButton_, ui::ControlEvents::touchUpInside,
                                   core::weakCallback(this, [](PXMClosePositionDetailVC& self, auto&&...) {
                                       self.p_shareAction();
                                   }));
        table.setTableFooterView(footer_);
        break;
    case BottomAction::none:
        table.setTableFooterView(std::make_shared<ui::View>());
        break;
    }
}

void PXMClosePositionDetailVC::p_receiveLossProtection() {
    if (!positionModel_ || !positionModel_->u_bindRedpackage) return;
    showHUDLoading(*view());
    PXMCouponsNetwork::getRedPacketWithId(
        positionModel_->u_bindRedpackage->redPackageId,
        core::weakCallback(this, [](PXMClosePositionDetailVC& self, const PXMResponseResult& result) {
            // The indicator is cleared before the outcome is looked at, so a failure does not
            // leave it over the page. After a success the detail is fetched again instead of being
            // patched here; its coupon status then selects the profit cell and the next footer.
            dismissHUDLoading(*self.view());
            if (result.isSuccess()) self.p_getPositionDetail(false);
        }));
}

void PXMClosePositionDetailVC::p_shareAction() {
    showHUDLoading(*view());
    PXMEnticeNetwork::getInviterDataWithModelClass(
        PXMResponseResult::modelClass<PXMEnticerDataDTO>(),
        core::weakCallback(this, [](PXMClosePositionDetailVC& self, const PXMResponseResult& result) {
            dismissHUDLoading(*self.view());
            if (!result.isSuccess()) return;
            const auto inviter = result.record<PXMEnticerDataDTO>();
            // A successful answer without inviter data still shares, with an empty invitation
            // address; only a failed request stops here.
            self.p_shareWithInviteUrl(inviter ? inviter->inviteAddress : std::string());
        }));
}

// Each strip is drawn by shifting the whole picture and clipping to the strip's slot. With one
// strip at y 100, height 150, and one at y 260, height 300, the result is 450 high: the first
// fills 0 to 150 with the picture at -100, the second fills 150 to 450 with the picture at 150 -
// 260 = -110.
ui::ImagePtr PXMClosePositionDetailVC::shareImageFrom(const ui::Image& screen, double width,
                                                      const std::vector<ui::Rect>& strips) {
    double height = 0;
    for (const auto& strip : strips) height += strip.height();
    return ui::BitmapContext::render({width, height}, ui::Screen::main().scale(), [&](ui::GraphicsContext& context) {
        const ui::Size size = screen.size();
        double y = 0;
        for (const auto& strip : strips) {
            // The clip is undone after each strip. Clips intersect, so without the restore the
            // second strip would be cut by the first one's slot and nothing of it would appear.
            context.saveGState();
            context.clipToRect({0, y, width, strip.height()});
            context.drawImage(screen, {0, y - strip.y(), size.width, size.height});
            context.restoreGState();
            y += strip.height();
        }
    });
}

// Needs a loaded deal laid out at the scroll position of the picture; without a model there are no
// sections and the result is empty. The rectangles are taken in the table's content coordinates,
// then converted to the view's, because the picture is one of the view.
std::vector<ui::Rect> PXMClosePositionDetailVC::shareStrips() {
    auto& table = *tableView();
    if (numberOfSectionsInTableView(table) < 2) return {};
    // Measured on the page rather than at fixed offsets, so that no caption
    // or row is cut whatever the fonts and the language make of the heights.
    const ui::Rect profit = table.rectForRowAtIndexPath({0, 0});
    // The union of the header and the lots row also spans the rows between them, so rows 0 to 6
    // appear, while the sl/tp row and the coupon row below stay out.
    const ui::Rect card = table.rectForHeaderInSection(1).unionWith(table.rectForRowAtIndexPath({1, kRowLots}));
    std::vector<ui::Rect> strips;
    for (const ui::Rect& strip : {profit, card}) strips.push_back(table.convertRectTo(strip, view().get()));
    return strips;
}

// The order matters: scrolling moves the rows, the layout pass puts them in place, and only then
// do the snapshot and shareStrips read the same positions. With a top inset of 88 the offset is
// -88, the resting position of a table scrolled to its top.
void PXMClosePositionDetailVC::p_shareWithInviteUrl(const std::string& inviteUrl) {
    // The picture shows the page from its top, as the card's strips expect.
    tableView()->setContentOffset({0, -tableView()->adjustedContentInset().top});
    view()->layoutIfNeeded();
    const auto picture = zt_snapshot(*view());
    if (!picture) return;
    shareCard_ = PXMMarketOrderPassOnVW::viewWithImage(shareImageFrom(*picture, zt_shorterSide(), shareStrips()),
                                                       closePosition_, inviteUrl);
    showShareWithSnapView(*this, shareCard_);
}

// Row numbers follow the order of kTitles in cellForRowAtIndexPath, so the two must be changed
// together, as must kRowCloseType (3) and kRowLots (6). Missing figures show dashes: an empty sl
// with a tp of 1.2 reads "--/1.2".
std::string PXMClosePositionDetailVC::rowValue(int row) const {
    if (!positionModel_) return "";
    const auto& deal = *positionModel_;
    switch (row) {
    case 0: return std::to_string(deal.dealId);
    case 1: return dealFigure(deal.openPrice);
    case 2: return dealFigure(deal.closePrice);
    case 3: return deal.closeReason;
    case 4: return PXMDateFormatter::stringFromTimeInteval(deal.openTime);
    case 5: return PXMDateFormatter::stringFromTimeInteval(deal.closeTime);
    case 6: return dealFigure(deal.volume);
    case 7: return dealFigure(deal.sl) + "/" + dealFigure(deal.tp);
    case 8:
        if (!deal.u_bindRedpackage) return "";
        return SafeStringsJoin(
            {deal.u_bindRedpackage->name, " ", PXMMarketUtil::currencyString(deal.u_bindRedpackage->rewardMoney),
             std::nullopt});
    default: return "";
    }
}

int PXMClosePositionDetailVC::numberOfSectionsInTableView(ui::TableView&) { return positionModel_ ? 2 : 0; }

int PXMClosePositionDetailVC::numberOfRowsInSection(ui::TableView&, int section) {
    if (!positionModel_) return 0;
    if (section == 0) return 1;
    return kRowsWithoutCoupon + (positionModel_->u_bindRedpackage ? 1 : 0);
}

// Measuring the profit block builds and fills a real cell through cellForRowAtIndexPath, so the
// height comes from the same kind of cell that is shown.
std::optional<double> PXMClosePositionDetailVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                       const ui::IndexPath& indexPath) {
    // A card row is at least 38 high and grows with a value that wraps.
    if (indexPath.section == 1) return std::nullopt;
    // The profit block is as tall as its kind: with the protection box or without.
    const auto block = std::dynamic_pointer_cast<PXMPositionDetailProfitCL>(cellForRowAtIndexPath(tableView, indexPath));
    return block ? std::optional(block->rowHeight()) : std::nullopt;
}

std::shared_ptr<ui::TableViewCell> PXMClosePositionDetailVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                   const ui::IndexPath& indexPath) {
    if (indexPath.section == 0) {
        const bool received = positionModel_->u_bindRedpackage &&
                              positionModel_->u_bindRedpackage->statusType() == PXMCouponsDTO::kStatusReceived;
        auto cell = std::dynamic_pointer_cast<PXMPositionDetailProfitCL>(tableView.dequeueReusableCellWithIdentifier(
            received ? PXMBaseTVCL::tableViewCellID<PXMPositionDetailProfitAndProtectionCell>()
                     : PXMBaseTVCL::tableViewCellID<PXMPositionDetailProfitCL>()));
        cell->setClosePositionDetailModel(positionModel_);
        return cell;
    }
    static const char* const kTitles[] = {"Position_OrderNo",   "Position_OpenPrice",  "Position_ClosePrice",
                                          "ClosePosition_CloseType", "Position_OpenTime", "Position_CloseTime",
                                          "Deal_Lot",           "Position_Detail_SLTPPrice", "Me_Coupons"};
    auto cell = std::dynamic_pointer_cast<PXMClosePositionDetailTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMClosePositionDetailTVCL>()));
    // The upper bound is 8, the index of the coupon title, so no row can read past the nine
    // titles; row 9 would be treated as 8.
    const int row = std::clamp(indexPath.row, 0, kRowsWithoutCoupon);
    cell->updateTitle(BundleEx::localized(kTitles[row]), rowValue(row));
    // A stop out replaces the plain reason just set by updateTitle with a red one behind a warning
    // icon. The same test in didSelectRowAtIndexPath decides whether the row opens the sheet, so
    // the look and the tap must stay in step.
    if (row == kRowCloseType && positionModel_->closeType == PXMMetaTraderClosePositionDTO::kCloseTypeStopOut) {
        ui::AttributedString reason = CommonKit::imageToAttributedStringWithImage(
            ui::Image::named("icon_trade_warning"), {0, -2, 12, 12});
        reason.append(ui::AttributedString(" " + positionModel_->closeReason,
                                           {.foregroundColor = ui::Color::rgba(1, 0, 0)}));
        cell->updateAttributedContent(reason);
    }
    return cell;
}

std::shared_ptr<ui::View> PXMClosePositionDetailVC::cardEdge(bool top) const {
    const double width = zt_shorterSide();
    auto edge = std::make_shared<ui::View>(ui::Rect{0, 0, width, kDealCardEdge});
    auto strip = std::make_shared<ui::View>(
        ui::Rect{kDealCardSide, top ? 0.0 : -1.0, width - 2 * kDealCardSide, kDealCardStrip});
    strip->setBackgroundColor(*ui::Color::fromHex(PXMClosePositionDetailTVCL::kStripHex));
    zt_addRoundedCorners(*strip, top ? kDealTopCorners : kDealBottomCorners, {kDealCardRadius, kDealCardRadius});
    edge->addSubview(strip);
    return edge;
}

// Only the card section has edges. This height and the footer's must match the views from
// cardEdge, which are built kDealCardEdge high.
std::optional<double> PXMClosePositionDetailVC::heightForHeaderInSection(ui::TableView&, int section) {
    return section == 1 ? kDealCardEdge : 0;
}

std::shared_ptr<ui::View> PXMClosePositionDetailVC::viewForHeaderInSection(ui::TableView&, int section) {
    return section == 1 ? cardEdge(true) : std::make_shared<ui::View>();
}

std::optional<double> PXMClosePositionDetailVC::heightForFooterInSection(ui::TableView&, int section) {
    return section == 1 ? kDealCardEdge : 0;
}

std::shared_ptr<ui::View> PXMClosePositionDetailVC::viewForFooterInSection(ui::TableView&, int section) {
    return section == 1 ? cardEdge(false) : std::make_shared<ui::View>();
}

void PXMClosePositionDetailVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (!positionModel_ || indexPath.section != 1 || indexPath.row != kRowCloseType) return;
    if (positionModel_->closeType != PXMMetaTraderClosePositionDTO::kCloseTypeStopOut) return;
    showStopOutSheet();
}

// Needs a loaded deal, as it reads positionModel_ directly; didSelectRowAtIndexPath checks for
// that first.
void PXMClosePositionDetailVC::showStopOutSheet() const {
    PXMCommonTextSTVW::viewWithTitle(positionModel_->closeReason,
                                     BundleEx::localized("Trade_Detail_Force_Close_Description"),
                                     BundleEx::localized("Capital_Deposit"),
                                     [] {
                                         // Opening the page is handed to the main loop, and the
                                         // controller is looked up inside that block, so it is the
                                         // current one at that moment rather than the one the
                                         // sheet was presented on.
                                         core::dispatchMain([] {
                                             PXMRouter::openURLString(
                                                 PXMRouter::urlWithScheme("vexlin", "qzr", "/account/recharge"),
                                                 PXMRouter::currentViewController());
                                         });
                                     })
        ->showSheetViewStyleOnParentController(PXMRouter::currentViewController());
}
