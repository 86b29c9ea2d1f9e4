/*
 * Lays out the gift grid above a bar with balance and deposit button, and routes gift taps. A tap
 * in a cell reaches sendButtonClicked(), which either hands the gift id to the batch or opens the
 * rules alert, whose continue block sends the same gift through again. The balance text is read
 * from the account manager at setup and after each capital notice. Delegate registration and the
 * collection's data source both need the sheet to be owned by a shared pointer, so it is made
 * through sheet().
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftSheet.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftCell.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftRulesAlert.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kGiftSheetRgb = "211E1E";
constexpr const char* kGiftDepositPath = "/account/recharge";
constexpr double kGiftGridTop = 24;
constexpr double kGiftGridLineSpacing = 12;
constexpr double kGiftGridSide = 10;
// Two and a half rows show, so the half row tells that the grid scrolls.
constexpr double kGiftGridRows = 2.5;
constexpr double kGiftSeparatorTop = 8;
constexpr double kGiftBarTop = 15;
constexpr double kGiftBarHeight = 28;
constexpr double kGiftBarBottom = 35;
constexpr double kGiftBarSide = 15;
constexpr double kGiftDepositExtraWidth = 32;
constexpr double kGiftDepositGap = 12;

// Two full rows and a half row have two gaps between them, hence 2 * 12 added to 2.5 cell heights.
double giftGridHeight() {
    return kGiftGridRows * ORVELZegoLiveGiftCell::kHeight + 2 * kGiftGridLineSpacing;
}

}  // namespace

std::shared_ptr<ORVELZegoLiveGiftSheet> ORVELZegoLiveGiftSheet::sheet() {
    auto sheet = create<ORVELZegoLiveGiftSheet>();
    // Registration passes a shared pointer, which does not exist yet inside the constructor.
    PXMMetaTraderACTManager::shardManager().addDelegate(sheet);
    return sheet;
}

// Unregisters by raw pointer, since shared_from_this() no longer works during destruction.
ORVELZegoLiveGiftSheet::~ORVELZegoLiveGiftSheet() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

void ORVELZegoLiveGiftSheet::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    setBackgroundColor(*ui::Color::fromHex(kGiftSheetRgb));
    setupCollection();
    seperator_ = std::make_shared<ui::View>();
    seperator_->setBackgroundColor(ui::Color::white(0.16));
    pxm_addChildView(*this, seperator_);
    pxm_createMasonries(*seperator_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*collection_)).offset(kGiftSeparatorTop);
        make.height().equalTo(1);
    });
    setupBottomBar();
    // Must mirror the vertical constraints of the grid, separator and bar: apart from the grid
    // height the parts add up to 24 + 8 + 1 + 15 + 28 + 35 = 111. Change an offset there and this
    // sum has to follow.
    const double height = kGiftGridTop + giftGridHeight() + kGiftSeparatorTop + 1 + kGiftBarTop + kGiftBarHeight + kGiftBarBottom;
    setFrame(ui::Rect{frame().x(), frame().y(), frame().width(), height});
    // Fills the label once now, as the delegate call only comes with a later change. balanceLabel_
    // must exist by then, so this stays after setupBottomBar().
    balance();
}

void ORVELZegoLiveGiftSheet::setupCollection() {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::vertical);
    layout->setItemSize(ORVELZegoLiveGiftCell::collectionViewCellItemSize());
    layout->setMinimumLineSpacing(kGiftGridLineSpacing);
    layout->setMinimumInteritemSpacing(0);
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, zt_shorterSide(), giftGridHeight()}, layout);
    collection_->setContentInset({0, kGiftGridSide, 0, kGiftGridSide});
    collection_->setBackgroundColor(ui::Color::clear());
    collection_->setShowsVerticalScrollIndicator(false);
    PXMBaseCVCL::registerCellClass<ORVELZegoLiveGiftCell>(*collection_);
    // shared_from_this() throws unless a shared pointer already owns the sheet, so this setup
    // cannot be moved into the constructor.
    const auto self = std::static_pointer_cast<ORVELZegoLiveGiftSheet>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    pxm_addChildView(*this, collection_);
    pxm_createMasonries(*collection_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.top().equalTo(*this).offset(kGiftGridTop);
        make.height().equalTo(giftGridHeight());
    });
}

void ORVELZegoLiveGiftSheet::setupBottomBar() {
    bottomContainer_ = std::make_shared<ui::View>();
    pxm_addChildView(*this, bottomContainer_);
    pxm_createMasonries(*bottomContainer_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this).inset(kGiftBarSide);
        make.top().equalTo(ui::bottomAnchor(*seperator_)).offset(kGiftBarTop);
        make.height().equalTo(kGiftBarHeight);
    });
    balanceLabel_ = std::make_shared<ui::Label>();
    balanceLabel_->setFont(ui::Font::system(16));
    balanceLabel_->setTextColor(ui::Color::white());
    pxm_addChildView(*bottomContainer_, balanceLabel_);
    depositButton_ = std::make_shared<ui::Button>();
    depositButton_->setTitle(BundleEx::localized("Capital_Deposit"), ui::ControlState::normal);
    depositButton_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    depositButton_->titleLabel()->setFont(ui::Font::system(12));
    depositButton_->setBackgroundImage(zt_imageWithPureColor(*ui::Color::fromHex("005BFF")), ui::ControlState::normal);
    depositButton_->layer()->setCornerRadius(4);
    // Clips the background image to the rounded corners.
    depositButton_->setClipsToBounds(true);
    depositButton_->addTarget(
        core::weakCallback(this, [](ORVELZegoLiveGiftSheet& sheet, ui::Control&) { sheet.deposit(); }),
        ui::ControlEvents::touchUpInside);
    pxm_addChildView(*bottomContainer_, depositButton_);
    // Measures the button with a loose width of 1000, so the localized title decides: a measured
    // width of 48 gives a button of 80. Title and font must be set before this line.
    const double depositWidth = depositButton_->sizeThatFits({1000, kGiftBarHeight}).width + kGiftDepositExtraWidth;
    pxm_createMasonries(*depositButton_, [this, depositWidth](ui::ConstraintMaker& make) {
        make.right().centerY().equalTo(*bottomContainer_);
        make.width().equalTo(depositWidth);
        make.height().equalTo(kGiftBarHeight);
    });
    pxm_createMasonries(*balanceLabel_, [this](ui::ConstraintMaker& make) {
        make.left().centerY().equalTo(*bottomContainer_);
        // The button keeps its width and the label gives way, so a long balance cannot run under
        // it.
        make.right().lessThanOrEqualTo(ui::leftAnchor(*depositButton_)).offset(-kGiftDepositGap);
    });
}

void ORVELZegoLiveGiftSheet::show() {
    PXMBaseAlertSTVW::show();
    // If the base class did not present the sheet, no corner change is scheduled.
    if (!isPresented()) return;
    // The corners are applied 250 ms after the base show() returns, so they replace whatever it
    // set on the layer up to then. Only the two top corners are rounded.
    core::dispatchAfter(kCornerDelayMs, core::weakCallback(this, [](ORVELZegoLiveGiftSheet& sheet) {
                            sheet.layer()->setCornerRadius(kTopCornerRadius);
                            sheet.layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner);
                            sheet.setClipsToBounds(true);
                        }));
}

// gifts_ is replaced before the reload because the data source reads it, and the selection follows
// the reload because item 0 must exist in the new data. An empty list selects nothing. The
// collection must have been built before this is called.
void ORVELZegoLiveGiftSheet::setGifts(const std::vector<ORVELZegoLiveGiftModel>& gifts) {
    gifts_ = gifts;
    collection_->reloadData();
    if (!gifts_.empty()) {
        collection_->selectItemAtIndexPath(ui::IndexPath::forItem(0, 0), false, ui::CollectionView::ScrollPosition::none);
    }
}

void ORVELZegoLiveGiftSheet::setSendMessageBlock(ORVELZegoLiveGiftBatch::SendBlock block) {
    batch_.setSendBlock(std::move(block));
}

// The consent is looked up on each tap, so a change of signed-in user takes effect with the next
// one. A tap that opens the rules does not reach the batch.
void ORVELZegoLiveGiftSheet::sendButtonClicked(const ORVELZegoLiveGiftModel& gift) {
    if (!ORVELZegoLiveGiftRulesAlert::haveAgreedSendGiftRule()) {
        showRulesAlert(gift);
        return;
    }
    batch_.tap(gift.id);
}

// The tap that opened the rules is the first of a batch once the user
// agrees: the gift it named is kept here, not read again from a cell.
void ORVELZegoLiveGiftSheet::showRulesAlert(const ORVELZegoLiveGiftModel& gift) {
    const auto alert = ORVELZegoLiveGiftRulesAlert::alert();
    alert->continueBlock = core::weakCallback(this, [gift](ORVELZegoLiveGiftSheet& sheet) {
        // Must be stored before the gift is sent through again; otherwise sendButtonClicked()
        // would find no consent and open the rules a second time.
        ORVELZegoLiveGiftRulesAlert::setAgreedSendGiftRule();
        sheet.sendButtonClicked(gift);
    });
    alert->showAlertViewStyleOnParentController(nullptr);
    // Starts the wait that finally enables Continue; without this call the alert could only be
    // cancelled.
    alert->countdown();
    // Kept as a weak reference, so the sheet does not prolong the alert's life and rulesAlert()
    // returns null once it is gone.
    rulesAlert_ = alert;
}

// Reads the manager's current capital on each call. With no capital model the formatter receives
// nullopt, not zero, so an unknown balance is kept apart from an empty one.
void ORVELZegoLiveGiftSheet::balance() {
    const auto capital = PXMMetaTraderACTManager::shardManager().capitalModel();
    balanceLabel_->setText(BundleEx::localized("USDT_Avaiable") + ": " +
                           PXMMarketUtil::currencyString(capital ? capital->freeMargin : std::nullopt));
}

// The page opens once the sheet has gone, and only for this tap: the sheet
// is kept and shown again, and a later close must not open it again.
void ORVELZegoLiveGiftSheet::deposit() {
    doDismissAlertAndSheetView(core::weakCallback(this, [](ORVELZegoLiveGiftSheet& sheet) {
        // Cleared before the page opens, so that a close caused by the navigation finds no deposit
        // callback left to run.
        sheet.setOnDismissBlock({});
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kGiftDepositPath));
    }));
}

// The section is ignored: the grid is treated as a single section holding the whole list.
int ORVELZegoLiveGiftSheet::numberOfItemsInSection(ui::CollectionView&, int) { return static_cast<int>(gifts_.size()); }

std::shared_ptr<ui::CollectionViewCell> ORVELZegoLiveGiftSheet::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                                      const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<ORVELZegoLiveGiftCell>(
        collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<ORVELZegoLiveGiftCell>(), indexPath));
    // An index path beyond the current list leaves the cell's model untouched instead of reading
    // past the end of gifts_.
    if (indexPath.item() < static_cast<int>(gifts_.size())) cell->setModel(gifts_[static_cast<size_t>(indexPath.item())]);
    // Set on each dequeue, as cells are reused. The cell hands over the gift itself, so the
    // callback captures no index that could go stale after a reload.
    cell->sendBlock = core::weakCallback(this, [](ORVELZegoLiveGiftSheet& sheet, const ORVELZegoLiveGiftModel& gift) {
        sheet.sendButtonClicked(gift);
    });
    return cell;
}

// The capital passed in is not used; balance() asks the manager, so setup and updates share one
// path.
void ORVELZegoLiveGiftSheet::onMTAccountManagerCapitalChanged(const std::shared_ptr<const PXMMetaTraderCapitalDTO>&) {
    balance();
}
