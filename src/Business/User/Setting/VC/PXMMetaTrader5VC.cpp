/*
 * Builds a page with a short table, an image above it and a foot pinned to the bottom of the view.
 * Loading sets up the table and header, then fills rows_, then lays out the foot. The row list is
 * the single source for count, cell content and tap handling, and a tap is dispatched on the row's
 * type, not its position, because one row is conditional. Leaving the list aside, the page works
 * with the live account, which is looked up again whenever it is needed. The download row goes
 * through an alert before a request is sent, and the answer comes back through a weak reference.
 */
#include "Business/User/Setting/VC/PXMMetaTrader5VC.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Other/Account/Network/PXMMetaTraderACTNetwork.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Setting/VC/PXMMetaTrader5ReceivepwdVC.h"
#include "Extension/UIButton+Action.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kMT5PasswordChangePath = "/app/mt5/setpwd";
constexpr double kMT5ImageWidth = 141;
constexpr double kMT5ImageHeight = 87;
constexpr double kMT5ImageTop = 47;
constexpr double kMT5FootBottom = 40;
constexpr double kMT5FootInset = 20;
constexpr double kMT5TipHeight = 36;
constexpr double kMT5TipFont = 11;
constexpr double kMT5ButtonGap = 5;
constexpr double kMT5ButtonHeight = 36;
constexpr double kMT5ButtonRadius = 18;
constexpr double kMT5ButtonFont = 16;
constexpr double kMT5TitleFont = 16;
constexpr double kMT5DetailFont = 13;

// Both the test that decides whether the change row is listed and the tap that opens it use this
// one link, so the two can't drift apart.
std::string mt5PasswordChangeLink() {
    return PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kMT5PasswordChangePath);
}

// Spares the caller a null test: without a live account the result is an empty string. The account
// is read at call time, so a change after the page loaded is picked up.
std::string liveAccountIdOrEmpty() {
    const auto live = PXMMetaTraderACTManager::shardManager().liveAccount();
    return live ? live->accountId : std::string();
}

}  // namespace

void PXMMetaTrader5VC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Setting_MT5"));
    const auto& table = tableView();
    table->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table->setScrollEnabled(false);
    table->setTableHeaderView(headView());
    buildRows();
    setupFootView();
}

// Replaces rows_ as a whole, so calling it again can't add duplicates. Without a live account the
// number row stays, with an empty detail.
void PXMMetaTrader5VC::buildRows() {
    const auto live = PXMMetaTraderACTManager::shardManager().liveAccount();
    rows_ = {{kRowAccountNumber, BundleEx::localized("MT5_AccountNumber"), live ? live->mtId : std::string()},
             {kRowGetPassword, BundleEx::localized("MT5_GetPwd"), ""}};
    // The row is left out when the router can't open the link. Positions then shift: the download
    // row sits at index 2 while its type is still 3, so code must compare types and not indexes.
    if (PXMRouter::canOpenURLString(mt5PasswordChangeLink())) {
        rows_.push_back({kRowEditPassword, BundleEx::localized("MT5_EditPwd"), ""});
    }
    rows_.push_back({kRowDownload, BundleEx::localized("Setting_MT5"), ""});
    // The table takes its count and cells from rows_, so it is reloaded only after the list is
    // complete.
    tableView()->reloadData();
}

// The frames are computed once from the view's width at the time of the call. For a width of 390
// the header is 195 high, and the image starts at x = 124.5 and ends at y = 47 + 87 = 134.
std::shared_ptr<ui::View> PXMMetaTrader5VC::headView() {
    const double width = view()->bounds().width();
    auto head = std::make_shared<ui::View>(ui::Rect{0, 0, width, width / 2});
    auto image = std::make_shared<ui::ImageView>(ui::Image::named("icon_mt5"));
    image->setFrame(ui::Rect{(width - kMT5ImageWidth) / 2, kMT5ImageTop, kMT5ImageWidth, kMT5ImageHeight});
    head->addSubview(image);
    return head;
}

// The foot is added to the view rather than to the table, so it lies over the table and stays at
// the bottom.
void PXMMetaTrader5VC::setupFootView() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto foot = std::make_shared<ui::View>();
    view()->addSubview(foot);
    // The foot gets sides and a bottom but no height. Its height follows from the chain inside it:
    // 36 for the tip, 5 for the gap and 36 for the button, 77 in all. Breaking one link of that
    // chain would leave the height undetermined.
    ui::ConstraintMaker::makeConstraints(*foot, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*view());
        make.bottom().equalTo(*view()).offset(-PXMSystemProfile::safeAreaBottomAdapter(kMT5FootBottom));
    });
    auto tip = std::make_shared<ui::Label>();
    tip->setText(BundleEx::localized("MT5_Bottom_Tips"));
    tip->setFont(ui::Font::system(kMT5TipFont));
    tip->setTextColor(theme.subtitleColor);
    tip->setTextAlignment(ui::TextAlignment::center);
    // Zero lifts the line limit, but the fixed height below still bounds how much wrapped text
    // fits.
    tip->setNumberOfLines(0);
    foot->addSubview(tip);
    ui::ConstraintMaker::makeConstraints(*tip, [&foot](ui::ConstraintMaker& make) {
        make.top().equalTo(*foot);
        make.left().equalTo(*foot).offset(kMT5FootInset);
        make.right().equalTo(*foot).offset(-kMT5FootInset);
        make.height().equalTo(kMT5TipHeight);
    });
    nextButton_ = std::make_shared<PXMTransitionButton>();
    nextButton_->setTitle(BundleEx::localized("Btn_Confirm"), ui::ControlState::normal);
    nextButton_->titleLabel()->setFont(ui::Font::system(kMT5ButtonFont, ui::FontWeight::bold));
    nextButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    nextButton_->setBackgroundColor(theme.mainColor);
    // The radius is half the button height of 36, which gives fully round ends. Change both
    // constants together.
    nextButton_->layer()->setCornerRadius(kMT5ButtonRadius);
    nextButton_->setClipsToBounds(true);
    foot->addSubview(nextButton_);
    ui::ConstraintMaker::makeConstraints(*nextButton_, [&foot, &tip](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*tip);
        make.top().equalTo(ui::bottomAnchor(*tip)).offset(kMT5ButtonGap);
        make.height().equalTo(kMT5ButtonHeight);
        make.bottom().equalTo(*foot);
    });
    // The page owns the button and the button owns this callback, so capturing the page strongly
    // would form a cycle that keeps both alive.
    handleButtonSingleTapEvent(*nextButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMetaTrader5VC& self, ui::Button&) {
                                   self.p_onNextAction();
                               }));
}

void PXMMetaTrader5VC::p_onNextAction() {
    // Without a navigation controller the tap does nothing.
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

// Nothing is requested here: only the second action leads on to getMT5DownloadLink. The action
// holds the page weakly, so an alert that outlives the page does nothing when it is tapped.
void PXMMetaTrader5VC::confirmDownload() {
    const auto weak = core::weakSelf(this);
    PXMAlertVW::viewWithTitle(std::nullopt, BundleEx::localized("MT5_Alert_Download_Content"),
                              {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
                               PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Send"), 1, [weak] {
                                   if (const auto self = weak.lock()) self->getMT5DownloadLink();
                               })})
        ->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Success and failure take the same path: the loading sign goes first, then the server's message
// is shown, or an empty text if the answer has none.
void PXMMetaTrader5VC::getMT5DownloadLink() {
    showHUDLoading(*view());
    PXMMetaTraderACTNetwork::sendDownloadLinkToEmailWithAccountID(
        liveAccountIdOrEmpty(), core::weakCallback(this, [](PXMMetaTrader5VC& self, const PXMResponseResult& result) {
            dismissHUDLoading(*self.view());
            showHUDMessage(*self.view(), result.responseMessage().value_or(""));
        }));
}

int PXMMetaTrader5VC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMMetaTrader5VC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? static_cast<int>(rows_.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMMetaTrader5VC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                           const ui::IndexPath& indexPath) {
    const auto at = static_cast<std::size_t>(indexPath.row);
    // A negative row turns into a huge number in the cast above. The sign is still tested on the
    // original value, and an invalid path gets a blank cell instead of an access past the end.
    if (indexPath.row < 0 || at >= rows_.size()) return std::make_shared<ui::TableViewCell>();
    const auto& row = rows_[at];
    // The type is part of the identifier, so a reused cell was last used for the same kind of row,
    // as with "identifer--3" for the download row.
    const std::string identifier = "identifer--" + std::to_string(row.type);
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) cell = PXMBaseTVCL::create<PXMBaseTVCL>(ui::TableViewCellStyle::value1, identifier);
    const auto& theme = PXMThemeManager::sharedManager();
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    // Texts and accessory are set on each pass, since a dequeued cell still carries its former
    // content.
    cell->textLabel()->setText(row.title);
    cell->textLabel()->setFont(ui::Font::system(kMT5TitleFont));
    cell->textLabel()->setTextColor(theme.titleColor);
    cell->detailTextLabel()->setText(row.detail);
    cell->detailTextLabel()->setFont(ui::Font::system(kMT5DetailFont));
    cell->setAccessoryType(row.type == kRowAccountNumber ? ui::TableViewCellAccessoryType::none
                                                         : ui::TableViewCellAccessoryType::disclosureIndicator);
    return cell;
}

// Taps on the account number end in the default case and do nothing, which matches that row having
// no disclosure arrow.
void PXMMetaTrader5VC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (indexPath.row < 0 || at >= rows_.size()) return;
    switch (rows_[at].type) {
        case kRowGetPassword:
            if (const auto navigation = navigationController()) {
                navigation->pushViewController(std::make_shared<PXMMetaTrader5ReceivepwdVC>(), true);
            }
            return;
        case kRowEditPassword:
            PXMRouter::openURLString(mt5PasswordChangeLink(),
                                     std::static_pointer_cast<ui::ViewController>(shared_from_this()));
            return;
        case kRowDownload: confirmDownload(); return;
        default: return;
    }
}
