/*
 * Lays out a read-only page of four caption-and-value rows, with a measured header above them and
 * a button pinned near the bottom edge. Loading builds the header first, then the button, then
 * reloads the rows. Each row pairs a caption key with the text valueOfRow returns for the same
 * index, partly from values stored on the page and partly from the account manager's opening
 * information. A tap on the button only runs submitBlock, so whoever sets that block decides what
 * submitting does.
 */
#include "Business/Other/Account/VC/PXMOpenRealNameInfoVC.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kInfoCellIdentifier = "PXMOpenRealNameInfoCell";
// The order must match the cases in valueOfRow, and the length must match the 4 from
// numberOfRowsInSection. Cells index this array without a bounds check, so a fifth row without a
// fifth key would read past its end.
constexpr const char* kInfoCaptionKeys[] = {"Open_Data_RealName", "Open_Data_Certificate", "Open_Data_Mobile",
                                            "Open_Data_Email"};
constexpr double kInfoSideInset = 20;
constexpr double kInfoButtonHeight = 44;
constexpr double kInfoButtonBottom = 25;
constexpr double kInfoSeparatorInset = 15;
constexpr double kInfoSeparatorAlpha = 0.1;

}  // namespace

void PXMOpenRealNameInfoVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    const auto& theme = PXMThemeManager::sharedManager();
    setTitle(BundleEx::localized("Me_Edit_Name_Authentication"));
    addBackLineButtonWithBlock(*this, core::weakCallback(this, [](PXMOpenRealNameInfoVC& self) {
                                   if (const auto navigation = self.navigationController()) {
                                       navigation->popViewController(true);
                                   }
                               }));
    ui::TableView& table = *tableView();
    table.setSeparatorColor(ui::Color::black().withAlpha(kInfoSeparatorAlpha));
    table.setSeparatorInset({0, kInfoSeparatorInset, 0, kInfoSeparatorInset});
    auto head = makeHeadView();
    // The width is a required fit while the zero height is only a weak target, so the constraints
    // inside the head decide its height.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*head, {zt_shorterSide(), 0}, ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    // The head gets its measured frame before the table receives it, so the table starts with the
    // full header height.
    head->setFrame({0, 0, zt_shorterSide(), size.height});
    table.setTableHeaderView(head);

    // The page keeps this button in nextButton_, so the action goes through weakCallback; a strong
    // pointer to the page held here would let the two keep each other alive.
    nextButton_ = createACustomStyleButtonWith(BundleEx::localized("Btn_Submit"), theme.themeTextColor,
                                               ui::Font::system(16, ui::FontWeight::bold),
                                               core::weakCallback(this, [](PXMOpenRealNameInfoVC& self, ui::Button&) {
                                                   self.p_onSubmitAction();
                                               }));
    nextButton_->setBackgroundColor(theme.mainColor);
    nextButton_->layer()->setCornerRadius(4);
    pxm_addChildView(*view(), nextButton_);
    pxm_createMasonries(*nextButton_, [this](ui::ConstraintMaker& make) {
        // Right and bottom offsets are negative to move inwards: on a view 375 wide the button
        // runs from 20 to 355, which is 335 wide.
        make.left().equalTo(*view()).offset(kInfoSideInset);
        make.right().equalTo(*view()).offset(-kInfoSideInset);
        make.height().equalTo(kInfoButtonHeight);
        make.bottom().equalTo(*view()).offset(-PXMSystemProfile::safeAreaBottomAdapter(kInfoButtonBottom));
    });
    // The setters only store their values and reload nothing, so a name or number changed after
    // the rows are drawn shows only when they are drawn again.
    table.reloadData();
    PXMRunInfo::sharedManager().syncCurrentRegion();
}

std::shared_ptr<ui::View> PXMOpenRealNameInfoVC::makeHeadView() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto head = std::make_shared<ui::View>();
    head->setBackgroundColor(theme.backgroundColor);
    auto title = std::make_shared<ui::Label>();
    title->setText(BundleEx::localized("Open_Data_Title"));
    title->setFont(ui::Font::system(24, ui::FontWeight::medium));
    title->setTextColor(theme.titleColor);
    auto subtitle = std::make_shared<ui::Label>();
    subtitle->setText(BundleEx::localized("Open_Data_SubTitle_1"));
    subtitle->setFont(ui::Font::system(12));
    subtitle->setTextColor(theme.subtitleColor);
    subtitle->setNumberOfLines(0);
    // Lets the multi-line text wrap at its real width while the head is being measured: a shorter
    // side of 375 gives 375 - 2 * 20 = 335. It must stay in step with the side insets below.
    subtitle->setPreferredMaxLayoutWidth(zt_shorterSide() - 2 * kInfoSideInset);
    pxm_addChildView(*head, title);
    pxm_addChildView(*head, subtitle);
    pxm_createMasonries(*title, [&head](ui::ConstraintMaker& make) {
        make.top().left().equalTo(*head).offset(kInfoSideInset);
        make.right().equalTo(*head).offset(-kInfoSideInset);
    });
    pxm_createMasonries(*subtitle, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*title);
        make.top().equalTo(ui::bottomAnchor(*title)).offset(5);
        // Closes the vertical chain from the head's top through both labels to its bottom. Without
        // it the fitting pass in viewDidLoad would have nothing to derive the height from.
        make.bottom().equalTo(*head).offset(-kInfoSideInset);
    });
    return head;
}

// A missing value, or missing opening information altogether, gives an empty string, so the row
// stays in place with its caption and a blank value.
std::string PXMOpenRealNameInfoVC::valueOfRow(int row) const {
    const auto& info = PXMMetaTraderACTManager::shardManager().openInfo();
    switch (row) {
        case 0: return name_.value_or("");
        case 1: return cardNumber_.value_or("");
        case 2: return info ? info->mobile.value_or("") : "";
        // Row 3 lands here, as would any index other than 0 to 2.
        default: return info ? info->email.value_or("") : "";
    }
}

void PXMOpenRealNameInfoVC::p_onSubmitAction() {
    // An unset block makes the tap do nothing; calling an empty std::function would throw.
    if (submitBlock) submitBlock();
}

int PXMOpenRealNameInfoVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMOpenRealNameInfoVC::numberOfRowsInSection(ui::TableView&, int) { return 4; }

std::optional<double> PXMOpenRealNameInfoVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    return kRowHeight;
}

std::shared_ptr<ui::TableViewCell> PXMOpenRealNameInfoVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = tableView.dequeueReusableCellWithIdentifier(kInfoCellIdentifier);
    // Fonts, colours and selection style are set once, when a cell is created. Both texts are set
    // on every pass below, because a reused cell still carries those of its previous row.
    if (!cell) {
        cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::value1, kInfoCellIdentifier);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
        cell->textLabel()->setFont(ui::Font::system(14));
        cell->textLabel()->setTextColor(theme.lightTitleColor);
        cell->detailTextLabel()->setFont(ui::Font::system(14));
        cell->detailTextLabel()->setTextColor(theme.titleColor);
    }
    cell->textLabel()->setText(BundleEx::localized(kInfoCaptionKeys[indexPath.row]));
    cell->detailTextLabel()->setText(valueOfRow(indexPath.row));
    return cell;
}
