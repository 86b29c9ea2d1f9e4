/*
 * Shows a strip with a label and a filter button, and loads the choices that the button's sheet
 * needs. filterData_ is filled by a request made at set-up; a tap before it arrives is remembered
 * in opensWhenLoaded_ and served by the response. The button's selected look follows the filter
 * notification and not the tap.
 */
#include "Business/Community/Calendar/VW/PXMEconomicCalendarFilterHD.h"

#include "Business/Community/Calendar/Network/PXMEconomicCalendarNetwork.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarFilterSTVW.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <utility>

namespace {

constexpr double kFilterStripSide = 20;
constexpr double kFilterStripButtonHeight = 22;
constexpr double kFilterStripButtonPadding = 20;
constexpr double kFilterStripImageGap = 4;
constexpr const char* kFilterStripBorderRgb = "DADADA";

// Gives an empty text for a payload that isn't an object, a missing key or a value that isn't a
// string; without the last check, get would throw on a number or null.
std::string filterStripCode(const nlohmann::ordered_json& userInfo, const char* key) {
    if (!userInfo.is_object()) return {};
    const auto found = userInfo.find(key);
    return found != userInfo.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<PXMEconomicCalendarFilterHD> PXMEconomicCalendarFilterHD::create() {
    auto strip = std::make_shared<PXMEconomicCalendarFilterHD>();
    strip->p_setupViews();
    return strip;
}

void PXMEconomicCalendarFilterHD::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setFrame({0, 0, zt_shorterSide(), kHeight});
    timeLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(14, ui::FontWeight::medium),
                                                 theme.titleColor, ui::TextAlignment::left);
    pxm_addChildView(*this, timeLabel_);
    pxm_createMasonries(*timeLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kFilterStripSide);
        make.centerY().equalTo(*this);
    });
    filterButton_ = std::make_shared<ui::Button>();
    filterButton_->setTitle(BundleEx::localized("Calendar_Filter"), ui::ControlState::normal);
    filterButton_->titleLabel()->setFont(ui::Font::system(13));
    filterButton_->setTitleColor(theme.subtitleColor, ui::ControlState::normal);
    filterButton_->setTitleColor(theme.mainColor, ui::ControlState::selected);
    filterButton_->setImage(ui::Image::named("icon_share_filter"), ui::ControlState::normal);
    filterButton_->setImage(ui::Image::named("icon_share_filter_highlighted"), ui::ControlState::selected);
    filterButton_->layer()->setBorderColor(*ui::Color::fromHex(kFilterStripBorderRgb));
    filterButton_->layer()->setBorderWidth(theme.separatorHeight);
    filterButton_->layer()->setCornerRadius(3);
    // Measured after the title, font and image are set, as they decide the size. A fitted width of
    // 58 becomes 78 with the padding, and the constraint below fixes it.
    filterButton_->sizeToFit();
    const double width = filterButton_->frame().size.width + kFilterStripButtonPadding;
    filterButton_->addTarget(core::weakCallback(this, [](PXMEconomicCalendarFilterHD& strip, auto&&...) {
                                 strip.p_showFilterSheet();
                             }),
                             ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, filterButton_);
    pxm_createMasonries(*filterButton_, [this, width](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-kFilterStripSide);
        make.centerY().equalTo(*this);
        make.width().equalTo(width);
        make.height().equalTo(kFilterStripButtonHeight);
    });
    // Gives the button its constrained frame before its title and image are spaced inside it.
    layoutIfNeeded();
    zt_horizontalCenterTitleAndImage(*filterButton_, kFilterStripImageGap);
    // Requested ahead of a tap, so the sheet can open at once when the data is already there.
    p_requestFilterData();
    // Added once filterButton_ exists, since p_reloadFilter changes it.
    filterObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        kUpdateFilterNotification, nullptr,
        core::weakCallback(this, [](PXMEconomicCalendarFilterHD& strip, const core::Notification& notification) {
            strip.p_reloadFilter(notification);
        }));
}

void PXMEconomicCalendarFilterHD::p_requestFilterData() {
    // One request runs at a time. A tap during it is not lost, because p_showFilterSheet sets
    // opensWhenLoaded_ before calling here.
    if (requesting_) return;
    requesting_ = true;
    PXMEconomicCalendarNetwork::getFinancialCalendarFilterWithModelClass(
        PXMResponseResult::modelClass<PXMEconomicCalendarFilterDataDTO>(),
        core::weakCallback(this, [](PXMEconomicCalendarFilterHD& strip, const PXMResponseResult& result) {
            // Both flags are cleared before the result is looked at. After a failed load a later
            // tap can therefore ask again, and the old wish to open doesn't linger to bring up the
            // sheet unasked after another load.
            strip.requesting_ = false;
            const bool opens = std::exchange(strip.opensWhenLoaded_, false);
            const auto record = result.isSuccess() ? result.record<PXMEconomicCalendarFilterDataDTO>() : nullptr;
            if (!record) return;
            strip.filterData_ = std::make_shared<PXMEconomicCalendarFilterDataDTO>(*record);
            if (opens) strip.p_showFilterSheet();
        }));
}

void PXMEconomicCalendarFilterHD::p_showFilterSheet() {
    if (!filterData_) {
        // Set before the request, so the response sees it however soon it comes. Once the data is
        // stored, the response calls this method again and reaches the sheet.
        opensWhenLoaded_ = true;
        p_requestFilterData();
        return;
    }
    PXMEconomicCalendarFilterSTVW::viewWithModel(filterData_)->showSheetViewStyleOnParentController(nullptr);
}

void PXMEconomicCalendarFilterHD::p_reloadFilter(const core::Notification& notification) {
    // One code that isn't empty is enough: a country code alone selects the button, and both empty
    // or absent return it to normal.
    const bool filtered = !filterStripCode(notification.userInfo, "countryCategoryCode").empty() ||
                          !filterStripCode(notification.userInfo, "levelCategoryCode").empty();
    filterButton_->setSelected(filtered);
}
