/*
 * Builds the quote detail page of one symbol around the chart tab, whose symbol and detail the
 * page reads through chart_ without a copy of its own. The factories make the page and then
 * register its weak observers, so pages have to come from them. viewDidLoad lays out the bars and
 * the change sheet; later handleHeader and updatePosition compare the current detail with what is
 * shown and either refresh the views or rebuild them. The positions panel hangs from the spread
 * banner and the banner from the order bar, so the bar has to exist before either of them.
 */
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"

#include "Business/Home/VC/analyze/PXMMainpageAssessVC.h"
#include "Business/Other/Floating/PXMHoverWindowDTO.h"
#include "Business/Other/Floating/PXMHoverWindowManager.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewNewbieGuideViewController.h"
#include "Business/Other/Floating/PXMHoverWindowVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Follow/VC/PXMMasterFollowVC.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"
#include "Business/Quotation/VC/warning/PXMMarketWarningVC.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailDataVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailOperationVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailPositionVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailVipVW.h"
#include "Business/Quotation/VW/detail/change/PXMMarketChangeVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDateFormatter.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/scroll/ScrollView.h"
#include "ui/window/Window.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kPageTipBackgroundHex = "EEF1FA";
constexpr double kPageTabBarHeight = 52;
constexpr double kPageRightButtonSize = 24;
// Distance between the left edges of neighbouring buttons: at 0, 36 and 72 with a size of 24, the
// three buttons end at 96, the width of their container, with gaps of 12.
constexpr double kPageRightButtonStep = 36;
constexpr double kPageCoverAlpha = 0.6;
// Between the spread banner and the order bar, or the positions panel under it.
constexpr double kPageBannerGap = 12;
constexpr double kPageSlideSeconds = 0.25;
// The symbol block of the navigation bar: the code and description start
// right of a short separator, the change icon follows the code.
constexpr double kPageSymbolBlockWidth = 200;
// Left edge of the code and the description; the tap area of the symbol block starts here too,
// clear of the back button, which ends at 12.
constexpr double kPageSymbolLeft = 32;
constexpr double kPageSeparatorHeight = 14;
constexpr const char* kPageSeparatorHex = "D8D8D8";
constexpr double kPageChangeIconSize = 14;
constexpr double kPageChangeIconGap = 8;

// A detail without trade details counts as not a share. handleHeader compares this answer for the
// new detail with the panel on screen to decide whether the panel can stay.
bool pageIsShareDetail(const PXMSymbolDetailNewDTO& detail) {
    return detail.symbolTradeDetailsDTO && detail.symbolTradeDetailsDTO->u_share();
}

std::string pageLoginLink() { return PXMRouter::urlWithScheme("vexlin", "qzr", "/app/login"); }

}  // namespace

// Returns null for a missing and for an empty code alike, so callers have to check the result.
std::shared_ptr<PXMMarketDetailPagerVC> PXMMarketDetailPagerVC::instanceWithParms(const Params& params) {
    const auto code = params.find("symbolCode");
    if (code == params.end() || code->second.empty()) return nullptr;
    auto page = std::make_shared<PXMMarketDetailPagerVC>(Key{}, params);
    // The chart is made inside the constructor, where no shared pointer to the page exists yet, so
    // its link back to the page can only be set here.
    page->chart_->weakSuperVC = page;
    // Observers hold the page weakly, which needs the page made first.
    page->observeOrders();
    page->observeWatchList();
    return page;
}

// Goes through instanceWithParms, so the chart and the observers are set up the same way. The
// parameters carry no "isOnLive", which makes such a page an ordinary one with all three tabs.
std::shared_ptr<PXMMarketDetailPagerVC> PXMMarketDetailPagerVC::instanceWithSourceSymbol(
    std::shared_ptr<PXMSymbolDTO> symbol) {
    if (!symbol || symbol->symbolCode.value_or("").empty()) return nullptr;
    auto page = instanceWithParms({{"symbolCode", *symbol->symbolCode}, {"desc", symbol->desc.value_or("")}});
    // The code was checked above, so the page is not null here. The record has to be in place
    // before viewDidLoad, which builds a first header from it while the detail is still loading.
    page->sourceSymbol_ = std::move(symbol);
    return page;
}

// The constructor is public because make_shared calls it, while the Key type is private to the
// class. Only the text "1" turns the live room mode on; "true" or a missing entry leaves it off.
PXMMarketDetailPagerVC::PXMMarketDetailPagerVC(Key, const Params& params)
    : isOnLive_(params.contains("isOnLive") && params.at("isOnLive") == "1"),
      chart_(PXMMarketDetailVC::instanceWithParms(params)) {}

void PXMMarketDetailPagerVC::observeOrders() {
    orderObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMMetaTraderACTManager::kSubmitOrderSuccessNotification, nullptr,
        core::weakCallback(this, [](PXMMarketDetailPagerVC& self, const core::Notification& notification) {
            const auto& info = notification.userInfo;
            // The type is checked before the value is read, because get<std::string> throws on a
            // JSON value of another type. A notification without a usable code is passed on as an
            // empty string, which p_reload compares like any other code.
            const bool hasCode = info.is_object() && info.contains("symbolCode") && info["symbolCode"].is_string();
            self.p_reload(hasCode ? info["symbolCode"].get<std::string>() : std::string());
        }));
}

void PXMMarketDetailPagerVC::observeWatchList() {
    watchListObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMMarketManager::kWatchListChangedNotification, nullptr,
        core::weakCallback(this, [](PXMMarketDetailPagerVC& self, const core::Notification&) { self.showWatchState(); }));
}

void PXMMarketDetailPagerVC::showWatchState() {
    // The watchlist is observed from the moment the page is made, but the button comes with
    // viewDidLoad and not at all in a live room, so a change can arrive while there is no button.
    if (!watchButton_) return;
    watchButton_->setSelected(
        PXMMarketManager::sharedInstance().isWatchedWithSymbolCode(symbolModel()->symbolCode.value_or("")));
}

PXMMarketDetailPagerVC::~PXMMarketDetailPagerVC() {
    // The sheet lives on the key window: it goes with the page.
    if (changeView_) changeView_->removeFromSuperview();
}

// The chart owns the current symbol. Reading it through here on each use keeps the navigation bar,
// the alerts and the watch button on the same symbol after reset().
const std::shared_ptr<PXMSymbolDTO>& PXMMarketDetailPagerVC::symbolModel() const { return chart_->symbolModel(); }

// The titles and the children are matched by position, so both lists need the same length and
// order. A live room's page gets the chart alone and leaves follow_ and analyze_ null, which is
// why other methods test them before use.
void PXMMarketDetailPagerVC::handlePagerDatas() {
    if (isOnLive_) {
        setTitleArray({BundleEx::localized("Market_Detail_Chart")});
        setChildArray({chart_});
        return;
    }
    follow_ = std::make_shared<PXMMasterFollowVC>();
    follow_->setWeakSuperVC(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    follow_->setQuotationFlag(true);
    // Both lists receive the symbol when they are made; reset() hands them the new code later, so
    // a further tab that depends on the symbol needs a line in both places.
    follow_->setSymbolCode(symbolModel()->symbolCode.value_or(""));
    analyze_ = std::make_shared<PXMMainpageAssessVC>();
    analyze_->setSuperWeakVC(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    analyze_->setQuotationFlag(true);
    analyze_->setSymbolCode(symbolModel()->symbolCode.value_or(""));
    setTitleArray({BundleEx::localized("Market_Detail_Chart"), BundleEx::localized("Home_Genius_Follow"),
                   BundleEx::localized("Home_Market_Analysize")});
    setChildArray({chart_, follow_, analyze_});
}

void PXMMarketDetailPagerVC::viewDidLoad() {
    // The base class goes first, since the steps below work on its category view, pager and root
    // view.
    PXMCommonPagerListRefreshViewController::viewDidLoad();
    setHidesBottomBarWhenPushed(true);
    if (!isOnLive_) {
        p_configLeftItemView();
        p_configRightItemView();
        p_setupChangeView();
    }
    p_setupViews();
    p_setupOperationView();
    // Comes last and gives the page a header at once from the list row's data. Without a source
    // symbol the page has no header until handleHeader sees a detail.
    if (sourceSymbol_) p_setupHeaderWithSourceSymbol();
}

// A page that came out of its symbol's floating window shrinks back into it;
// any other page leaves as usual.
void PXMMarketDetailPagerVC::p_onBackAction() {
    const auto navigation = navigationController();
    if (!navigation) return;
    auto& manager = PXMHoverWindowManager::sharedManager();
    const std::string code = symbolModel()->symbolCode.value_or("");
    if (manager.judgeHasSymbolWithCode(code)) {
        const auto window = manager.floatingWindowViewWithSymbolCode(code);
        // The page shrinks when the window's target is this very page, or when the manager knows
        // the code but returns no window view. If the window keeps another page of the same
        // symbol, this one is popped normally.
        if (!window || window->viewModel()->targetViewController.get() == this) {
            manager.popAnimation(*navigation);
            return;
        }
    }
    navigation->popViewController(true);
}

void PXMMarketDetailPagerVC::viewDidAppear(bool animated) {
    PXMCommonPagerListRefreshViewController::viewDidAppear(animated);
    auto& manager = PXMHoverWindowManager::sharedManager();
    // A page kept by a floating window never stays under the shown page.
    if (const auto navigation = navigationController()) {
        auto stack = navigation->viewControllers();
        // Matches pages that are the target of a floating window, except this one. For example, a
        // stack of list, kept page and this page becomes list and this page.
        const auto kept = [this, &manager](const std::shared_ptr<ui::ViewController>& controller) {
            if (controller.get() == this) return false;
            return std::ranges::any_of(manager.floatingWindowViews(), [&controller](const auto& window) {
                return window->viewModel()->targetViewController == controller;
            });
        };
        // The stack is a copy, so the navigation controller is told about it only if something was
        // removed. The change is not animated because the removed pages lie under the visible one.
        if (std::erase_if(stack, kept) > 0) navigation->setViewControllers(std::move(stack), false);
    }
    manager.showAllHiddenFloatingWindowViews();
    // The first quote detail page of an installation points out its more button, once.
    PXMNewNewbieGuideViewController::showOnceOver(*this);
}

void PXMMarketDetailPagerVC::viewDidDisappear(bool animated) {
    PXMCommonPagerListRefreshViewController::viewDidDisappear(animated);
    const auto navigation = navigationController();
    // A page that is merely covered by a pushed one still has a navigation controller with a top
    // page, and must leave the delegate and the floating windows alone.
    if (navigation && navigation->topViewController()) return;
    // Popped: the floating-window transition that took the page away is over.
    if (const auto current = PXMRouter::currentViewController()) {
        if (const auto currentNavigation = current->navigationController()) currentNavigation->setDelegate(nullptr);
    }
    PXMHoverWindowManager::sharedManager().showAllHiddenFloatingWindowViews();
}

void PXMMarketDetailPagerVC::p_configLeftItemView() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto block = std::make_shared<ui::View>(ui::Rect(0, 0, kPageSymbolBlockWidth, 44));
    auto back = std::make_shared<ui::Button>();
    back->setImage(ui::Image::named("icon_back"), ui::ControlState::normal);
    back->setFrame(ui::Rect(-10, 0, 22, 44));
    handleButtonSingleTapEvent(*back, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketDetailPagerVC& self, ui::Button&) {
                                   self.p_onBackAction();
                               }));
    block->addSubview(back);
    titleLabel_ = createACustomStyleLabelWithText(symbolModel()->symbolCode, ui::Font::system(16, ui::FontWeight::medium),
                                                  theme.titleColor, ui::TextAlignment::left);
    const std::string desc = symbolModel()->desc.value_or("");
    // A symbol without a description shows its code on the second line as well, so the line is not
    // blank.
    descpritionLabel_ = createACustomStyleLabelWithText(desc.empty() ? symbolModel()->symbolCode : desc,
                                                        ui::Font::system(11), theme.lightTitleColor,
                                                        ui::TextAlignment::left);
    descpritionLabel_->setFrame(ui::Rect(kPageSymbolLeft, 24, 160, 15));
    // Stands 10 points left of the text, at x 22, and is centred in the 44 point bar: (44 - 14) /
    // 2 puts it at y 15.
    auto separator = std::make_shared<ui::View>(
        ui::Rect(kPageSymbolLeft - 10, (44 - kPageSeparatorHeight) / 2, theme.separatorHeight, kPageSeparatorHeight));
    separator->setBackgroundColor(ui::Color::fromHex(kPageSeparatorHex).value_or(theme.separatorColor));
    block->addSubview(separator);
    block->addSubview(titleLabel_);
    block->addSubview(descpritionLabel_);
    // The icon tells that the symbol block opens the change sheet.
    changeIcon_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_change"));
    block->addSubview(changeIcon_);
    layoutSymbolTitle();
    symbolBlockButton_ = std::make_shared<ui::Button>();
    // Covers x 32 to 200, that is the code, the icon and the description. It is added after them
    // so that it lies on top and takes their taps.
    symbolBlockButton_->setFrame(ui::Rect(32, 0, 168, 44));
    handleButtonSingleTapEvent(*symbolBlockButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketDetailPagerVC& self, ui::Button&) {
                                   // The sheet is made after this button and is missing when there
                                   // was no key window, hence the test. The code is read at the
                                   // tap, so after a switch the sheet opens on the new symbol.
                                   if (self.changeView_) self.changeView_->show(self.symbolModel()->symbolCode.value_or(""));
                               }));
    block->addSubview(symbolBlockButton_);
    navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(block));
}

// The code as wide as it needs (up to the block's room), the change icon
// 8 points after it, centred on it.
void PXMMarketDetailPagerVC::layoutSymbolTitle() {
    // reset() calls this on a live room's page too, where neither view was made.
    if (!titleLabel_ || !changeIcon_) return;
    // Leaves 200 - 32 - 8 - 14 = 146 points for the code. A code of that width or more puts the
    // icon at x 186, so it ends exactly at the block's right edge of 200.
    const double room = kPageSymbolBlockWidth - kPageSymbolLeft - kPageChangeIconGap - kPageChangeIconSize;
    // Rounding up keeps a fractional text width from being cut: 51.2 becomes 52, and the icon then
    // starts at 32 + 52 + 8 = 92.
    const double width = std::min(room, std::ceil(titleLabel_->intrinsicContentSize().width));
    titleLabel_->setFrame(ui::Rect(kPageSymbolLeft, 5, width, 20));
    changeIcon_->setFrame(ui::Rect(kPageSymbolLeft + width + kPageChangeIconGap, 5 + (20 - kPageChangeIconSize) / 2,
                                   kPageChangeIconSize, kPageChangeIconSize));
}

void PXMMarketDetailPagerVC::p_configRightItemView() {
    auto container = std::make_shared<ui::View>(ui::Rect(0, 0, 96, kPageRightButtonSize));
    const auto button = [&](const char* image, double x) {
        auto b = std::make_shared<ui::Button>();
        b->setImage(ui::Image::named(image), ui::ControlState::normal);
        b->setFrame(ui::Rect(x, 0, kPageRightButtonSize, kPageRightButtonSize));
        container->addSubview(b);
        return b;
    };
    bellButton_ = button("icon_quotation_warning", 0);
    bellButton_->setIdentifier("priceAlerts");
    handleButtonSingleTapEvent(*bellButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketDetailPagerVC& self, ui::Button&) {
                                   self.p_onWarningAction();
                               }));
    watchButton_ = button("icon_add_star", kPageRightButtonStep);
    // The selected state means that the symbol is watched, so the picture then offers to remove
    // it. p_onWatchAction reads this state to choose between adding and removing.
    watchButton_->setImage(ui::Image::named("icon_minus_star"), ui::ControlState::selected);
    showWatchState();
    handleButtonSingleTapEvent(*watchButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketDetailPagerVC& self, ui::Button&) {
                                   self.p_onWatchAction();
                               }));
    moreButton_ = button("icon_more", 2 * kPageRightButtonStep);
    handleButtonSingleTapEvent(*moreButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketDetailPagerVC& self, ui::Button&) {
                                   self.chart_->onMoreAction();
                               }));
    navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(container));
}

void PXMMarketDetailPagerVC::showSymbolActions(bool shown) {
    // Each button is tested because a live room's page, or one whose view has not loaded, has none
    // of them.
    if (bellButton_) bellButton_->setHidden(!shown);
    if (watchButton_) watchButton_->setHidden(!shown);
    if (moreButton_) moreButton_->setHidden(!shown);
}

void PXMMarketDetailPagerVC::p_setupChangeView() {
    // Without a key window the page goes on without a sheet, and changeView_ stays null.
    const auto window = CommonKit::keyWindow();
    if (!window) return;
    changeView_ = PXMMarketChangeVW::viewWithSymbolCode(
        symbolModel()->symbolCode.value_or(""), false, false, 0,
        core::weakCallback(this, [](PXMMarketDetailPagerVC& self, const std::shared_ptr<PXMSymbolDTO>& symbol) {
            // A choice in the sheet switches this page in place through reset() instead of opening
            // another one.
            if (symbol) self.reset(*symbol);
        }));
    changeView_->setFrame(window->bounds());
    // Placed on the window, the sheet lies over the navigation bar too. The window then holds it
    // as well, so letting go of changeView_ alone would not take it off the screen.
    window->view()->addSubview(changeView_);
}

void PXMMarketDetailPagerVC::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    // With a single tab there is nothing to choose, so a live room's page gives the tab bar no
    // height and also stops the outer table from scrolling.
    categoryView()->setFrame(ui::Rect(0, 0, zt_shorterSide(), isOnLive_ ? 0 : kPageTabBarHeight));
    categoryView()->setBackgroundColor(theme.backgroundColor);
    if (isOnLive_) pager()->mainTableView()->setScrollEnabled(false);
}

void PXMMarketDetailPagerVC::p_setupOperationView() {
    operationView_ = PXMMarketDetailOperationVW::create();
    operationView_->setIsOnLive(isOnLive_);
    operationView_->setWeakSuperVC(std::static_pointer_cast<PXMMarketDetailPagerVC>(shared_from_this()));
    view()->addSubview(operationView_);
    // The size is read once, after the live flag is set, and fixed as a constraint. The banner and
    // the positions panel are later anchored to the top of this bar.
    const ui::Size size = operationView_->frame().size;
    ui::ConstraintMaker::makeConstraints(*operationView_, [&](ui::ConstraintMaker& make) {
        make.left().bottom().equalTo(*view());
        make.size().equalTo(size);
    });
}

void PXMMarketDetailPagerVC::installHeader(const std::optional<std::string>& closedText,
                                           std::shared_ptr<PXMMarketDetailDataVW> panel) {
    auto headerView = std::make_shared<ui::View>();
    headerView->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    double height = 0;
    // The label belongs to the header and is held weakly here. Clearing the link first makes
    // tipLabel() report no notice even while a caller still holds the old label.
    tipLabel_.reset();
    if (closedText) {
        auto tip = createACustomStyleLabelWithText(*closedText, ui::Font::system(11),
                                                   PXMThemeManager::sharedManager().titleColor,
                                                   ui::Color::fromHex(kPageTipBackgroundHex).value_or(ui::Color::white()), ui::TextAlignment::center);
        tip->setFrame(ui::Rect(0, 0, zt_shorterSide(), kTipHeight));
        headerView->addSubview(tip);
        tipLabel_ = tip;
        height = kTipHeight;
    }
    // The panel can be the one already on screen, passed in again by handleHeader to change only
    // the notice above it. The shared pointer keeps it alive while the headers are exchanged.
    dataView_ = std::move(panel);
    ui::Rect frame = dataView_->frame();
    // Only the position changes: y 30 below a notice, otherwise 0. A panel 150 high gives a header
    // of 180 with the notice and 150 without.
    frame.origin = {0, height};
    dataView_->setFrame(frame);
    headerView->addSubview(dataView_);
    height += frame.size.height;
    headerView->setFrame(ui::Rect(0, 0, zt_shorterSide(), height));
    setHeader(headerView);
    // The pager may not exist yet at an early call. If it does, it is reloaded after the header
    // has its final height.
    if (pager()) pager()->reloadData();
}

void PXMMarketDetailPagerVC::p_setupHeaderWithSourceSymbol() {
    // A list row's record says whether the market is open but gives no next opening time here, so
    // the notice is the short text. handleHeader puts the full text in its place once a detail is
    // there.
    installHeader(sourceSymbol_->tradeOpen ? std::nullopt : std::optional<std::string>(BundleEx::localized("Deal_ISClosed")),
                  PXMMarketDetailDataVW::viewWithSourceSymbol(sourceSymbol_));
}

std::string PXMMarketDetailPagerVC::closedText() const {
    const auto& detail = chart_->symbolDetailNewModel();
    // The 0 covers a detail without trade info. handleHeader asks for this text only when the
    // trade info says that the market is closed, so there the real time is used.
    const int64_t nextOpen = detail && detail->symbolTradeInfoDTO ? detail->symbolTradeInfoDTO->nextOpenTime : 0;
    return BundleEx::localized("Deal_ISClosed") + ", " + BundleEx::localized("Quotation_NextOpenTime") + ": " +
           PXMDateFormatter::stringFromTimeInteval(static_cast<double>(nextOpen));
}

void PXMMarketDetailPagerVC::handleHeader() {
    const auto& detail = chart_->symbolDetailNewModel();
    if (!detail) {
        // Between a switch and the new detail: the shown symbol's price, no day figures.
        updateHeader();
        return;
    }
    // Missing trade info counts as open, so no notice is shown without a clear statement that the
    // market is closed.
    const bool closed = detail->symbolTradeInfoDTO && !detail->symbolTradeInfoDTO->tradeOpen;
    bool sameKind = false;
    // The panel on screen was built either from a detail or from a list row's symbol, and its
    // layout is read from whichever it has. With no panel, or one that has neither, sameKind stays
    // false and a new panel is made.
    if (dataView_ && dataView_->model()) {
        sameKind = pageIsShareDetail(*detail) == pageIsShareDetail(*dataView_->model());
    } else if (dataView_ && dataView_->sourceSymbol()) {
        sameKind = pageIsShareDetail(*detail) == dataView_->isShareLayout();
    }
    // The notice follows the market's state on every call, also when the
    // panel is kept: a kept header must not claim a closed market that opened.
    const auto tip = tipLabel();
    // Refreshing in place needs the same layout and a notice that is already right. If a share's
    // market opens, closed is false while the notice still exists, so the header is rebuilt around
    // the same panel.
    if (sameKind && closed == static_cast<bool>(tip)) {
        if (tip) tip->setText(closedText());
        updateHeader();
        return;
    }
    installHeader(closed ? std::optional<std::string>(closedText()) : std::nullopt,
                  sameKind ? dataView_ : PXMMarketDetailDataVW::viewWithModel(detail));
    updateHeader();
}

void PXMMarketDetailPagerVC::updateHeader() {
    if (!dataView_) return;
    dataView_->updateSymbol(chart_->symbolModel());
    const auto& detail = chart_->symbolDetailNewModel();
    // The panel gets its own copy of the trade details, apart from the chart's detail. Null tells
    // it that there are no day figures, as happens between a switch and the new detail.
    dataView_->updateDetail(detail && detail->symbolTradeDetailsDTO
                                ? std::make_shared<PXMSymbolDetailDTO>(*detail->symbolTradeDetailsDTO)
                                : nullptr);
}

void PXMMarketDetailPagerVC::updatePosition() {
    const auto& detail = chart_->symbolDetailNewModel();
    if (!detail) {
        // The panels of a symbol no longer shown go with it.
        rebuildPositionPanel();
        return;
    }
    const auto& prices = detail->symbolPriceList;
    // reset() writes a missing description as empty text, and this step fills it from the first
    // price entry. The checks on the JSON come before the read because a wrong type would throw.
    if (descpritionLabel_ && descpritionLabel_->text().empty() && prices.is_array() && !prices.empty() &&
        prices[0].is_object() && prices[0].contains("description") && prices[0]["description"].is_string()) {
        descpritionLabel_->setText(prices[0]["description"].get<std::string>());
    }
    const int64_t before = positionView_ && positionView_->model() ? positionView_->model()->u_data_count() : 0;
    const int64_t now = detail->u_data_count();
    // The panel exists only while there are holdings, so going from 0 to 1 or from 1 to 0 needs a
    // rebuild, while going from 2 to 3 can be updated in place.
    const bool presenceChanged = (before == 0) != (now == 0);
    // A panel of another symbol is never updated but replaced. Without holdings there is no panel
    // to keep, so each call rebuilds the banner and the cover.
    if (positionView_ && positionView_->model() && positionView_->model()->symbolCode == detail->symbolCode &&
        !presenceChanged) {
        positionView_->updateModel(detail);
        if (vipView_) vipView_->updateSpread(symbolModel()->u_spread(), detail->priceDiff);
        return;
    }
    rebuildPositionPanel();
}

void PXMMarketDetailPagerVC::rebuildPositionPanel() {
    // The old views leave the page before the pointers are cleared. Dropping the pointers alone
    // would leave them on screen, since the page's view holds its subviews too.
    for (const auto& old : std::initializer_list<std::shared_ptr<ui::View>>{coverView_, vipView_, positionView_}) {
        if (old) old->removeFromSuperview();
    }
    coverView_.reset();
    vipView_.reset();
    positionView_.reset();
    const auto& detail = chart_->symbolDetailNewModel();
    // Without a detail the method only clears. The order bar is needed as the anchor of the banner
    // below.
    if (!detail || !operationView_) return;

    coverView_ = std::make_shared<ui::View>();
    coverView_->setHidden(true);
    coverView_->setBackgroundColor(ui::Color::black(kPageCoverAlpha));
    // The order of adding sets the layers: the cover dims the page but stays under the banner and
    // the panel added after it, and the order bar is brought to the front at the end.
    view()->addSubview(coverView_);
    pxm_createMasonries(*coverView_, [&](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
    addTapAction(coverView_, core::weakCallback(this, [](PXMMarketDetailPagerVC& self) {
                     if (!self.positionView_) return;
                     const auto& button = self.positionView_->topButton();
                     // The cover shows only while the panel is expanded, so a tap on it collapses.
                     // The panel's button is flipped here because calling the block directly moves
                     // the panel but does not touch the button.
                     button->setSelected(!button->isSelected());
                     if (self.positionView_->block) self.positionView_->block(false);
                 }));

    vipView_ = PXMMarketDetailVipVW::create();
    vipView_->updateSpread(symbolModel()->u_spread(), detail->priceDiff);
    view()->addSubview(vipView_);
    double offset = -kPageBannerGap;
    if (detail->u_data_count() > 0) {
        positionView_ = PXMMarketDetailPositionVW::create(detail);
        positionView_->block = core::weakCallback(
            this, [](PXMMarketDetailPagerVC& self, bool expanded) { self.expandPositionPanel(expanded); });
        view()->addSubview(positionView_);
        const ui::Size size = positionView_->frame().size;
        pxm_createMasonries(*positionView_, [&](ui::ConstraintMaker& make) {
            make.left().equalTo(*view());
            make.size().equalTo(size);
            // The panel hangs from the banner, so moving the banner moves both. That is why
            // expandPositionPanel changes a single constraint.
            make.top().equalTo(ui::bottomAnchor(*vipView_)).offset(kPageBannerGap);
        });
        // Raises the banner by the strip's height. The panel's top then lies that far above the
        // order bar, so the strip shows and the rest of the panel reaches behind the bar.
        offset = -kPageBannerGap - PXMMarketDetailPositionVW::kStripHeight;
    }
    const ui::Size bannerSize = vipView_->frame().size;
    pxm_createMasonries(*vipView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(10);
        make.size().equalTo(bannerSize);
        make.bottom().equalTo(ui::topAnchor(*operationView_)).offset(offset);
    });
    // A hidden banner keeps its place, since the panel's position depends on it.
    vipView_->setHidden(!PXMMarketDetailVipVW::shouldShow(PXMMarketDetailVipVW::currentAudience(detail->priceDiff)));
    view()->bringSubviewToFront(operationView_.get());
}

void PXMMarketDetailPagerVC::expandPositionPanel(bool expanded) {
    // Both views are tested because they come and go in rebuildPositionPanel; the cover is made
    // there together with them, so it needs no test of its own.
    if (!positionView_ || !vipView_) return;
    // Expanded, the banner rises by the panel's full height, which brings the panel's bottom to
    // the top of the order bar. For a panel 300 high the offset is -312, of which 12 is the gap.
    const double offset = expanded ? -kPageBannerGap - positionView_->frame().size.height
                                   : -kPageBannerGap - PXMMarketDetailPositionVW::kStripHeight;
    gpt_adjustMasonries(*vipView_, [&](ui::ConstraintMaker& make) {
        make.bottom().equalTo(ui::topAnchor(*operationView_)).offset(offset);
    });
    coverView_->setHidden(!expanded);
    ui::View::animate(kPageSlideSeconds, 0, ui::AnimationOptions{.curve = ui::AnimationCurve::linear},
                      [weak = std::weak_ptr<ui::View>(view())] {
                          // The constraint has already changed; laying out inside the animation is
                          // what makes the views slide instead of jump. The view is held weakly in
                          // case the page goes away first.
                          if (const auto page = weak.lock()) page->layoutIfNeeded();
                      });
}

void PXMMarketDetailPagerVC::pagerViewMainTableViewDidScroll(ui::PagerView& pagerView, ui::ScrollView& scrollView) {
    PXMCommonPagerListRefreshViewController::pagerViewMainTableViewDidScroll(pagerView, scrollView);
    if (!dataView_) return;
    // A panel 200 high turns compact from an offset of 140 and goes back to its full form below
    // that, as the answer is worked out anew on each scroll.
    dataView_->handleHover(scrollView.contentOffset().y >= dataView_->frame().size.height - kHoverDistance);
}

void PXMMarketDetailPagerVC::reset(const PXMSymbolDTO& symbol) {
    const std::string code = symbol.symbolCode.value_or("");
    const std::string desc = symbol.desc.value_or("");
    // The chart goes first because it owns the symbol that symbolModel() returns to the rest of
    // the page.
    chart_->resetSymbolCode(code, desc, "");
    if (follow_) follow_->setSymbolCode(code);
    if (analyze_) analyze_->setSymbolCode(code);
    if (titleLabel_) titleLabel_->setText(code);
    // Has to follow the new title text, since the label's width and the icon's place are measured
    // from it.
    layoutSymbolTitle();
    if (descpritionLabel_) descpritionLabel_->setText(desc);
}

void PXMMarketDetailPagerVC::reload() { chart_->getMTSymbolInfoWithLoading(false, nullptr); }

void PXMMarketDetailPagerVC::reloadSymbolLists() {
    if (follow_) follow_->p_requestFirstPage();
    if (analyze_) {
        // The page number has to be set before the request, or the request would go on from the
        // page reached so far.
        analyze_->setPageNo(1);
        analyze_->request();
    }
}

void PXMMarketDetailPagerVC::p_reload(const std::string& symbolCode) {
    const auto& detail = chart_->symbolDetailNewModel();
    // An order on another symbol, or one that arrives while no detail is loaded, leaves the page
    // as it is.
    if (detail && detail->symbolCode && *detail->symbolCode == symbolCode) reload();
}

void PXMMarketDetailPagerVC::p_onWarningAction() {
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString(pageLoginLink());
        return;
    }
    const auto navigation = navigationController();
    if (!navigation || !symbolModel()) return;
    auto alerts = std::make_shared<PXMMarketWarningVC>();
    alerts->setModel(symbolModel());
    navigation->pushViewController(alerts, true);
}

void PXMMarketDetailPagerVC::p_onWatchAction() {
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString(pageLoginLink(), shared_from_this());
        return;
    }
    const std::string code = symbolModel()->symbolCode.value_or("");
    // The direction comes from the star the user sees, not from the market manager, so a tap
    // always does what the picture offers.
    const bool add = !watchButton_->isSelected();
    // The star turns at once, before the answer. The callback holds the page weakly, so an answer
    // after the page is gone does nothing.
    watchButton_->setSelected(add);
    // The answer shows what the list holds then: a change that could not be
    // made (the list not loaded yet, a refused upload) turns the star back.
    const auto answered = core::weakCallback(this, [](PXMMarketDetailPagerVC& self, bool) { self.showWatchState(); });
    if (add) {
        PXMMarketManager::sharedInstance().addWatch(code, answered);
    } else {
        PXMMarketManager::sharedInstance().removeWatch(code, answered);
    }
}
