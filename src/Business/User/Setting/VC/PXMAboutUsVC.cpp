/*
 * Shows the about page as a header over one section of rows and carries out what each row stands
 * for. viewDidLoad builds the header and then the rows; afterwards the table callbacks only read
 * rows_. A tap is resolved from the row's index to its type, and the type picks the action: the
 * store, a web page pushed here, a router address or the account deletion. The developer screen's
 * maker is shared by all instances and must be installed before the page loads for its button to
 * appear.
 */
#include "Business/User/Setting/VC/PXMAboutUsVC.h"

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Setting/VC/PXMWriteOff.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIViewController+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMServiceSettings.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/H5/PXMH5Url.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/Log.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/view/Layer.h"
#include "ui/window/Application.h"

namespace {

constexpr const char* kAboutLogTag = "about";
constexpr const char* kAboutTestTitle = "Test";
// The localized statement is plain content for the web page, so its size and colour are given here
// in the markup around it.
constexpr const char* kStatementFormat = "<font size=\"13\" color=\"black\">%@</font>";
constexpr double kAboutLogoSide = 60;
constexpr double kAboutLogoRadius = 8;
constexpr double kAboutLogoAboveCentre = 20;
constexpr double kAboutNameGap = 10;
constexpr double kAboutVersionGap = 5;

// Holds the one maker in a function-local static, created at first use, so it can be installed at
// any point of start-up. It is empty until setDeveloperScreenMaker is called.
PXMAboutUsVC::ScreenMaker& aboutDeveloperScreenMaker() {
    static PXMAboutUsVC::ScreenMaker maker;
    return maker;
}

std::shared_ptr<ui::Label> aboutCentredLabel(const std::string& text, const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::center);
    return label;
}

}  // namespace

// Replaces the earlier maker; an empty one takes the entry away from pages loaded later.
void PXMAboutUsVC::setDeveloperScreenMaker(ScreenMaker maker) { aboutDeveloperScreenMaker() = std::move(maker); }

std::optional<std::string> PXMAboutUsVC::reviewAddress(const std::string& storeHost, const std::string& appstoreID) {
    // Either part missing would still give a well-formed text that leads nowhere, so the caller
    // gets nothing and can tell.
    if (storeHost.empty() || appstoreID.empty()) return std::nullopt;
    return std::string(kReviewScheme) + "://" + storeHost + "/app/id" + appstoreID + "?mt=8&action=write-review";
}

std::string PXMAboutUsVC::versionText(const std::string& version, const std::string& build) {
    return stringWithFormat("Version:%@ Build:%@", {version, build});
}

void PXMAboutUsVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    p_setupViews();
    p_setupDatas();
}

// Runs before p_setupDatas, so the row height and header are in place when the rows are loaded.
void PXMAboutUsVC::p_setupViews() {
    setTitle(CommonKit::appName());
    // Checked once, at load: a maker installed later does not add the button to a page already
    // open.
    if (aboutDeveloperScreenMaker()) {
        // The callback holds the page weakly, so the button, which the page itself keeps, does not
        // keep the page alive in turn.
        testButton_ = addNormalRightButtonWithText(*this, std::string(kAboutTestTitle),
                                                   core::weakCallback(this, [](PXMAboutUsVC& self) {
                                                       self.p_onGotoDeveloperScreen();
                                                   }));
    }
    const auto& table = tableView();
    table->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table->setRowHeight(kRowHeight);
    table->setTableHeaderView(headView());
}

// The order of this list is the order on screen; the type numbers play no part in it. They only
// tell the tap handler what to do, so rows may be moved freely as long as each keeps its type.
void PXMAboutUsVC::p_setupDatas() {
    struct Row {
        long type;
        std::string title;
    };
    std::vector<Row> rows{{kRowRating, BundleEx::localized("AboutUs_Rating_iOS")},
                          {kRowAgreement, BundleEx::localized("AboutUs_Agreement")},
                          {kRowStatement, BundleEx::localized("AboutUs_Statement_iOS")},
                          {kRowAbout, BundleEx::localized("AboutUs_Title")},
                          {kRowWebsite, BundleEx::localized("AboutUs_To_Official_Website")},
                          {kRowAnnouncement, CommonKit::appName()}};
    // Asked once, when the view loads. Signed in, the page has seven rows with this one last;
    // signed out, six.
    if (PXMUserManager::sharedManager().isLogin()) rows.push_back({kRowWriteOff, BundleEx::localized("Setting_Write_Off")});
    // Cleared first so that a second call would rebuild the list, not double it.
    rows_.clear();
    for (const Row& row : rows) rows_.push_back(PXMTitleValueRowItem::rowWithCell<PXMBaseTVCL>(row.type, row.title, ""));
    tableView()->reloadData();
}

// Builds the header on the first call and returns the same view afterwards. Its size comes from
// the page's width at that moment, half as high as wide: 390 gives 195. The logo's centre then
// lies at 77.5, its lower edge at 107.5, and the name starts at 117.5.
std::shared_ptr<ui::View> PXMAboutUsVC::headView() {
    if (headView_) return headView_;
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = view()->bounds().width();
    headView_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, width / 2});
    headView_->setBackgroundColor(theme.backgroundColor);
    auto logo = std::make_shared<ui::ImageView>(ui::Image::named("icon_logo_new"));
    logo->layer()->setCornerRadius(kAboutLogoRadius);
    logo->setClipsToBounds(true);
    auto name = aboutCentredLabel(PXMSystemProfile::appBundleName(), ui::Font::system(16, ui::FontWeight::bold),
                                  theme.titleColor);
    auto version = aboutCentredLabel(versionText(PXMSystemProfile::appVersion(), PXMSystemProfile::appBuildVersion()),
                                     ui::Font::system(12), theme.subtitleColor);
    pxm_addChildView(*headView_, logo);
    pxm_addChildView(*headView_, name);
    pxm_addChildView(*headView_, version);
    // The layout blocks below capture this and the local views by reference, so they must not be
    // kept and run after this method returns.
    const auto& head = headView_;
    pxm_createMasonries(*logo, [&head](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kAboutLogoSide);
        make.centerX().equalTo(*head);
        make.centerY().equalTo(*head).offset(-kAboutLogoAboveCentre);
    });
    pxm_createMasonries(*name, [&head, &logo](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*head);
        make.top().equalTo(ui::bottomAnchor(*logo)).offset(kAboutNameGap);
    });
    pxm_createMasonries(*version, [&head, &name](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*head);
        make.top().equalTo(ui::bottomAnchor(*name)).offset(kAboutVersionGap);
    });
    return headView_;
}

int PXMAboutUsVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMAboutUsVC::numberOfRowsInSection(ui::TableView&, int section) {
    // Sections other than the first are empty, in line with the single section reported above.
    return section == 0 ? static_cast<int>(rows_.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMAboutUsVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                       const ui::IndexPath& indexPath) {
    const auto at = static_cast<std::size_t>(indexPath.row);
    // The sign is tested on the original index, because a negative one turns into a huge number in
    // the cast. An index outside the list gets a blank cell, not a failed lookup.
    if (indexPath.row < 0 || at >= rows_.size()) return std::make_shared<ui::TableViewCell>();
    const auto& row = rows_[at];
    auto cell = row->reuseCellInTableView(tableView);
    const auto& theme = PXMThemeManager::sharedManager();
    const bool writeOffRow = row->type() == kRowWriteOff;
    cell->textLabel()->setText(row->title());
    cell->textLabel()->setFont(ui::Font::system(16));
    // Colour and accessory are set for both kinds of row, never just for the exception, since a
    // reused cell may last have shown the other kind. The deletion row is red and has no arrow.
    cell->textLabel()->setTextColor(writeOffRow ? theme.redColor : theme.titleColor);
    cell->setAccessoryType(writeOffRow ? ui::TableViewCellAccessoryType::none
                                       : ui::TableViewCellAccessoryType::disclosureIndicator);
    return cell;
}

std::optional<double> PXMAboutUsVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) { return kRowHeight; }

// The row's type decides, not its position: for a signed-in user index 6 is the deletion row,
// whose type is 4. An index outside the list is ignored.
void PXMAboutUsVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (indexPath.row < 0 || at >= rows_.size()) return;
    // The router takes the page as a shared pointer. shared_from_this throws unless a shared_ptr
    // already owns the page, so it must be created that way.
    const auto self = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    switch (rows_[at]->type()) {
        case kRowRating: openRating(); break;
        case kRowAgreement: pushWebPage(PXMWebViewVC::create(PXMH5Url::privacyAndCookieDisclosureUrl(), std::nullopt)); break;
        case kRowStatement:
            // This page is made from text in the app, with no address to load, and so needs its
            // title passed along.
            pushWebPage(PXMWebViewVC::createWithHtml(
                stringWithFormat(kStatementFormat, {BundleEx::localized("AboutUs_Statement_Content_iOS")}),
                BundleEx::localized("AboutUs_Statement_iOS")));
            break;
        case kRowWriteOff: writeOff(); break;
        case kRowAbout: PXMRouter::openURLString(PXMH5Url::aboutUsUrl(), self); break;
        case kRowWebsite: PXMRouter::openURLString(PXMH5Url::officialWebsiteUrl(), self); break;
        case kRowAnnouncement: PXMRouter::openURLString(PXMH5Url::forexUrl(), self); break;
        default: break;
    }
}

void PXMAboutUsVC::openRating() {
    const auto address = reviewAddress(PXMServiceSettings::shared().appStoreHost(),
                                       PXMDeploymentSettings::shared().appstoreID());
    // With the host or id unset the tap only leaves a log entry; the user sees no change.
    if (!address) {
        core::Log::warning(kAboutLogTag, "no store review address: the store host or the store id is not set");
        return;
    }
    ui::Application::shared().openURL(*address);
}

void PXMAboutUsVC::pushWebPage(const std::shared_ptr<ui::ViewController>& page) {
    // Without a navigation controller the page is dropped and nothing opens.
    if (const auto navigation = navigationController()) navigation->pushViewController(page, true);
}

void PXMAboutUsVC::writeOff() { PXMWriteOff::writeOff(std::static_pointer_cast<ui::ViewController>(shared_from_this())); }

void PXMAboutUsVC::p_onGotoDeveloperScreen() {
    const auto& maker = aboutDeveloperScreenMaker();
    const auto navigation = navigationController();
    // Looked up again at the tap, as the maker may have been emptied since the button was made,
    // and calling an empty std::function throws.
    if (!maker || !navigation) return;
    auto screen = maker();
    // The maker's result is used unchecked, so it must return a screen. The flag has to be set
    // before the push to take effect.
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen, true);
}
