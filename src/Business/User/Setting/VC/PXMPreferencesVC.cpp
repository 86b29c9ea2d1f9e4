/*
 * Builds the settings list and carries out what each row does. At load, onInitDataSource turns the
 * sign-in state and the live account into row types, drops those that lead nowhere and stores the
 * rest as row items in rows_. The table callbacks then read that vector by index, so drawing and
 * tapping agree on what stands where. Whatever may change while the screen exists, such as the
 * profile dot and the switch state, is read during drawing instead of being stored, and a reload
 * is enough to refresh it. Routes from routeOfRow serve both the filter and the tap.
 */
#include "Business/User/Setting/VC/PXMPreferencesVC.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Base/PXMItemSwitchTVCL.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/VC/other/PXMMarketPreferencesVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Setting/VC/PXMNotifyPreferencesVC.h"
#include "Business/User/Setting/VC/PXMTradePreferencesVC.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Version/PXMVersionUpdateManager.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/kit/DotBadge.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr const char* kSettingProfilePath = "/userinfo/home";
constexpr const char* kSettingPasswordPath = "/app/setpwd";
constexpr const char* kSettingLanguagePath = "/app/language";
constexpr const char* kSettingMT5Path = "/app/mt5";
constexpr const char* kSettingAboutPath = "/app/aboutus";
constexpr double kSettingTitleFontSize = 15;
constexpr double kSettingValueFontSize = 12;
constexpr double kSettingDotSize = 8;
constexpr double kSettingDotShift = 10;
constexpr double kHeadInset = 20;
constexpr double kHeadTitleFontSize = 24;
constexpr double kHeadSubtitleFontSize = 12;
constexpr double kHeadSubtitleGap = 5;
constexpr double kLogoutInset = 20;
constexpr double kLogoutHeight = 44;
constexpr double kLogoutRadius = 4;
constexpr double kLogoutFontSize = 16;
constexpr double kLogoutBottom = 20;
// Room for the sign-out button: it takes 20 + 44 = 64 at the bottom, so with 71 the last row can
// scroll clear of it with 7 to spare, before the safe area is taken into account.
constexpr double kListBottomInset = 71;
// Marks the dot inside a reused cell's title label. It has to differ from 0, the tag views have by
// default, or the lookup would find the label itself instead of the dot.
constexpr int kSettingDotTag = 2000;
const ui::Color kLogoutRed = ui::Color::rgb255(237, 57, 62);

std::string settingRoute(const char* path) {
    return PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, path);
}

// The route a row opens, or nothing for rows that act otherwise.
const char* routeOfRow(long type) {
    // A type listed here is handled completely: rowLeadsSomewhere checks its route and
    // didSelectRowAtIndexPath opens it. A type left to the default needs its own branch in
    // didSelectRowAtIndexPath, or a tap on it does nothing.
    switch (type) {
        case PXMPreferencesVC::kRowUser: return kSettingProfilePath;
        case PXMPreferencesVC::kRowPassword: return kSettingPasswordPath;
        case PXMPreferencesVC::kRowLanguage: return kSettingLanguagePath;
        case PXMPreferencesVC::kRowMT5: return kSettingMT5Path;
        case PXMPreferencesVC::kRowAbout: return kSettingAboutPath;
        default: return nullptr;
    }
}

// Whether the row's target is part of the app: its route has a screen, the
// customer service can be reached.
bool rowLeadsSomewhere(long type) {
    // Asking the router about the same URL that a tap would open keeps the filter and the tap in
    // step.
    if (const char* path = routeOfRow(type)) return PXMRouter::canOpenURLString(settingRoute(path));
    if (type == PXMPreferencesVC::kRowService) return canOpenCustomService();
    return true;
}

}  // namespace

// The order of the vector is the order on screen. Signed out gives 6 rows; signed in gives 9, or
// 10 with a usable live account, whose row then sits between notifications and version. Customer
// service is listed only for signed-out users.
std::vector<long> PXMPreferencesVC::rowTypes(bool signedIn, bool liveAccountUsable) {
    if (!signedIn) return {kRowLanguage, kRowScreenBright, kRowQuotation, kRowService, kRowVersion, kRowAbout};
    std::vector<long> rows{kRowUser, kRowPassword, kRowLanguage, kRowScreenBright, kRowQuotation, kRowTrade, kRowNotify};
    if (liveAccountUsable) rows.push_back(kRowMT5);
    rows.push_back(kRowVersion);
    rows.push_back(kRowAbout);
    return rows;
}

void PXMPreferencesVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& table = tableView();
    table->setSeparatorStyle(ui::TableViewSeparatorStyle::singleLine);
    table->setSeparatorColor(theme.separatorColor);
    table->setTableHeaderView(headView());
    // Set whether or not the sign-out button exists, so a signed-out user has the same free space
    // under the last row.
    table->setContentInset(ui::EdgeInsets{0, 0, PXMSystemProfile::safeAreaBottomAdapter(kListBottomInset), 0});
    onInitDataSource();
    // Decided once, at load. For a signed-out user logoutButton_ stays null, so callers of
    // logoutButton() must expect that.
    if (PXMUserManager::sharedManager().isLogin()) setupLogoutButton();
}

// Runs on each appearance, also on the way back from a pushed screen. It does not rebuild rows_;
// the reload in the reply only draws the existing rows again.
void PXMPreferencesVC::viewWillAppear(bool animated) {
    PXMBaseTBVC::viewWillAppear(animated);
    showHUDLoading(*view());
    // The reply may come after the screen is gone, and the weak callback then does nothing.
    // Otherwise it removes the loading sign first shown above, keeps the answer for autoFollow()
    // and reloads, which makes cellForRowAtIndexPath read the badge and switch states anew.
    PXMGeneralConfigPreferences::enableQuickFollow(core::weakCallback(this, [](PXMPreferencesVC& self, bool on) {
        dismissHUDLoading(*self.view());
        self.autoFollow_ = on;
        self.tableView()->reloadData();
    }));
}

// The header is built with constraints but handed to the table with a fixed frame, so its height
// is worked out here, from the width the view has at load.
std::shared_ptr<ui::View> PXMPreferencesVC::headView() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto head = std::make_shared<ui::View>();
    head->setBackgroundColor(theme.backgroundColor);
    auto title = std::make_shared<ui::Label>();
    title->setText(BundleEx::localized("Setting_Title"));
    title->setFont(ui::Font::system(kHeadTitleFontSize, ui::FontWeight::medium));
    title->setTextColor(theme.titleColor);
    pxm_addChildView(*head, title);
    pxm_createMasonries(*title, [&head](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*head).offset(kHeadInset);
    });
    auto subtitle = std::make_shared<ui::Label>();
    subtitle->setText(BundleEx::localized("Setting_Subtitle"));
    subtitle->setFont(ui::Font::system(kHeadSubtitleFontSize));
    subtitle->setTextColor(theme.subtitleColor);
    // Zero means no limit on lines, so a long translation wraps and makes the header taller
    // instead of being cut off.
    subtitle->setNumberOfLines(0);
    pxm_addChildView(*head, subtitle);
    pxm_createMasonries(*subtitle, [&head, &title](ui::ConstraintMaker& make) {
        make.left().equalTo(*title);
        make.right().lessThanOrEqualTo(*head).offset(-kHeadInset);
        make.top().equalTo(ui::bottomAnchor(*title)).offset(kHeadSubtitleGap);
        // This constraint ties the header's height to its content. Being below required priority,
        // it can give way while the header still has another height, such as zero before the frame
        // is set, without conflicting with the required ones.
        make.bottom().equalTo(*head).offset(-kHeadInset).priority(900);
    });
    const double width = view()->bounds().width();
    // The width is held as required and the height is left almost free, so the result is the
    // smallest height that fits the wrapped text at this width.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*head, ui::Size{width, 0}, ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    head->setFrame(ui::Rect{0, 0, width, size.height});
    return head;
}

void PXMPreferencesVC::onInitDataSource() {
    // Starting from an empty vector means a second call replaces the rows instead of doubling
    // them.
    rows_.clear();
    const bool signedIn = PXMUserManager::sharedManager().isLogin();
    const auto live = PXMMetaTraderACTManager::shardManager().liveAccount();
    // All three must hold: an account exists, its id is not empty and it is not under review. An
    // account with an id that is still under review gets no row.
    const bool liveUsable = live && !live->accountId.empty() && !live->underReview;
    for (const long type : rowTypes(signedIn, liveUsable)) {
        // Filtering before the item is built keeps rows_ free of gaps, so a table index can be
        // used on it directly.
        if (!rowLeadsSomewhere(type)) continue;
        std::string title;
        std::string value;
        switch (type) {
            case kRowUser: title = "Setting_User", value = BundleEx::localized("Setting_User_Tips"); break;
            case kRowPassword: title = "Setting_Pwd", value = BundleEx::localized("Setting_Pwd_Tips"); break;
            case kRowLanguage: title = "Setting_Language", value = PXMLocalized::sharedInstance().currentLanguageName(); break;
            case kRowScreenBright: title = "Setting_Screen_Bright"; break;
            case kRowQuotation: title = "Setting_Quotation"; break;
            case kRowTrade: title = "Setting_Trade"; break;
            case kRowNotify: title = "Setting_Notify"; break;
            case kRowMT5: title = "Setting_MT5", value = BundleEx::localized("Setting_MT5_Tips"); break;
            case kRowVersion: title = "Setting_Version", value = PXMSystemProfile::appVersion(); break;
            // The same text plays two parts. Signed out it is the title and there is no value;
            // signed in it becomes the value, and the title is replaced below by one that contains
            // the app's name.
            case kRowAbout:
                title = "Setting_About_Tips";
                if (signedIn) value = BundleEx::localized("Setting_About_Tips");
                break;
            // Only the customer service row gets here, as the other types from rowTypes have a
            // case. A new type without a case would silently take this title.
            default: title = "Setting_Service_Title"; break;
        }
        // Up to here title holds a key, while value is already display text. The signed-in about
        // title must be set after this line, or it would be looked up as a key.
        title = BundleEx::localized(title);
        if (type == kRowAbout && signedIn) {
            title = stringWithFormat(BundleEx::localized("Setting_About_General"), {CommonKit::appName()});
        }
        // The cell class chosen here is what cellForRowAtIndexPath later tests for, so the
        // keep-screen-on row is the one that gets a switch.
        auto row = type == kRowScreenBright
                       ? PXMTitleValueRowItem::rowWithCell<PXMItemSwitchTVCL>(type, title, value)
                       : PXMTitleValueRowItem::rowWithCell<PXMBaseTVCL>(type, title, value);
        // This style gives the cell a detail label beside the title, which the drawing code fills
        // for each row, even with an empty value.
        row->setCellStyle(ui::TableViewCellStyle::value1);
        rows_.push_back(std::move(row));
    }
    tableView()->reloadData();
}

bool PXMPreferencesVC::showProfileBadge() const {
    const auto& session = PXMUserManager::sharedManager();
    const auto& user = session.user();
    if (!session.isLogin() || !user) return false;
    // A missing value counts as an empty one, and one gap is enough: an email without a mobile
    // number still shows the dot. Once the stored flag is true the dot stays away even if the gap
    // remains.
    const bool lacking = user->email.value_or("").empty() || user->mobile.value_or("").empty();
    return lacking && !core::UserDefaults::standard().boolForKey(PXMUserManager::kSetEmailOrMobileBadgeKey);
}

int PXMPreferencesVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMPreferencesVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? static_cast<int>(rows_.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMPreferencesVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                           const ui::IndexPath& indexPath) {
    // A negative row turns into a huge unsigned number, so the single comparison below catches
    // both ends of the range.
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (at >= rows_.size()) return std::make_shared<ui::TableViewCell>();
    const auto& row = rows_[at];
    auto cell = row->reuseCellInTableView(tableView);
    const auto& theme = PXMThemeManager::sharedManager();
    cell->textLabel()->setText(row->title());
    cell->textLabel()->setFont(ui::Font::system(kSettingTitleFontSize, ui::FontWeight::medium));
    cell->textLabel()->setTextColor(theme.titleColor);
    cell->detailTextLabel()->setText(row->value());
    cell->detailTextLabel()->setFont(ui::Font::system(kSettingValueFontSize));
    cell->detailTextLabel()->setTextColor(theme.subtitleColor);
    // Cells are reused, so an earlier row may already have left a dot here. Looking it up first
    // keeps each label at one dot instead of stacking a new one at each draw.
    auto dot = std::dynamic_pointer_cast<ui::DotBadge>(cell->textLabel()->viewWithTag(kSettingDotTag));
    if (!dot) {
        const double halfLine = zt_heightWithFont(ui::Font::system(16), 1) / 2;
        dot = ui::DotBadge::attachAfterText(*cell->textLabel(), kSettingDotSize, theme.redColor,
                                   ui::Point{kSettingDotShift, halfLine});
        dot->setTag(kSettingDotTag);
    }
    // Must come after the title is set: a reused dot still stands where the previous row's text
    // ended.
    dot->followText();
    if (row->type() == kRowUser && showProfileBadge()) {
        dot->show();
    } else {
        // Hiding is as necessary as showing, because the cell may have served the profile row
        // before.
        dot->hide();
    }
    // The cast succeeds just for the keep-screen-on row. Its state comes from the stored
    // preference at each draw, and a flip is written straight back without a reload.
    if (const auto switchCell = std::dynamic_pointer_cast<PXMItemSwitchTVCL>(cell)) {
        switchCell->aSwitch()->setOn(PXMGeneralConfigPreferences::enableScreenBright());
        switchCell->setOnSwitchValueChangeBlock([](bool on) { PXMGeneralConfigPreferences::updateScreenBright(on); });
    }
    const long type = row->type();
    // The arrow is a separate choice from whether a tap opens something: the profile row opens a
    // route but shows none. The type is set in both cases so that a reused cell does not keep an
    // old arrow.
    const bool disclosure = type == kRowQuotation || type == kRowTrade || type == kRowNotify || type == kRowAbout;
    cell->setAccessoryType(disclosure ? ui::TableViewCellAccessoryType::disclosureIndicator
                                      : ui::TableViewCellAccessoryType::none);
    return cell;
}

std::optional<double> PXMPreferencesVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return kRowHeight;
}

// Routed rows are tried first, then those that push a controller or call a helper. The
// keep-screen-on row matches no branch, since its switch does the work.
void PXMPreferencesVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (at >= rows_.size()) return;
    const long type = rows_[at]->type();
    if (const char* path = routeOfRow(type)) {
        openPath(path);
    } else if (type == kRowQuotation) {
        if (const auto navigation = navigationController()) {
            navigation->pushViewController(std::make_shared<PXMMarketPreferencesVC>(), true);
        }
    } else if (type == kRowTrade) {
        if (const auto navigation = navigationController()) {
            navigation->pushViewController(std::make_shared<PXMTradePreferencesVC>(), true);
        }
    } else if (type == kRowNotify) {
        if (const auto navigation = navigationController()) {
            navigation->pushViewController(std::make_shared<PXMNotifyPreferencesVC>(), true);
        }
    } else if (type == kRowVersion) {
        PXMVersionUpdateManager::checkVersionUpdateOnController(
            std::static_pointer_cast<ui::ViewController>(shared_from_this()), 0, true,
            BundleEx::localized("Setting_Version_Already_Latest"));
    } else if (type == kRowService) {
        gotoDefaultCustomServiceController();
    }
}

void PXMPreferencesVC::openPath(const char* path) {
    // The screen passes itself on as a shared pointer, so it must be owned by one;
    // shared_from_this throws for an object created in another way.
    PXMRouter::openURLString(settingRoute(path), std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

void PXMPreferencesVC::setupLogoutButton() {
    const auto& theme = PXMThemeManager::sharedManager();
    logoutButton_ = std::make_shared<ui::Button>();
    logoutButton_->setTitle(BundleEx::localized("Setting_Logout"), ui::ControlState::normal);
    logoutButton_->titleLabel()->setFont(ui::Font::system(kLogoutFontSize, ui::FontWeight::bold));
    logoutButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    logoutButton_->setBackgroundColor(kLogoutRed);
    logoutButton_->layer()->setCornerRadius(kLogoutRadius);
    // The screen owns the button and the button owns this handler, so a strong reference to the
    // screen would form a cycle and keep both alive.
    handleButtonSingleTapEvent(*logoutButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMPreferencesVC& self, ui::Button&) {
                                   self.p_onLogouAction();
                               }));
    pxm_addChildView(*view(), logoutButton_);
    pxm_createMasonries(*logoutButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kLogoutInset);
        make.right().equalTo(*view()).offset(-kLogoutInset);
        make.height().equalTo(kLogoutHeight);
        // Offsets grow downwards, so the distance from the bottom edge is negated to move the
        // button up into the view.
        make.bottom().equalTo(*view()).offset(-PXMSystemProfile::safeAreaBottomAdapter(kLogoutBottom));
    });
}

void PXMPreferencesVC::p_onLogouAction() {
    // The alert may outlast the screen, so going back is tied to a weak pointer and skipped when
    // the screen or its navigation controller is gone. The sign-out callback captures nothing and
    // so does not depend on the screen.
    const auto weak = core::weakSelf(this);
    PXMAlertVW::viewWithTitle(
        BundleEx::localized("Setting_Logout_Alert_Title"), BundleEx::localized("Setting_Logout_Alert_Conent"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Setting_Logout_Alert_Btn_Cancel"), 0),
         // The sign-out is made at the tap: a quit during the alert's
         // dismissal would otherwise keep the user signed in.
         PXMAlertAction::actionWithTitle(
             BundleEx::localized("Setting_Logout_Alert_Btn_Confirm"), 1,
             [weak] {
                 const auto self = weak.lock();
                 if (!self) return;
                 if (const auto navigation = self->navigationController()) navigation->popViewController(true);
             },
             [] { PXMUserManager::sharedManager().logout(); })})
        ->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}
