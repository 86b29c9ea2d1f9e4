/*
 * Builds the sort and industry bar and turns its taps into two callbacks, one carrying a sort key
 * and one an industry code. p_setupViews lays the bar out once; after that the tap handlers update
 * the selected buttons and sort_, then call the sort block. Industry taps go through p_filter,
 * which loads the list if none is held, shows the sheet and ends in chooseIndustry. A settings
 * change touches only the colours of the bar, so the chosen sort and industry survive it. Styling
 * needs the bar's views, so set-up has to come first.
 */
#include "Business/Quotation/VW/symbol/PXMSymbolListSectionShareHeader.h"

#include "Business/Base/PXMBottomSTVW.h"
#include "Business/Base/PXMBottomSheetSelectModel.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMIndustryDTO.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutAxis.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kBarTop = 5;
constexpr double kBarLeft = 15;
constexpr double kBarItemHeight = 24;
constexpr double kButtonExtraWidth = 30;  // bar-scaled
constexpr double kButtonGap = 12;         // bar-scaled
constexpr double kAllInset = 15;          // bar-scaled
constexpr double kAllToFilter = 6;
constexpr double kFilterSide = 16;
constexpr double kFilterRight = 15;
constexpr double kBarFontSize = 13;       // bar-scaled
constexpr double kBarCornerRadius = 12;
constexpr double kChgImageSpacing = 1;
constexpr const char* kBarButtonHex = "F6F8FA";

// The bar keeps its design lengths on screens wider than the design.
double barScaled(double length) {
    // The test is strict: a screen of exactly 375 still goes through the scaling helper, while one
    // of 376 gets the plain length, so kButtonGap stays 12 there.
    return zt_shorterSide() > 375 ? length : zt_scaleValueBaseOnWidth(length, 375);
}

// The result of fromHex is dereferenced directly, so kBarButtonHex must stay a string it can
// parse.
ui::Color barButtonColor() { return *ui::Color::fromHex(kBarButtonHex); }

}  // namespace

// Indexed by sort_ in the same order as sortImages(), so a further state would need an entry in
// both arrays and a new wrap point in onChgTapped.
const std::array<std::string, 3>& PXMSymbolListSectionShareHeader::sortKeys() {
    static const std::array<std::string, 3> keys = {"", "RISE_FALL_DESC", "RISE_FALL_ASC"};
    return keys;
}

const std::array<ui::ImagePtr, 3>& PXMSymbolListSectionShareHeader::sortImages() {
    // The first slot stands for all three, because they are filled together in one assignment.
    if (!sortImages_[0]) {
        sortImages_ = {ui::Image::named("icon_share_sort"), ui::Image::named("icon_share_sort_1"),
                       ui::Image::named("icon_share_sort_2")};
    }
    return sortImages_;
}

void PXMSymbolListSectionShareHeader::p_setupViews() {
    // An empty code is the state without an industry filter, the one chooseIndustry tests for with
    // code.empty().
    currentIndusty_.clear();
    setupColumnRow();
    // No completion is passed because the answer only fills industryDatas_. It touches no view of
    // the bar, so the request can go out before buildBar.
    p_requestIndustries(nullptr);
    buildBar();
    // The layout pass turns the button's constraints into frames before its title and image are
    // rearranged.
    layoutIfNeeded();
    zt_horizontalCenterTitleAndImageRight(*chgButton_, kChgImageSpacing);
    // Runs last because it colours the four bar views, which are null until buildBar has made
    // them.
    reloadWhenSettingChanged();
}

std::shared_ptr<ui::Button> PXMSymbolListSectionShareHeader::sortButton(const std::string& title) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title, ui::ControlState::normal);
    button->setTitleColor(theme.subtitleColor, ui::ControlState::normal);
    button->setTitleColor(theme.mainColor, ui::ControlState::selected);
    button->titleLabel()->setFont(ui::Font::system(barScaled(kBarFontSize)));
    button->layer()->setCornerRadius(kBarCornerRadius);
    // The button joins the header here, before buildBar constrains it against the header and its
    // sibling buttons.
    addSubview(button);
    return button;
}

void PXMSymbolListSectionShareHeader::buildBar() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    chgButton_ = sortButton("Chg%");
    // Set before the widths are measured below, so that the intrinsic width of the button includes
    // the image. The image for the selected state is chosen later, in onChgTapped.
    chgButton_->setImage(sortImages()[0], ui::ControlState::normal);
    volumeButton_ = sortButton("Volume");
    amountButton_ = sortButton("Amount");
    chgButton_->addTarget(core::weakCallback(this, [](auto& self, auto&...) { self.onChgTapped(); }),
                          ui::ControlEvents::touchUpInside);
    volumeButton_->addTarget(core::weakCallback(this, [](auto& self, auto&...) { self.onVolumeTapped(); }),
                             ui::ControlEvents::touchUpInside);
    amountButton_->addTarget(core::weakCallback(this, [](auto& self, auto&...) { self.onAmountTapped(); }),
                             ui::ControlEvents::touchUpInside);

    const double inset = barScaled(kAllInset);
    allButton_ = PXMLabel::labelWithInset(ui::EdgeInsets{0, inset, 0, inset},
                                          BundleEx::localized("Home_Genius_Filter_All"), theme.subtitleColor,
                                          ui::Font::system(barScaled(kBarFontSize)), ui::TextAlignment::center);
    allButton_->layer()->setCornerRadius(kBarCornerRadius);
    allButton_->setClipsToBounds(true);
    addSubview(allButton_);
    addTapAction(allButton_, core::weakCallback(this, [](auto& self) { self.p_filter(); }));

    filterButton_ = std::make_shared<ui::Button>();
    filterButton_->setImage(ui::Image::named("icon_share_filter"), ui::ControlState::normal);
    filterButton_->setImage(ui::Image::named("icon_share_filter_highlighted"), ui::ControlState::selected);
    filterButton_->addTarget(core::weakCallback(this, [](auto& self, auto&...) { self.p_filter(); }),
                             ui::ControlEvents::touchUpInside);
    addSubview(filterButton_);

    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(theme.separatorColor);
    addSubview(line_);

    const double extra = barScaled(kButtonExtraWidth);
    const double gap = barScaled(kButtonGap);
    // The width is measured once and becomes a fixed constraint, so a later change of title or
    // font would need new constraints. On a screen wider than 375, a button with an intrinsic
    // width of 40 gets 70; the change button gets 71, the extra point being the space between its
    // title and image.
    const auto fittedWidth = [extra](ui::Button& button) { return button.intrinsicContentSize().width + extra; };
    ui::ConstraintMaker::makeConstraints(*chgButton_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kBarTop);
        make.left().equalTo(*this).offset(kBarLeft);
        make.height().equalTo(kBarItemHeight);
        make.width().equalTo(fittedWidth(*chgButton_) + kChgImageSpacing);
    });
    ui::ConstraintMaker::makeConstraints(*volumeButton_, [&](ui::ConstraintMaker& make) {
        make.centerY().height().equalTo(*chgButton_);
        make.left().equalTo(ui::rightAnchor(*chgButton_)).offset(gap);
        make.width().equalTo(fittedWidth(*volumeButton_));
    });
    ui::ConstraintMaker::makeConstraints(*amountButton_, [&](ui::ConstraintMaker& make) {
        make.centerY().height().equalTo(*chgButton_);
        make.left().equalTo(ui::rightAnchor(*volumeButton_)).offset(gap);
        make.width().equalTo(fittedWidth(*amountButton_));
    });
    ui::ConstraintMaker::makeConstraints(*filterButton_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*chgButton_);
        make.size().equalTo(ui::Size{kFilterSide, kFilterSide});
        make.right().equalTo(*this).offset(-kFilterRight);
    });
    // The right end of the bar is built leftwards from the filter button. The left edge is only a
    // lower bound, so a short name leaves free space after the amount button and a long one grows
    // until it reaches the gap.
    ui::ConstraintMaker::makeConstraints(*allButton_, [&](ui::ConstraintMaker& make) {
        make.centerY().height().equalTo(*chgButton_);
        make.right().equalTo(ui::leftAnchor(*filterButton_)).offset(-kAllToFilter);
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*amountButton_)).offset(gap);
    });
    // The industry name gives way first when the bar is short of room.
    ui::setContentCompressionResistancePriority(*allButton_, ui::LayoutPriority::defaultLow,
                                                ui::LayoutAxis::horizontal);
    ui::ConstraintMaker::makeConstraints(*line_, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*this);
        make.height().equalTo(theme.separatorHeight);
    });
}

// Steps through the states 0, 1, 2 and back to 0. From 0 the first tap hands over RISE_FALL_DESC,
// the second RISE_FALL_ASC, and the third deselects the button and hands over the entry for state
// 0.
void PXMSymbolListSectionShareHeader::onChgTapped() {
    volumeButton_->setSelected(false);
    amountButton_->setSelected(false);
    if (sort_ == 2) {
        sort_ = 0;
        chgButton_->setSelected(false);
    } else {
        chgButton_->setSelected(true);
        ++sort_;
        // Each active state has its own picture under the selected look. State 0 needs no call,
        // since deselecting brings back the normal image from buildBar.
        chgButton_->setImage(sortImages()[static_cast<std::size_t>(sort_)], ui::ControlState::selected);
    }
    handOverSortKey(sortKeys()[static_cast<std::size_t>(sort_)]);
}

// Not a toggle: a second tap keeps the button selected and hands over the same key again.
void PXMSymbolListSectionShareHeader::onVolumeTapped() {
    volumeButton_->setSelected(true);
    amountButton_->setSelected(false);
    chgButton_->setSelected(false);
    // Dropping the change state makes the next tap on the change button start at state 1 again,
    // whatever it was before.
    sort_ = 0;
    handOverSortKey(kSortVolume);
}

void PXMSymbolListSectionShareHeader::onAmountTapped() {
    amountButton_->setSelected(true);
    volumeButton_->setSelected(false);
    chgButton_->setSelected(false);
    sort_ = 0;
    handOverSortKey(kSortAmount);
}

void PXMSymbolListSectionShareHeader::handOverSortKey(const std::string& key) {
    // Without a block a tap still changes the look and state of the bar, but no key leaves the
    // header.
    if (filterBlock_) filterBlock_(key);
}

void PXMSymbolListSectionShareHeader::p_requestIndustries(std::function<void()> completion) {
    PXMMarketNetwork::getMarketSymbolIndustryWithModelClass(
        PXMResponseResult::modelClass<PXMIndustryDTO>(),
        core::weakCallback(this, [completion = std::move(completion)](PXMSymbolListSectionShareHeader& self,
                                                                     const PXMResponseResult& result) {
            if (result.isSuccess()) {
                // The entry for all industries is made here and put in front of the received
                // records, so three records give a list of four.
                auto all = std::make_shared<PXMIndustryDTO>();
                all->industryName = BundleEx::localized("Home_Genius_Filter_All");
                all->industryCode = "";
                std::vector<Industry> industries = {all};
                for (auto& each : result.records<PXMIndustryDTO>()) industries.push_back(std::move(each));
                // Replaced only on success, so a failed request leaves the earlier value. A
                // success without records still stores the entry for all, which is enough for
                // p_filter to stop asking.
                self.industryDatas_ = std::move(industries);
            }
            if (completion) completion();
        }));
}

void PXMSymbolListSectionShareHeader::p_filter() {
    // This tests whether a list was ever stored, not its length. A tap while the set-up request is
    // still running therefore sends another one, and the sheet waits for that answer.
    if (industryDatas_) {
        p_showFilterSheet();
        return;
    }
    p_requestIndustries(core::weakCallback(this, [](auto& self) { self.p_showFilterSheet(); }));
}

void PXMSymbolListSectionShareHeader::p_showFilterSheet() {
    PXMBottomSTVW::Actions actions;
    // While no list is held the loop runs over an empty vector, so after a failed load the sheet
    // comes up without industry rows.
    for (const Industry& industry : industryDatas_.value_or(std::vector<Industry>{})) {
        const std::string code = industry->industryCode.value_or("");
        const std::string name = industry->industryName.value_or("");
        // Code and name are captured by value because the action runs after this loop and its
        // locals are gone. The row whose code equals currentIndusty_ is passed as the selected
        // one.
        actions.push_back(PXMBottomSheetSelectModel::modelWithTitle(
            name, code == currentIndusty_,
            core::weakCallback(this, [code, name](auto& self) { self.chooseIndustry(code, name); })));
    }
    const auto sheet = PXMBottomSTVW::viewWithTitle(BundleEx::localized("Symbol_All_Industry"), std::move(actions));
    sheet->showSeperate();
    sheet->hideTableSeperate();
    sheet->showTextCancelButton();
    sheet->showSheetViewStyleOnParentController(CommonKit::currentViewController());
}

// State and look are updated before the block runs, so an owner that reads currentIndusty() from
// inside it gets the new code. Choosing the current industry again still calls the block.
void PXMSymbolListSectionShareHeader::chooseIndustry(const std::string& code, const std::string& name) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    currentIndusty_ = code;
    allButton_->setText(name);
    allButton_->setTextColor(code.empty() ? theme.subtitleColor : theme.mainColor);
    filterButton_->setSelected(!code.empty());
    if (industryBlock_) industryBlock_(code);
}

void PXMSymbolListSectionShareHeader::reloadWhenSettingChanged() {
    // The base call sets the column texts, which this class does not handle itself.
    PXMSymbolListSNHD::reloadWhenSettingChanged();
    setIsGirdStyle(PXMMarketPreferencesManager::shared().listStyle == PXMMarketPreferencesManager::kListStyleGrid);
}

void PXMSymbolListSectionShareHeader::setIsGirdStyle(bool isGirdStyle) {
    isGirdStyle_ = isGirdStyle;
    container()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    applyBarBackground();
}

void PXMSymbolListSectionShareHeader::applyBarBackground() {
    // In the grid style the buttons take the background colour of the theme and blend into the
    // header; otherwise they show their own fill. The filter button is left out of the loop
    // because it is a bare icon.
    const ui::Color color = isGirdStyle_ ? PXMThemeManager::sharedManager().backgroundColor : barButtonColor();
    for (ui::View* view : std::initializer_list<ui::View*>{chgButton_.get(), volumeButton_.get(), amountButton_.get(),
                                                           allButton_.get()}) {
        view->setBackgroundColor(color);
    }
}
