/*
 * Shows the quick order ticket as a bottom sheet and sends the order. The factory builds the form,
 * then the rows that refer to it, then the views, and only then asks for the data and listens for
 * quotes. Loaded data, quotes and side changes go into the form first; the header, the buttons and
 * the rows are then redrawn from it. Height changes reported by the rows all pass through
 * setTableViewHeight, which resizes the table, the scrolled content and the sheet together.
 * Actions that leave the sheet run after its dismissal and carry copies of what they need, since
 * the sheet may be gone by then.
 */
#include "Business/Home/VW/transcation/PXMQuickDealVW.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/PXMRowItemDTO.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Home/VW/transcation/PXMQuickDealForm.h"
#include "Business/Home/VW/transcation/PXMQuickDealRows.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Business/Quotation/VW/detail/PXMMarketHungPriceTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketLotTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketMarginTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+Lock.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+LSCore.h"
#include "Extension/NSString+Base64.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/ClassName.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/scroll/ScrollView.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kTopCornerRadius = 15;
constexpr double kQuickDealInset = 15;
constexpr double kQuickDealSideButtonHeight = 52;
constexpr double kActionHeight = 42;
// Room under the table for the submit button. Before the safe area is taken into account, a button
// 42 high and 10 off the bottom leaves 80 − 42 − 10 = 28 between itself and the table.
constexpr double kTableBottom = 80;
// The sheet never grows beyond this share of the screen's longer side.
constexpr double kMaxHeightShare = 0.8;
const char* kQuickDealSpreadBackground = "F2F2F2";
const char* kQuickDealSideOffBackground = "CACACA";

}  // namespace

// Every status other than demo-only and live reads "NONE". setupViews asks once, so the badge does
// not follow a later change of account while the sheet is open.
std::string PXMQuickDealVW::accountTypeText() {
    switch (PXMMetaTraderACTManager::shardManager().status()) {
    case PXMMetaTraderACTManager::kStatusDemoOnly:
        return "DEMO";
    case PXMMetaTraderACTManager::kStatusLive:
        return "LIVE";
    default:
        return "NONE";
    }
}

// Without a share the title is the side's name alone. With a share of "62" a second, smaller line
// starting "62%" is added; the line break needs a button label that allows several lines.
ui::AttributedString PXMQuickDealVW::sideTitle(const std::string& side, const std::optional<std::string>& share) {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::AttributedString title(BundleEx::localized(side), {.font = ui::Font::system(16, ui::FontWeight::semibold),
                                                           .foregroundColor = theme.themeTextColor});
    if (!share) return title;
    title.append(ui::AttributedString("\n" + *share + "% " + BundleEx::localized("First_Deposit_Choose"),
                                      {.font = ui::Font::system(12),
                                       .foregroundColor = theme.themeTextColor.withAlpha(0.8)}));
    return title;
}

// Both states get the same title, so choosing a side changes the button's background but not its
// text or its share.
void PXMQuickDealVW::setSideTitle(ui::Button& button, const std::string& sideKey,
                                  const std::optional<std::string>& share) {
    button.setAttributedTitle(sideTitle(sideKey, share), ui::ControlState::normal);
    button.setAttributedTitle(sideTitle(sideKey, share), ui::ControlState::selected);
}

// The background images carry the state: grey while the side is not chosen, the side's colour when
// selected. A redraw therefore only has to flip the selected flag. Clipping makes the images keep
// to the rounded corners.
std::shared_ptr<ui::Button> PXMQuickDealVW::sideButton(const std::string& sideKey, int64_t side) {
    auto button = std::make_shared<ui::Button>();
    setSideTitle(*button, sideKey, std::nullopt);
    button->titleLabel()->setNumberOfLines(0);
    button->titleLabel()->setTextAlignment(ui::TextAlignment::center);
    button->setBackgroundImage(zt_imageWithPureColor(*ui::Color::fromHex(kQuickDealSideOffBackground)),
                               ui::ControlState::normal);
    button->setBackgroundImage(zt_imageWithPureColor(PXMMarketUtil::colorForSide(side)), ui::ControlState::selected);
    button->layer()->setCornerRadius(1);
    button->setClipsToBounds(true);
    return button;
}

std::shared_ptr<PXMLabel> PXMQuickDealVW::accountTypeLabel(const std::string& text) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto label = PXMLabel::labelWithInset({0, 8, 0, 8}, text, theme.themeTextColor,
                                          ui::Font::system(10, ui::FontWeight::medium), ui::TextAlignment::center);
    label->setBackgroundColor(theme.greenColor);
    label->layer()->setCornerRadius(2);
    label->setClipsToBounds(true);
    return label;
}

std::shared_ptr<PXMLabel> PXMQuickDealVW::spreadLabel() {
    auto label = PXMLabel::labelWithInset({0, 3, 0, 3}, "", PXMThemeManager::sharedManager().titleColor,
                                          ui::Font::system(11, ui::FontWeight::medium), ui::TextAlignment::center);
    label->setBackgroundColor(*ui::Color::fromHex(kQuickDealSpreadBackground));
    label->layer()->setCornerRadius(1);
    return label;
}

// The order of steps matters. The rows keep a reference to the form, so the form comes first. The
// table's first height and its expanded rows are settled before setupViews builds it. Loading
// starts last, because its answer touches the views. A pending ticket with a stop loss starts at
// kBaseTableHeight + kPendingRowHeight + 66.
std::shared_ptr<PXMQuickDealVW> PXMQuickDealVW::viewWithSymbol(const std::shared_ptr<PXMSymbolDTO>& symbol,
                                                               int64_t side, const std::optional<std::string>& lots,
                                                               const std::optional<std::string>& takeProfit,
                                                               const std::optional<std::string>& stopLoss,
                                                               bool pending, const std::string& version) {
    auto sheet = std::make_shared<PXMQuickDealVW>();
    sheet->form_ = std::make_shared<PXMQuickDealForm>(symbol, side, lots, takeProfit, stopLoss, pending, version);
    double height = kBaseTableHeight;
    std::vector<std::shared_ptr<PXMRowItemDTO>> rows = {
        PXMRowItemDTO::rowWithCell<PXMMarketLotTVCL>(PXMQuickDealRows::kRowLots),
        PXMRowItemDTO::rowWithCell<PXMMarketMarginTVCL>(PXMQuickDealRows::kRowMargin),
        PXMRowItemDTO::rowWithCell<PXMMarketStopLossTVCL>(PXMQuickDealRows::kRowStopLoss),
        PXMRowItemDTO::rowWithCell<PXMMarketStopLossTVCL>(PXMQuickDealRows::kRowTakeProfit)};
    if (pending) {
        height += kPendingRowHeight;
        // The list order is the order on screen, so the pending price stands above the lots.
        rows.insert(rows.begin(), PXMRowItemDTO::rowWithCell<PXMMarketHungPriceTVCL>(PXMQuickDealRows::kRowPendingPrice));
    }
    // The sheet owns the rows and the rows own these hooks. A strong pointer here would close a
    // circle, and the sheet's destructor, which takes it off the socket, would never run.
    std::weak_ptr<PXMQuickDealVW> weak = sheet;
    sheet->rows_ = std::make_unique<PXMQuickDealRows>(
        *sheet->form_, std::move(rows),
        PXMQuickDealRows::Hooks{.heightChanged =
                                    [weak](double change) {
                                        if (auto self = weak.lock()) self->setTableViewHeight(self->tableViewHeight_ + change);
                                    },
                                .reload =
                                    [weak] {
                                        if (auto self = weak.lock()) self->table_->reloadData();
                                    },
                                .lotsSheet = weak,
                                // The submit button names the price typed.
                                .pendingPriceChanged =
                                    [weak] {
                                        if (auto self = weak.lock()) self->handleData();
                                    }});
    // The form already holds the given limits as switched on; the rows and the height have to
    // match it from the start. setRowExpanded reports no height change, so the 66 is added by
    // hand.
    if (takeProfit) {
        height += PXMQuickDealRows::kExpandedRowHeight;
        sheet->rows_->setRowExpanded(PXMQuickDealRows::kRowTakeProfit, true);
    }
    if (stopLoss) {
        height += PXMQuickDealRows::kExpandedRowHeight;
        sheet->rows_->setRowExpanded(PXMQuickDealRows::kRowStopLoss, true);
    }
    sheet->tableViewHeight_ = height;
    sheet->setupViews();
    // Called again after setupViews because the frames can be set only once the table and the
    // scroll view exist.
    sheet->setTableViewHeight(height);
    sheet->request();
    PXMMarketSocket::sharedInstance().addDelegate(sheet);
    return sheet;
}

// Removal goes by the raw pointer: in a destructor no shared pointer to this object can be had any
// more.
PXMQuickDealVW::~PXMQuickDealVW() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

// Each part hangs on one built before it: the side buttons on the header's separator and the table
// on the side buttons. Changing the order would make a constraint refer to a view that does not
// exist yet.
void PXMQuickDealVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    setBackgroundColor(ui::Color::white());
    accountTypeText_ = accountTypeText();
    scrollView_ = std::make_shared<ui::ScrollView>();
    scrollView_->setBackgroundColor(ui::Color::white());
    scrollView_->setShowsVerticalScrollIndicator(false);
    addSubview(scrollView_);
    container_ = std::make_shared<ui::View>();
    scrollView_->addSubview(container_);
    setupHeader();
    setupSideButtons();
    setupTable();
    setupActionButton();
}

// Bid, spread and ask form a chain from left to right, each placed from the one before, so they
// move along as the prices get longer. Downwards the close button, the market button and the
// separator are chained: 11 + 15 + 24 + 25 + 13 puts the separator 88 below the top.
void PXMQuickDealVW::setupHeader() {
    const auto& theme = PXMThemeManager::sharedManager();
    closeB_ = std::make_shared<ui::Button>();
    closeB_->setImage(ui::Image::named("image_close"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*closeB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMQuickDealVW& self, auto&&...) {
                                   self.doDismissAlertAndSheetView();
                               }));
    container_->addSubview(closeB_);
    ui::ConstraintMaker::makeConstraints(*closeB_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(15);
        make.right().equalTo(*container_).offset(-kQuickDealInset);
        make.top().equalTo(*container_).offset(11);
    });

    symbolL_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(18, ui::FontWeight::semibold),
                                               theme.titleColor, ui::TextAlignment::left);
    container_->addSubview(symbolL_);
    ui::ConstraintMaker::makeConstraints(*symbolL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kQuickDealInset);
        make.top().equalTo(*container_).offset(30);
        make.height().equalTo(22);
    });

    accoutTypeL_ = accountTypeLabel(accountTypeText_);
    container_->addSubview(accoutTypeL_);
    ui::ConstraintMaker::makeConstraints(*accoutTypeL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*symbolL_)).offset(8);
        make.height().equalTo(18);
        make.centerY().equalTo(*symbolL_);
    });

    bidL_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13, ui::FontWeight::medium),
                                            theme.decreasePriceColor, ui::TextAlignment::left);
    container_->addSubview(bidL_);
    ui::ConstraintMaker::makeConstraints(*bidL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kQuickDealInset);
        make.top().equalTo(ui::bottomAnchor(*symbolL_)).offset(8);
        make.height().equalTo(17);
    });
    spreadL_ = spreadLabel();
    container_->addSubview(spreadL_);
    ui::ConstraintMaker::makeConstraints(*spreadL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*bidL_)).offset(10);
        make.height().equalTo(14);
        make.centerY().equalTo(*bidL_);
    });
    askL_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13, ui::FontWeight::medium),
                                            theme.increasePriceColor, ui::TextAlignment::left);
    container_->addSubview(askL_);
    ui::ConstraintMaker::makeConstraints(*askL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*spreadL_)).offset(10);
        make.centerY().height().equalTo(*bidL_);
    });

    marketB_ = createAMarketStyleButton(core::weakCallback(this, [](PXMQuickDealVW& self) { self.onMarketAction(); }));
    container_->addSubview(marketB_);
    // Measured once, from the title the button has at this moment.
    const double marketWidth = marketB_->intrinsicContentSize().width + 42;
    ui::ConstraintMaker::makeConstraints(*marketB_, [this, marketWidth](ui::ConstraintMaker& make) {
        make.right().equalTo(*container_).offset(-kQuickDealInset);
        make.top().equalTo(ui::bottomAnchor(*closeB_)).offset(24);
        make.height().equalTo(25);
        make.width().equalTo(marketWidth);
    });

    separator_ = std::make_shared<ui::View>();
    separator_->setBackgroundColor(theme.separatorColor);
    container_->addSubview(separator_);
    ui::ConstraintMaker::makeConstraints(*separator_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kQuickDealInset);
        make.right().equalTo(*container_).offset(-kQuickDealInset);
        make.top().equalTo(ui::bottomAnchor(*marketB_)).offset(13);
        make.height().equalTo(1);
    });
}

// The gap of 15 is split evenly around the middle, so both buttons are equally wide. In a
// container 375 wide, the sell button runs from 15 to 180 and the buy button from 195 to 360, 165
// each.
void PXMQuickDealVW::setupSideButtons() {
    auto makeSide = [this](const char* title, int64_t side) {
        auto button = sideButton(title, side);
        handleButtonSingleTapEvent(*button, ui::ControlEvents::touchUpInside,
                                   core::weakCallback(this, [side](PXMQuickDealVW& self, auto&&...) {
                                       self.onSideAction(side);
                                   }));
        container_->addSubview(button);
        return button;
    };
    bidB_ = makeSide("Deal_Sell", PXMSubmitDTO::kSideSell);
    askB_ = makeSide("Deal_Buy", PXMSubmitDTO::kSideBuy);
    ui::ConstraintMaker::makeConstraints(*bidB_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kQuickDealInset);
        make.top().equalTo(ui::bottomAnchor(*separator_)).offset(kQuickDealInset);
        make.right().equalTo(ui::centerXAnchor(*container_)).offset(-7.5);
        make.height().equalTo(kQuickDealSideButtonHeight);
    });
    ui::ConstraintMaker::makeConstraints(*askB_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*container_).offset(-kQuickDealInset);
        make.left().equalTo(ui::rightAnchor(*bidB_)).offset(kQuickDealInset);
        make.top().height().equalTo(*bidB_);
    });
}

void PXMQuickDealVW::setupTable() {
    const auto& theme = PXMThemeManager::sharedManager();
    table_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table_->setBackgroundColor(theme.backgroundColor);
    table_->setSeparatorColor(theme.separatorColor);
    table_->setSeparatorInset({0, kQuickDealInset, 0, kQuickDealInset});
    table_->setEstimatedRowHeight(60);
    // The table is as high as all its rows, and the scroll view around it does the scrolling.
    table_->setScrollEnabled(false);
    // shared_from_this needs a sheet already held by a shared pointer, so the views are built from
    // the factory and cannot be built in a constructor.
    const auto self = std::static_pointer_cast<PXMQuickDealVW>(shared_from_this());
    table_->setDataSource(self);
    table_->setDelegate(self);
    container_->addSubview(table_);
    const double bottom = PXMSystemProfile::safeAreaBottomAdapter(kTableBottom);
    // The height constraint must stay the first one made: front() picks it out, and
    // setTableViewHeight later changes its constant. With another line above it, that other
    // constraint would be changed instead.
    tableHeight_ = ui::ConstraintMaker::makeConstraints(*table_, [this, bottom](ui::ConstraintMaker& make) {
                       make.height().equalTo(tableViewHeight_);
                       make.left().right().equalTo(*container_);
                       make.top().equalTo(ui::bottomAnchor(*bidB_)).offset(kQuickDealInset);
                       make.bottom().equalTo(*container_).offset(-bottom);
                   }).front();
}

void PXMQuickDealVW::setupActionButton() {
    const auto& theme = PXMThemeManager::sharedManager();
    actionB_ = std::make_shared<ui::Button>();
    actionB_->setTitle(BundleEx::localized("Deal_Buy"), ui::ControlState::normal);
    actionB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    actionB_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    actionB_->setBackgroundColor(theme.increasePriceColor);
    actionB_->layer()->setCornerRadius(1);
    // Dimmed and disabled until the symbol's data has answered; onSymbolInfoChanged undoes both.
    // The title and the colour set here last only until handleData sets those of the chosen side.
    actionB_->setAlpha(0.5);
    actionB_->setEnabled(false);
    handleButtonSingleTapEvent(*actionB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMQuickDealVW& self, auto&&...) {
                                   self.onSubmitAction();
                               }));
    container_->addSubview(actionB_);
    const double bottom = PXMSystemProfile::safeAreaBottomAdapter(10);
    ui::ConstraintMaker::makeConstraints(*actionB_, [this, bottom](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kQuickDealInset);
        make.right().equalTo(*container_).offset(-kQuickDealInset);
        make.height().equalTo(kActionHeight);
        make.bottom().equalTo(*container_).offset(-bottom);
    });
}

// The one place that resizes the sheet. kContentAroundTable stands for everything above and below
// the table, so a changed offset in the header, the side buttons or the bottom strip has to be
// matched there, or the container's frame and the constraints inside it disagree. Before the table
// is built only the number is kept.
void PXMQuickDealVW::setTableViewHeight(double height) {
    tableViewHeight_ = height;
    if (!table_) return;
    tableHeight_->setConstant(height);
    const auto& screen = ui::Screen::main();
    const double content = height + kContentAroundTable;
    const double width = screen.shorterSide();
    // On a screen 800 long the cap is 640. Content of 500 shows whole; content of 700 shows 640
    // and the rest is reached by scrolling, since the container keeps the full 700. The bottom
    // safe area is added after the cap in both cases.
    const double visible = std::min(content, kMaxHeightShare * screen.longerSide()) +
                           PXMSystemProfile::safeAreaBottomAdapter(0);
    setFrame({frame().origin.x, frame().origin.y, width, visible});
    scrollView_->setFrame({0, 0, width, visible});
    container_->setFrame({0, 0, width, content + PXMSystemProfile::safeAreaBottomAdapter(0)});
    scrollView_->setContentSize(container_->frame().size);
    // The corners are cut to the current bounds, so this has to follow the new frame each time.
    zt_addRoundedCorners(*this, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         {kTopCornerRadius, kTopCornerRadius}, bounds());
    setNeedsLayout();
}

std::shared_ptr<ui::ViewController> PXMQuickDealVW::parentScreen() const {
    if (auto parent = weakSuperVC_.lock()) return parent;
    return CommonKit::currentViewController();
}

// MARK: - Loading

void PXMQuickDealVW::request() {
    showPageLoad(*this, PXMPageLoadConfig::loadingConfig());
    // The callback holds the sheet weakly, so an answer that comes after the sheet has closed
    // changes nothing. The side shares are filled in here once; quotes do not bring new ones.
    PXMQuickDealForm::request(form_, core::weakCallback(this, [](PXMQuickDealVW& self) {
                                  dismissPageLoadView(self);
                                  self.onSymbolInfoChanged();
                                  self.onSymbolAskBidDidChanged();
                                  self.handleTadingSentiment();
                              }));
}

// MARK: - Redrawing

void PXMQuickDealVW::onSymbolInfoChanged() {
    // Both requests have answered by now, but a price may still be missing. The button is enabled
    // all the same, and validate keeps such an order back.
    actionB_->setAlpha(1);
    actionB_->setEnabled(true);
    handleData();
    rows_->updateSLTPCell();
    // A full refresh, because the symbol's detail replaces the caller's lots with the account's
    // minimum and brings the volume limits and presets.
    rows_->updateLotsCell(true);
    table_->reloadData();
}

// Runs for every accepted quote and every change of side. The cells are redrawn in place without
// reloading the list, and the lots row is left alone, so a stream of quotes does not disturb what
// the user is entering.
void PXMQuickDealVW::onSymbolAskBidDidChanged() {
    handleData();
    rows_->updateSLTPCell();
    rows_->updateLotsCell(false);
    rows_->updatePendingCell();
}

// Redraws the header and the buttons only, never the rows, so the pending-price hook can call it
// while the user types.
void PXMQuickDealVW::handleData() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& symbol = *form_->symbolModel();
    const bool sell = form_->side() == PXMSubmitDTO::kSideSell;
    symbolL_->setText(form_->symbolCode());
    bidB_->setSelected(sell);
    askB_->setSelected(!sell);
    bidL_->setText(BundleEx::localized("Market_Bid") + ": " + PXMQuickDealForm::shownPrice(symbol.bid));
    askL_->setText(BundleEx::localized("Market_Ask") + ": " + PXMQuickDealForm::shownPrice(symbol.ask));
    spreadL_->setText(symbol.u_spread());
    actionB_->setTitle(form_->submitTitle(true), ui::ControlState::normal);
    actionB_->setBackgroundColor(form_->sideColor());
    const bool locked = form_->sellLocked();
    // Lock and block are set on every redraw, in both directions. Going from a locked sell to a
    // buy clears the block, so the alert about disabled selling does not stay behind on the buy
    // button.
    setIsLocked(*actionB_, locked);
    setLockedBlock(*actionB_, locked ? PXMButtonLockedBlock(core::weakCallback(this, [](PXMQuickDealVW& self,
                                                                                        ui::Button&) {
                                           self.showSellDisabledAlert();
                                       }))
                                     : PXMButtonLockedBlock());
    // Comes after the side's colour because it replaces it. The button only looks inactive: it
    // stays enabled, so a tap can still lead to the alert with the next opening time. A pending
    // order keeps its side's colour.
    if (!form_->tradeOpen() && !form_->isPending()) actionB_->setBackgroundColor(theme.titleColor.withAlpha(0.2));
}

void PXMQuickDealVW::handleTadingSentiment() {
    const auto* detail = form_->symbolDetail();
    // Without trade details the buttons keep the plain titles they were built with.
    if (!detail || !detail->symbolTradeDetailsDTO) return;
    const auto& sentiment = *detail->symbolTradeDetailsDTO;
    setSideTitle(*bidB_, "Deal_Sell", sentiment.sell);
    setSideTitle(*askB_, "Deal_Buy", sentiment.buy);
}

// MARK: - Actions

void PXMQuickDealVW::onSideAction(int64_t side) {
    // Tapping the side already chosen changes nothing, and the limits the user typed are kept. A
    // new side gives new default limits, so the rows are redrawn as well.
    if (!form_->setSide(side)) return;
    onSymbolAskBidDidChanged();
}

void PXMQuickDealVW::onMarketAction() {
    // Copied, because symbolCode returns a reference and the block below runs after the sheet is
    // dismissed.
    const std::string code = form_->symbolCode();
    doDismissAlertAndSheetView([code] {
        const auto top = CommonKit::currentViewController();
        if (top) {
            // typeid on a reference to the object names the class really on screen; on the pointer
            // it would name the pointer type. When the detail page is already on top, closing the
            // sheet is enough and no second one is opened. The name is compared as text, so it
            // must change along with the class.
            const ui::ViewController& shown = *top;
            if (core::className(typeid(shown)) == "PXMMarketDetailPagerVC") return;
        }
        // A code is server text: encoded, it stays one value of the link.
        PXMRouter::openURLString("vexlin://qzr/quotation/detail?symbolCode=" + zt_stringByURLEncode(code), nullptr);
    });
}

void PXMQuickDealVW::showSellDisabledAlert() {
    // parentScreen cannot be used inside the block, as it is a member of a sheet that may be gone.
    // Its choice is repeated here on a copy of the weak pointer: the parent screen if it still
    // lives, else the current one.
    const auto parent = weakSuperVC_;
    doDismissAlertAndSheetView([parent] {
        auto screen = parent.lock();
        if (!screen) screen = CommonKit::currentViewController();
        if (screen) PXMMarketUtil::showSellDisabledAlert(screen);
    });
}

void PXMQuickDealVW::onSubmitAction() {
    // One order per sheet: the tap that passes the checks is the last.
    if (form_->hasSubmitted()) return;
    // Besides checking, validate writes the opening-side price into the order, so it has to run
    // before the order is handed over.
    switch (form_->validate(rows_->pendingPriceLegal())) {
    case PXMQuickDealForm::Check::marketClosed: {
        const double nextOpen = form_->nextOpenTime();
        const auto parent = weakSuperVC_;
        // The alert waits for the dismissal, and the opening time is read beforehand while the
        // form is certain to exist.
        doDismissAlertAndSheetView([nextOpen, parent] {
            PXMMarketUtil::showNextOpenTimeAlert(nextOpen, parent.lock());
        });
        return;
    }
    case PXMQuickDealForm::Check::invalidLots:
        // For wrong lots or a wrong pending price the sheet stays open and the form is not marked
        // as submitted, so the user can correct the entry and tap again.
        rows_->shakeLots();
        showHUDMessage(*this, BundleEx::localized("Deal_InvalidLots"));
        return;
    case PXMQuickDealForm::Check::invalidPendingPrice:
        rows_->shakePendingPrice();
        showHUDMessage(*this, BundleEx::localized("Deal_InvalidPendingPrice"));
        return;
    case PXMQuickDealForm::Check::missingPrice:
        // Nothing is shown: the sheet stays open, and a later quote can supply the price for the
        // next tap.
        return;
    case PXMQuickDealForm::Check::ok:
        break;
    }
    // Asked only after all checks have passed, so a refused tap does not use up the single
    // submission. Disabling the button keeps further taps out while the sheet is closing.
    if (!form_->beginSubmit()) return;
    actionB_->setEnabled(false);
    bool autoFollow = false;
    // The answer goes into a local variable by reference, so this relies on the callback running
    // before the call returns. Without an answer autoFollow stays false.
    PXMGeneralConfigPreferences::enableQuickFollow([&autoFollow](bool on) { autoFollow = on; });
    // The shared pointer keeps the order alive after the form is gone. The margin and the version
    // are copied as text for the same reason; a margin that cannot be worked out is sent as the
    // empty-amount text.
    const auto order = form_->submitModel();
    const std::string margin = form_->currentMargin().value_or(PXMMarketUtil::kEmptyAmount);
    const std::string version = form_->version();
    const auto extra = extra_;
    const auto parent = weakSuperVC_;
    doDismissAlertAndSheetView([order, margin, autoFollow, version, extra, parent] {
        PXMMetaTraderACTManager::shardManager().submit(
            order, margin, "", std::nullopt, autoFollow, version, extra, parent.lock(),
            [](const PXMResponseResult&) {},
            [parent] {
                // Here there is no fallback to the current screen: if the parent has gone or
                // stands in no navigation controller, no screen is popped.
                const auto screen = parent.lock();
                if (!screen || !screen->navigationController()) return;
                screen->navigationController()->popToRootViewController(false);
            });
    });
}

// MARK: - Quotes

void PXMQuickDealVW::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    // The form turns away quotes of other symbols and broken ones, and those cause no redraw. A
    // quote may come before the detail has loaded; it updates the prices, but the submit button
    // stays disabled.
    if (!form_->applyQuote(quote)) return;
    onSymbolAskBidDidChanged();
}

// MARK: - Table

int PXMQuickDealVW::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(rows_->rows().size()); }

std::shared_ptr<ui::TableViewCell> PXMQuickDealVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                        const ui::IndexPath& indexPath) {
    // Count and cells come from the same list, so they stay in step when a row is swapped. The
    // kinds this sheet puts in the list are all filled by the rows themselves, so nothing is left
    // to fill here.
    return rows_->cellForRow(tableView, indexPath.row);
}
