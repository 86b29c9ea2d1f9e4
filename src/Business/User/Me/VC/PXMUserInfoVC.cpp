/*
 * Shows the account as a list of typed rows whose titles are stored when the list is built and
 * whose values are looked up each time a cell is filled. A reload is therefore enough after the
 * user changes, while a change in the titles or in the set of rows needs the list rebuilt. Taps
 * are routed by row type, either to a newly created editor or to the picture upload. An uploaded
 * picture's address goes to the server first and into the session's user only on success.
 */
#include "Business/User/Me/VC/PXMUserInfoVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Me/VC/PXMEditUserNameVC.h"
#include "Business/User/Me/VC/PXMEmailEditVC.h"
#include "Business/User/Me/VC/PXMPhoneEditViewController.h"
#include "Business/User/Me/VC/PXMVerifyOriginEmailVC.h"
#include "Business/User/Setting/VC/PXMRegionUpdateVC.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+TextSize.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Util/Upload/PXMImageUploadHelper.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/DotBadge.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kProfileAvatarSize = 50;
constexpr double kProfileAvatarRight = 15;
constexpr double kProfileAvatarRowHeight = 60;
constexpr double kProfileRowHeight = 44;
constexpr double kProfileTitleFontSize = 16;
constexpr double kProfileValueFontSize = 13;
constexpr double kProfileDotSize = 8;
constexpr double kProfileDotShift = 10;
// Finds the dot inside a cell's title label; its presence also tells cellForRowAtIndexPath that
// the cell has been styled already.
constexpr int kProfileDotTag = 1001;

// Treats an absent value and an empty string alike, so either one counts as not set.
bool isMissing(const std::optional<std::string>& value) { return !value || value->empty(); }

}  // namespace

PXMUserInfoVC::PXMUserInfoVC() { setTitle(BundleEx::localized("Me_Edit_Title")); }

void PXMUserInfoVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::singleLine);
    onInitDataSource();
    // The reload reads the values again but leaves rows_ as it was built, so this path neither
    // adds nor removes a row. The weak callback keeps the observer from holding the page alive.
    userInfoObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserInfoChangeNotification, nullptr,
        core::weakCallback(this, [](PXMUserInfoVC& self, const core::Notification&) { self.tableView()->reloadData(); }));
}

void PXMUserInfoVC::viewWillAppear(bool animated) {
    PXMBaseTBVC::viewWillAppear(animated);
    // Runs on each appearance, so also on the way back from an editor.
    PXMUserManager::updateUserInfoOnCompletionBlock(nullptr);
}

void PXMUserInfoVC::viewWillDisappear(bool animated) {
    PXMBaseTBVC::viewWillDisappear(animated);
    // Leaving backwards (not under a pushed editor) ends the invitation dots.
    const auto navigation = navigationController();
    const auto self = shared_from_this();
    // With a pushed editor on top the page is still in the stack and the flag stays untouched;
    // once popped it is no longer found. Having no navigation controller counts as having left.
    const bool onStack = navigation && std::any_of(navigation->viewControllers().begin(), navigation->viewControllers().end(),
                                                   [&self](const auto& screen) { return screen == self; });
    // The phone and e-mail dots share this one key, so they end together.
    if (!onStack) core::UserDefaults::standard().setBool(true, PXMUserManager::kSetEmailOrMobileBadgeKey);
}

// Can run again on a live page, as it does after a region change, so it starts from an empty list
// and ends with a reload that keeps the table in step with rows_.
void PXMUserInfoVC::onInitDataSource() {
    rows_.clear();
    const auto make = [this](long type, const std::string& title) {
        auto row = PXMTitleValueRowItem::rowWithCell<ui::TableViewCell>(type, title, std::string());
        // The row's own value is left empty because the cell takes it from valueOfRow.
        row->setCellStyle(ui::TableViewCellStyle::value1);
        // A separate identifier keeps avatar cells out of the pool for text rows; otherwise a
        // recycled cell could carry the picture into another row.
        if (type == kRowAvatar) row->setReuseIdentifer(kAvatarReuseIdentifier);
        rows_.push_back(std::move(row));
    };
    make(kRowAvatar, BundleEx::localized("Me_Edit_Avatar"));
    make(kRowNickname, BundleEx::localized("Me_Edit_UserName"));
    const auto& openInfo = PXMMetaTraderACTManager::shardManager().openInfo();
    // This row is optional, so positions after it shift: phone is at index 3 with it and at index
    // 2 without. Code that needs to know a row has to use its type, not its index.
    if (openInfo && !isMissing(openInfo->name)) make(kRowRealName, BundleEx::localized("Open_Data_RealName"));
    make(kRowPhone, BundleEx::localized("Me_Edit_ChangePhone"));
    make(kRowEmail, BundleEx::localized("Me_Edit_ChangeEmail"));
    make(kRowRegion, BundleEx::localized("Setting_Region"));
    // Shown as it is in every language.
    make(kRowUserId, "User ID");
    tableView()->reloadData();
}

// The dot needs both conditions: no number on the user, or no user at all, and the shared flag not
// yet set. Adding a number therefore removes the dot even while the flag is still false.
bool PXMUserInfoVC::showMobileBadge() const {
    const auto& user = PXMUserManager::sharedManager().user();
    return isMissing(user ? user->mobile : std::nullopt) &&
           !core::UserDefaults::standard().boolForKey(PXMUserManager::kSetEmailOrMobileBadgeKey);
}

bool PXMUserInfoVC::showEmailBadge() const {
    const auto& user = PXMUserManager::sharedManager().user();
    return isMissing(user ? user->email : std::nullopt) &&
           !core::UserDefaults::standard().boolForKey(PXMUserManager::kSetEmailOrMobileBadgeKey);
}

// Missing data at any level becomes an empty string, so the caller can set the text without
// checks. The avatar row falls to the default case, as it shows a picture and no text.
std::string PXMUserInfoVC::valueOfRow(long type) const {
    const auto& user = PXMUserManager::sharedManager().user();
    switch (type) {
        case kRowNickname: return user ? user->nickname.value_or("") : std::string();
        case kRowPhone: return user ? user->mobile.value_or("") : std::string();
        case kRowEmail: return user ? user->email.value_or("") : std::string();
        case kRowRegion: return PXMRunInfo::sharedManager().regionModel().desc.value_or("");
        case kRowUserId: return user ? user->userId.value_or("") : std::string();
        case kRowRealName: {
            const auto& openInfo = PXMMetaTraderACTManager::shardManager().openInfo();
            return openInfo ? openInfo->name.value_or("") : std::string();
        }
        default: return std::string();
    }
}

int PXMUserInfoVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMUserInfoVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? static_cast<int>(rows_.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMUserInfoVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                        const ui::IndexPath& indexPath) {
    // A negative row turns into a very large unsigned number, so the single comparison below
    // covers both ends of the range.
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (at >= rows_.size()) return std::make_shared<ui::TableViewCell>();
    const auto& row = rows_[at];
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = row->reuseCellInTableView(tableView);
    auto dot = std::dynamic_pointer_cast<ui::DotBadge>(cell->textLabel()->viewWithTag(kProfileDotTag));
    // No dot means a cell that has not been through here before. Fonts, colours and the dot are
    // set once per cell, while everything after this block runs on each use, because a recycled
    // cell still carries the state of its former row.
    if (!dot) {
        cell->setBackgroundColor(theme.backgroundColor);
        cell->contentView()->setBackgroundColor(theme.backgroundColor);
        cell->textLabel()->setFont(ui::Font::system(kProfileTitleFontSize));
        cell->textLabel()->setTextColor(theme.titleColor);
        cell->detailTextLabel()->setFont(ui::Font::system(kProfileValueFontSize));
        cell->detailTextLabel()->setTextColor(theme.subtitleColor);
        const double halfLine = zt_heightWithFont(ui::Font::system(kProfileTitleFontSize), 1) / 2;
        dot = ui::DotBadge::attachAfterText(*cell->textLabel(), kProfileDotSize, theme.redColor,
                                   ui::Point{kProfileDotShift, halfLine});
        dot->setTag(kProfileDotTag);
    }
    cell->textLabel()->setText(row->title());
    // The dot sits after the end of the title, so it has to be moved once the new text is set.
    dot->followText();
    cell->detailTextLabel()->setText(valueOfRow(row->type()));
    // Hidden first, since a recycled cell may have shown it for another row; only the phone and
    // e-mail branch below brings it back.
    dot->hide();
    if (row->type() == kRowAvatar) {
        auto avatar = std::dynamic_pointer_cast<ui::ImageView>(cell->contentView()->viewWithTag(kAvatarTag));
        if (!avatar) {
            avatar = std::make_shared<ui::ImageView>();
            avatar->setTag(kAvatarTag);
            avatar->setIdentifier("avatar");
            avatar->setBackgroundColor(theme.darkBackgroundColor);
            avatar->setContentMode(ui::ContentMode::scaleAspectFill);
            // Half the side, 25 of 50, makes the picture a circle; clipping to bounds is needed
            // for the image to follow it.
            avatar->layer()->setCornerRadius(kProfileAvatarSize / 2);
            avatar->setClipsToBounds(true);
            cell->contentView()->addSubview(avatar);
        }
        // Worked out on each use from the table's current width. At a width of 375, x is 375 - 15
        // - 50 = 310 and y is (60 - 50) / 2 = 5.
        avatar->setFrame(ui::Rect{tableView.bounds().width() - kProfileAvatarRight - kProfileAvatarSize,
                                  (kProfileAvatarRowHeight - kProfileAvatarSize) / 2, kProfileAvatarSize,
                                  kProfileAvatarSize});
        const auto& user = PXMUserManager::sharedManager().user();
        ui::setRemoteImage(avatar, user ? user->profilePhoto : std::nullopt,
                           ui::Image::named("icon_default_profile_photo"));
    } else if ((row->type() == kRowPhone && showMobileBadge()) || (row->type() == kRowEmail && showEmailBadge())) {
        dot->show();
    }
    // The avatar row shows the picture at its right instead.
    const bool opens = row->type() == kRowNickname || row->type() == kRowPhone || row->type() == kRowEmail ||
                       row->type() == kRowRegion;
    cell->setAccessoryType(opens ? ui::TableViewCellAccessoryType::disclosureIndicator
                                 : ui::TableViewCellAccessoryType::none);
    return cell;
}

std::optional<double> PXMUserInfoVC::heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    const auto at = static_cast<std::size_t>(indexPath.row);
    // An index outside the list gets the ordinary height of 44; only the avatar row gets 60.
    return at < rows_.size() && rows_[at]->type() == kRowAvatar ? kProfileAvatarRowHeight : kProfileRowHeight;
}

void PXMUserInfoVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (at >= rows_.size()) return;
    const long type = rows_[at]->type();
    if (type == kRowAvatar) {
        onAvatarAction();
    } else if (const auto editor = editorOfRow(type)) {
        // Has to be set before the push, which is when the bottom bar's visibility is decided.
        editor->setHidesBottomBarWhenPushed(true);
        if (const auto navigation = navigationController()) navigation->pushViewController(editor, true);
    }
}

// Creates a new screen on each call and returns null for rows without an editor, which
// didSelectRowAtIndexPath takes as nothing to open.
std::shared_ptr<ui::ViewController> PXMUserInfoVC::editorOfRow(long type) {
    const auto& user = PXMUserManager::sharedManager().user();
    switch (type) {
        case kRowNickname: return PXMEditUserNameVC::initWithUserName(user ? user->nickname.value_or("") : std::string());
        // No mode is passed, because that screen works out for itself on loading whether it binds
        // or changes a number.
        case kRowPhone: return std::make_shared<PXMPhoneEditViewController>();
        case kRowEmail:
            // A present address is proved before it is replaced.
            if (!isMissing(user ? user->email : std::nullopt)) return std::make_shared<PXMVerifyOriginEmailVC>();
            return std::make_shared<PXMEmailEditVC>();
        case kRowRegion: {
            auto region = std::make_shared<PXMRegionUpdateVC>();
            // The row titles and the page title are kept as already localized strings, so a reload
            // alone would leave them as they were; both are fetched again here.
            region->onUpdateSuccessBlock = core::weakCallback(this, [](PXMUserInfoVC& self) {
                self.onInitDataSource();
                self.setTitle(BundleEx::localized("Me_Edit_Title"));
            });
            return region;
        }
        default: return nullptr;
    }
}

void PXMUserInfoVC::onAvatarAction() {
    const auto weak = core::weakSelf(this);
    PXMImageUploadHelper::selectAndUploadImageWithType(
        kProfilePhotoUploadType, std::static_pointer_cast<ui::ViewController>(shared_from_this()),
        [](const ui::ImagePtr&) {},
        [weak](const ui::ImagePtr&, const std::optional<std::string>& address, const std::optional<std::string>& message) {
            const auto self = weak.lock();
            if (!self) return;
            // An address takes precedence over a message, and when neither arrives the page stays
            // as it is without a word.
            if (address) {
                self->updateUserInfoWithProfilePhoto(*address);
            } else if (message) {
                showHUDMessage(*self->view(), *message);
            }
        });
}

// Sends the address of a picture that is already uploaded; the session's user takes it over only
// after the server accepts it.
void PXMUserInfoVC::updateUserInfoWithProfilePhoto(const std::string& address) {
    showHUDLoading(*view());
    const auto weak = core::weakSelf(this);
    PXMUserNetwork::updateUserInfoWithLocal(
        std::nullopt, std::nullopt, address, PXMResponseResult::ModelClass(),
        [weak, address](const PXMResponseResult& result) {
            // May be null if the page has closed meanwhile. The session and the event log are
            // still updated in that case, so only the steps that touch the view check it.
            const auto self = weak.lock();
            if (!result.isSuccess()) {
                if (self) showHUDMessage(*self->view(), result.responseMessage().value_or(""));
                return;
            }
            auto& session = PXMUserManager::sharedManager();
            if (const auto& user = session.user()) {
                // Changes a copy and hands it to the session, so code still holding the earlier
                // user object does not see it change underneath.
                auto changed = std::make_shared<PXMUserDTO>(*user);
                changed->profilePhoto = address;
                session.updateUserInfo(std::move(changed));
            }
            PXMAnalytics::logEvent("editsUserPhoto");
            if (!self) return;
            dismissHUDLoading(*self->view());
            self->tableView()->reloadData();
        });
}
