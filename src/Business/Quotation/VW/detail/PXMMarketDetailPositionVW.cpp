/*
 * Builds the position panel of a quote page and keeps its strip, tab titles and rows in step with
 * one shared record. Records, quotes and rates end in updateModel, which refills the strip, picks
 * the tint through setType and reloads the table. The table callbacks read the selected tab and
 * the record afresh each time, so a change to either needs a reload to show. Closing and
 * cancelling mark the order id in inFlight_, send the request, and clear the mark in finished when
 * the outcome arrives.
 */
#include "Business/Quotation/VW/detail/PXMMarketDetailPositionVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPendingListCell.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPositionListCell.h"
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"
#include "Business/Trade/PXMLostAnswerCheck.h"
#include "Business/Trade/VC/PXMPendingDetailVC.h"
#include "Business/Trade/VC/PXMPositionDetailVC.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/QuotePrices.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/GradientLayer.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kPanelCornerRadius = 16;

// The count follows the localized word without a space: if the key reads "Pending" and the count
// is 3, the title is "Pending(3)".
std::string tabTitle(const char* key, std::size_t count) {
    return BundleEx::localized(key) + "(" + std::to_string(count) + ")";
}

// The light tint of a gain or a loss in each rise/fall scheme; none for the
// plain strip.
ui::Color stripTint(const ui::Color& signColor) {
    struct Tint {
        const char* sign;
        const char* tint;
    };
    static constexpr Tint kTints[] = {{"00B15F", "ECF8F2"}, {"F9453F", "FFF0EF"}, {"4479FC", "E3EBFF"}};
    for (const Tint& tint : kTints) {
        // fromHex gives an optional, so a sign that did not parse would simply not match. The
        // comparison is exact: a theme colour that is not in the table falls through to the plain
        // background below, as does the background colour that setType passes for type 0.
        if (signColor == ui::Color::fromHex(tint.sign)) return *ui::Color::fromHex(tint.tint);
    }
    return PXMThemeManager::sharedManager().backgroundColor;
}

}  // namespace

// Setup is a second step because p_setupViews calls shared_from_this, which works only once a
// shared_ptr owns the panel; inside the constructor it would throw. The socket is joined last, so
// that a quote finds the labels, tabs and table already built.
std::shared_ptr<PXMMarketDetailPositionVW> PXMMarketDetailPositionVW::create(
    std::shared_ptr<PXMSymbolDetailNewDTO> model) {
    auto panel = std::make_shared<PXMMarketDetailPositionVW>(Key{});
    panel->model_ = std::move(model);
    panel->p_setupViews();
    PXMMarketSocket::sharedInstance().addDelegate(panel);
    return panel;
}

PXMMarketDetailPositionVW::PXMMarketDetailPositionVW(Key)
    : ui::View(ui::Rect(0, 0, zt_shorterSide(), kHeight)) {}

// Removal goes by raw pointer, since shared_from_this can no longer be used while the object is
// being destroyed.
PXMMarketDetailPositionVW::~PXMMarketDetailPositionVW() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

void PXMMarketDetailPositionVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = frame().size.width;
    setBackgroundColor(theme.backgroundColor);
    zt_addRoundedCorners(*this, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         ui::Size{kPanelCornerRadius, kPanelCornerRadius}, bounds());

    // The strip gets a real frame here, although constraints follow, because updateModel below may
    // draw the gradient from topView_'s bounds before any layout has run.
    topView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, kStripHeight));
    topView_->setBackgroundColor(theme.backgroundColor);
    addTapAction(topView_, core::weakCallback(this, [](PXMMarketDetailPositionVW& panel) { panel.p_toggle(); }));
    topLabel_ = createACustomStyleLabelWithText("", ui::Font::system(14, ui::FontWeight::semibold), theme.titleColor,
                                                ui::TextAlignment::left);
    topPriceLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Bold", 14),
                                                     theme.titleColor, ui::TextAlignment::right);
    topButton_ = std::make_shared<ui::Button>();
    topButton_->setImage(ui::Image::named("icon_quotation_up"), ui::ControlState::normal);
    topButton_->setImage(ui::Image::named("icon_quotation_down"), ui::ControlState::selected);
    handleButtonSingleTapEvent(*topButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketDetailPositionVW& panel, ui::Button&) {
                                   panel.p_toggle();
                               }));
    segment_ = std::make_shared<ui::SegmentedControl>(
        std::vector<std::string>{tabTitle("Trade_Position", 0), tabTitle("Trade_Pending", 0)});
    segment_->setSelectedSegmentIndex(kPositionsTab);
    // Row count, row height and cell class all depend on the selected tab, so a switch needs a
    // full reload and no other state.
    segment_->addTarget(core::weakCallback(this, [](PXMMarketDetailPositionVW& panel, ui::Control&) {
                            panel.table_->reloadData();
                        }),
                        ui::ControlEvents::valueChanged);
    table_ = std::make_shared<ui::TableView>(ui::TableViewStyle::plain);
    table_->setBackgroundColor(theme.backgroundColor);
    table_->setSeparatorColor(theme.separatorColor);
    // Both cell classes are registered up front; cellForRowAtIndexPath dequeues by their
    // identifiers and casts statically, relying on each identifier yielding its own class.
    registeAllReuseItemsWithClasses<PXMQuotationDetailPositionListCell, PXMQuotationDetailPendingListCell>(*table_);
    const auto self = std::static_pointer_cast<PXMMarketDetailPositionVW>(shared_from_this());
    table_->setDataSource(self);
    table_->setDelegate(self);

    addSubview(topView_);
    topView_->addSubview(topLabel_);
    topView_->addSubview(topPriceLabel_);
    topView_->addSubview(topButton_);
    addSubview(segment_);
    addSubview(table_);
    // Fills the views from the record that create stored. It must come after the labels, tabs and
    // table exist, since updateModel writes to all of them without null checks.
    updateModel(model_);

    ui::ConstraintMaker::makeConstraints(*topView_, [&](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*this);
        make.height().equalTo(kStripHeight);
    });
    ui::ConstraintMaker::makeConstraints(*topLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*topView_).offset(15);
        make.centerY().equalTo(*topView_);
    });
    ui::ConstraintMaker::makeConstraints(*topButton_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{20, 20});
        make.right().equalTo(*topView_).offset(-15);
        make.centerY().equalTo(*topView_);
    });
    ui::ConstraintMaker::makeConstraints(*topPriceLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*topButton_)).offset(-12);
        make.centerY().equalTo(*topView_);
    });
    ui::ConstraintMaker::makeConstraints(*segment_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*topView_)).offset(12);
        make.left().equalTo(*this).offset(15);
        make.right().equalTo(*this).offset(-15);
        make.height().equalTo(28);
    });
    ui::ConstraintMaker::makeConstraints(*table_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*segment_)).offset(6);
        make.left().right().bottom().equalTo(*this);
    });
}

// Takes the pointer by value, so the socket callbacks can pass model_ itself to force a redraw
// after changing the record in place. With a null or empty record the method returns before
// symbolCode_ is set, so the previous symbol stays the one that quotes are matched against.
void PXMMarketDetailPositionVW::updateModel(std::shared_ptr<PXMSymbolDetailNewDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    const auto& positions = model_->u_tradingHoldPositionList;
    const auto& pending = model_->u_tradingPendingList;
    if (positions.empty() && pending.empty()) return;
    // The first position names the symbol, or the first pending order if there are no positions;
    // the check above guarantees that one of the two lists has a front. With 2 positions and 1
    // pending order the strip ends in "(3)", while the tabs show 2 and 1.
    symbolCode_ = !positions.empty() ? positions.front().symbol : pending.front().symbol;
    topLabel_->setText(symbolCode_ + " (" + std::to_string(positions.size() + pending.size()) + ")");
    const std::string profit = model_->u_profit();
    topPriceLabel_->setText(PXMMarketUtil::currencyString(profit));
    topPriceLabel_->setTextColor(PXMMarketUtil::moneyColor(profit));
    const int sign = PXMMarketUtil::moneySign(profit);
    // Turns the sign of the total into the tint type: a positive sign gives 1, a negative one 2,
    // and zero 0.
    setType(sign > 0 ? 1 : (sign < 0 ? 2 : 0));
    segment_->setTitle(tabTitle("Trade_Position", positions.size()), kPositionsTab);
    segment_->setTitle(tabTitle("Trade_Pending", pending.size()), kPendingTab);
    table_->reloadData();
}

// An unchanged type returns at once, so the steady stream of quotes does not rebuild the gradient
// each time. As type_ starts at 0, a panel whose total has stayed at zero has no gradient layer at
// all, and gradientLayer() is null.
void PXMMarketDetailPositionVW::setType(int64_t type) {
    if (type == type_) return;
    type_ = type;
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color sign = type == 1   ? theme.increasePriceColor
                           : type == 2 ? theme.decreasePriceColor
                                       : theme.backgroundColor;
    // The old layer has to go first, or the layers would pile up in the strip with every change of
    // sign.
    if (gradientLayer_) gradientLayer_->removeFromSuperlayer();
    gradientLayer_ = createViewGradientLayerWithFrame(*topView_, topView_->bounds(), PXMGradientStyle::leftToRight,
                                                      stripTint(sign), theme.backgroundColor);
}

// The arrow's selected flag is the one place where the expanded state is kept. The panel does not
// move itself: it flips the flag and hands the new value to block, which may be unset.
void PXMMarketDetailPositionVW::p_toggle() {
    topButton_->setSelected(!topButton_->isSelected());
    if (block) block(topButton_->isSelected());
}

int PXMMarketDetailPositionVW::numberOfRowsInSection(ui::TableView&, int) {
    if (!model_) return 0;
    const std::size_t count = segment_->selectedSegmentIndex() == kPendingTab ? model_->u_tradingPendingList.size()
                                                                            : model_->u_tradingHoldPositionList.size();
    return static_cast<int>(count);
}

std::optional<double> PXMMarketDetailPositionVW::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    return segment_->selectedSegmentIndex() == kPendingTab ? PXMQuotationDetailPendingListCell::tableViewRowHeight()
                                                           : PXMQuotationDetailPositionListCell::tableViewRowHeight();
}

void PXMMarketDetailPositionVW::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    // A negative row would wrap to a huge number in the cast to size_t, so it is turned away
    // first. The null check on the record here also covers both open methods, which use model_
    // without testing it.
    if (!model_ || indexPath.row < 0) return;
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (segment_->selectedSegmentIndex() == kPendingTab) openPendingDetail(row);
    else openPositionDetail(row);
}

// The row is checked against the current list, as the list may have become shorter since the table
// was last loaded.
void PXMMarketDetailPositionVW::openPositionDetail(std::size_t row) {
    const auto navigation = CommonKit::currentNavigationViewController();
    if (row >= model_->u_tradingHoldPositionList.size() || !navigation) return;
    auto detail = std::make_shared<PXMPositionDetailVC>(model_->u_tradingHoldPositionList[row]);
    detail->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(detail, true);
}

void PXMMarketDetailPositionVW::openPendingDetail(std::size_t row) {
    const auto navigation = CommonKit::currentNavigationViewController();
    if (row >= model_->u_tradingPendingList.size() || !navigation) return;
    // The detail changes its own copy; the panel takes the change back.
    const auto order = std::make_shared<PXMMetaTraderPendingDTO>(model_->u_tradingPendingList[row]);
    auto detail = std::make_shared<PXMPendingDetailVC>(order);
    // The cancel callback needs just the id, captured by value. The edit callback shares the order
    // object with the detail screen, so it reads the values as they stand when the callback runs,
    // not as they were when the screen opened.
    detail->onClosePendingBlock = core::weakCallback(
        this, [id = order->orderId](PXMMarketDetailPositionVW& panel) { panel.removePending(id); });
    detail->onEditPendingBlock =
        core::weakCallback(this, [order](PXMMarketDetailPositionVW& panel) { panel.replacePending(*order); });
    detail->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(detail, true);
}

// Matches by order id, not by row, because rows can shift while the detail screen is open. An id
// that is no longer listed leaves the list as it is.
void PXMMarketDetailPositionVW::removePending(int64_t orderId) {
    if (!model_) return;
    std::erase_if(model_->u_tradingPendingList,
                  [orderId](const PXMMetaTraderPendingDTO& each) { return each.orderId == orderId; });
    table_->reloadData();
}

void PXMMarketDetailPositionVW::replacePending(const PXMMetaTraderPendingDTO& order) {
    if (!model_) return;
    for (auto& each : model_->u_tradingPendingList) {
        if (each.orderId == order.orderId) each = order;
    }
    table_->reloadData();
}

// The cell gets its own copy of the record, so re-pricing the list does not reach a visible cell
// until the table reloads. A row beyond the list returns the dequeued cell without a new model.
// The close callback captures the order id, which stays right even if the rows move before the
// tap.
std::shared_ptr<ui::TableViewCell> PXMMarketDetailPositionVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                    const ui::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (segment_->selectedSegmentIndex() == kPendingTab) {
        auto cell = std::static_pointer_cast<PXMQuotationDetailPendingListCell>(tableView.dequeueReusableCellWithIdentifier(
            PXMBaseTVCL::tableViewCellID<PXMQuotationDetailPendingListCell>(), indexPath));
        if (!model_ || row >= model_->u_tradingPendingList.size()) return cell;
        const auto& order = model_->u_tradingPendingList[row];
        cell->setModel(std::make_shared<PXMMetaTraderPendingDTO>(order));
        // Set in both directions on each pass, because a reused cell may still carry the disabled
        // button of another order.
        cell->closeButton()->setEnabled(!isInFlight(order.orderId));
        cell->closeBlock = core::weakCallback(this, [id = order.orderId](PXMMarketDetailPositionVW& panel) {
            panel.p_closePending(id);
        });
        return cell;
    }
    auto cell = std::static_pointer_cast<PXMQuotationDetailPositionListCell>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMQuotationDetailPositionListCell>(), indexPath));
    if (!model_ || row >= model_->u_tradingHoldPositionList.size()) return cell;
    const auto& position = model_->u_tradingHoldPositionList[row];
    cell->setModel(std::make_shared<PXMMetaTraderPositionDTO>(position));
    cell->closeButton()->setEnabled(!isInFlight(position.orderId));
    cell->closeBlock = core::weakCallback(this, [id = position.orderId](PXMMarketDetailPositionVW& panel) {
        panel.p_close(id);
    });
    return cell;
}

// Closes the position's whole volume. The position is looked up again by id and copied, since the
// list may change while the request is running; an id no longer in the list ends the call
// silently.
void PXMMarketDetailPositionVW::p_close(int64_t orderId) {
    if (!model_ || isInFlight(orderId)) return;
    const auto& positions = model_->u_tradingHoldPositionList;
    const auto found = std::find_if(positions.begin(), positions.end(),
                                    [&](const PXMMetaTraderPositionDTO& each) { return each.orderId == orderId; });
    if (found == positions.end()) return;
    const auto position = std::make_shared<PXMMetaTraderPositionDTO>(*found);
    const std::weak_ptr<ui::ViewController> screen = CommonKit::currentViewController();
    // With trading closed, the next opening time is shown and nothing is sent. The id is not yet
    // marked at this point, so the row's button stays usable.
    if (!position->tradeOpen) {
        PXMMarketUtil::showNextOpenTimeAlert(position->nextOpenTime, screen.lock());
        return;
    }
    // Marked before the request goes out: a second tap is then stopped by the check at the top,
    // and even an immediate answer finds the mark to clear. The reload is what disables the
    // button.
    inFlight_.insert(orderId);
    table_->reloadData();
    PXMMetaTraderACTManager::shardManager().close(
        position, position->volume, screen.lock(),
        [weak = core::weakSelf(this), screen, orderId](const PXMResponseResult& result) {
            // The panel and the screen are held weakly and may be gone by now. The page reload
            // does not depend on the panel, so a successful close still refreshes a detail page
            // that is on top.
            if (const auto panel = weak.lock()) panel->finished(orderId);
            if (result.isSuccess()) {
                reloadDetailPage();
            } else if (const auto shown = screen.lock()) {
                showHUDMessage(*shown->view(), result.responseMessage().value_or(""));
            }
        });
}

// Unlike p_close, this does not look the order up in the list; the id alone is enough for the
// request.
void PXMMarketDetailPositionVW::p_closePending(int64_t orderId) {
    if (!model_ || isInFlight(orderId)) return;
    const auto screen = CommonKit::currentViewController();
    inFlight_.insert(orderId);
    table_->reloadData();
    if (screen) showHUDLoading(*screen->view());
    const std::weak_ptr<ui::ViewController> weakScreen = screen;
    // The single end of a cancel: it unlocks the row, takes the loading HUD down on success and
    // failure alike, then either reloads the page or shows the message.
    auto ended = [weak = core::weakSelf(this), weakScreen, orderId](const PXMResponseResult& result) {
        if (const auto panel = weak.lock()) panel->finished(orderId);
        const auto shown = weakScreen.lock();
        if (shown) dismissHUDLoading(*shown->view());
        if (result.isSuccess()) {
            reloadDetailPage();
        } else if (shown) {
            showHUDMessage(*shown->view(), result.responseMessage().value_or(""));
        }
    };
    auto checking = [weakScreen] {
        if (const auto shown = weakScreen.lock()) PXMLostAnswerCheck::showChecking(*shown->view());
    };
    PXMMetaTraderNetwork::cancelPendingOrderWithOrderId(
        std::to_string(orderId), nullptr,
        [orderId, checking, ended](const PXMResponseResult& result) {
            PXMLostAnswerCheck::resolveCancel(result, orderId, checking, ended);
        });
}

// The reload is needed because the button's enabled state is set only while cells are being built.
void PXMMarketDetailPositionVW::finished(int64_t orderId) {
    inFlight_.erase(orderId);
    table_->reloadData();
}

// Looks at the screen that is current when the answer arrives. If the user has moved on to another
// kind of screen, the cast gives null and nothing is reloaded.
void PXMMarketDetailPositionVW::reloadDetailPage() {
    if (const auto page = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(CommonKit::currentViewController())) {
        page->reload();
    }
}

// Quotes of other symbols are dropped before any work. For a matching one, positions and pending
// orders are both re-priced in the shared record, and then a single updateModel call refreshes the
// total, the tint and the rows.
void PXMMarketDetailPositionVW::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!model_ || quote.s != symbolCode_) return;
    const QuotePrices prices(quote.a, quote.b);
    for (auto& position : model_->u_tradingHoldPositionList) position.syncQuote(prices);
    for (auto& order : model_->u_tradingPendingList) order.syncAsk(quote.a, quote.b);
    updateModel(model_);
}

void PXMMarketDetailPositionVW::socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) {
    if (!model_) return;
    // Matched on each position's profit currency, as the trade tab matches
    // it, so that both show the same profit.
    bool repriced = false;
    // If the rate is for JPY and the positions settle profit in JPY and USD, the first alone is
    // re-priced, followed by one redraw. A rate that matches no position costs no redraw.
    for (auto& position : model_->u_tradingHoldPositionList) {
        if (position.profitCurrency != rate.c) continue;
        position.syncProfitRateWithAskRate(rate.a, rate.b);
        repriced = true;
    }
    if (repriced) updateModel(model_);
}
