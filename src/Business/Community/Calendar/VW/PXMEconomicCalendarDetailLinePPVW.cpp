/*
 * Turns one release record into four title-and-value rows, stacks them and sets its own frame to
 * fit. initWithModel stores the record before p_setupViews reads it, and the rows are filled once
 * there. The frame starts at 0, 0, so whoever shows the pop-up places it afterwards from the
 * finished size.
 */
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailLinePPVW.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr const char* kLinePopupRgb = "E8ECEF";
constexpr double kLinePopupOpacity = 0.65;
constexpr double kLinePopupRadius = 2;
constexpr double kLinePopupFontSize = 11;
// Room between a row's title and its value.
constexpr double kLinePopupGap = 6;
constexpr const char* kLinePopupDateFormat = "yy-MM-dd";

}  // namespace

std::shared_ptr<PXMEconomicCalendarDetailLinePPVW> PXMEconomicCalendarDetailLinePPVW::initWithModel(
    std::shared_ptr<const PXMEconomicCalendarListDTO> model) {
    auto popup = std::make_shared<PXMEconomicCalendarDetailLinePPVW>();
    popup->model_ = std::move(model);
    popup->p_setupViews();
    return popup;
}

void PXMEconomicCalendarDetailLinePPVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::fromHex(kLinePopupRgb)->withAlpha(kLinePopupOpacity));
    layer()->setCornerRadius(kLinePopupRadius);

    const ui::Font font = ui::Font::system(kLinePopupFontSize);
    // Title and value share one font, and the value is right-aligned, so the values line up at the
    // right edge once the rows have equal width. The colon and space belong to the title and count
    // towards its measured width.
    const auto row = [&font](const char* key, const ui::Color& titleColour, const std::string& value,
                             const ui::Color& valueColour) {
        return PXMTitleValueNewView::initWithDirection(PXMTitleValueDirectionHorizontal,
                                                       BundleEx::localized(key) + ": ", font, titleColour,
                                                       ui::TextAlignment::left, value, font, valueColour,
                                                       ui::TextAlignment::right);
    };
    const auto eventTime = model_->u_eventTime();
    timeView_ = row("Home_Genius_Filter_Time", theme.subtitleColor,
                    eventTime ? PXMDateFormatter::stringFromDate(*eventTime, kLinePopupDateFormat, false) : "--",
                    theme.subtitleColor);
    actualView_ = row("Calendar_Current_Value", theme.titleColor, model_->u_actual().value_or("--"),
                      theme.trendColor(model_->u_actualTrend()));
    forecastView_ = row("Calendar_Forecast_Value", theme.titleColor, model_->u_forecast().value_or("--"),
                        theme.titleColor);
    previousView_ = row("Calendar_Preview_Value", theme.titleColor, model_->u_previous().value_or("--"),
                        theme.titleColor);

    // The rows get the width of the widest one. A title of 40 and a value of 52 give 40 + 52 + 6 =
    // 98, and a shorter row leaves its spare room between title and value.
    const auto rows = {timeView_, actualView_, forecastView_, previousView_};
    double widest = 0;
    for (const auto& view : rows) {
        widest = std::max(widest, view->titleLabel()->intrinsicContentSize().width +
                                      view->valueLabel()->intrinsicContentSize().width + kLinePopupGap);
    }
    double top = kInset;
    for (const auto& view : rows) {
        view->setFrame({kSide, top, widest, kRowHeight});
        addSubview(view);
        top += kRowHeight;
    }
    // After four rows top is 4 + 4 * 19 = 80, so the height is 84; a widest row of 98 makes the
    // width 114.
    setFrame({0, 0, widest + 2 * kSide, top + kInset});
}
