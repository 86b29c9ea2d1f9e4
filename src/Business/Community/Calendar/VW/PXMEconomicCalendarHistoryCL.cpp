/*
 * Builds one table row of four labels on an inset band and fills it from a model. pxm_initUI
 * creates the views, and has to run before setIndex paints the band or setModel writes the labels,
 * since both use those views unchecked. The two setters touch different views, so they may be
 * called in either order.
 */
#include "Business/Community/Calendar/VW/PXMEconomicCalendarHistoryCL.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIScreen+Scaled.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/DateFormatter.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

// The side and the inset are used as they stand, while the time's width, its gap and the font size
// pass through zt_shorterSideScaled.
constexpr double kHistoryBandSide = 20;
constexpr double kHistoryLabelInset = 5;
constexpr double kHistoryTimeWidth = 92;
constexpr double kHistoryTimeGap = 48;
constexpr double kHistoryFontSize = 13;
constexpr const char* kHistoryTimeFormat = "yy-MM-dd HH:mm";

std::shared_ptr<ui::Label> historyColumnLabel(ui::TextAlignment alignment) {
    auto label = createACustomStyleLabelWithText(
        std::nullopt, CommonKit::numberFontWithFontName("Roboto-Regular", zt_shorterSideScaled(kHistoryFontSize)),
        PXMThemeManager::sharedManager().titleColor, alignment);
    // The constraints fix the column widths, so a long value shrinks to fit instead of being cut
    // off.
    label->setAdjustsFontSizeToFitWidth(true);
    return label;
}

}  // namespace

void PXMEconomicCalendarHistoryCL::pxm_initUI() {
    ui::View& content = *contentView();
    container_ = std::make_shared<ui::View>();
    pxm_addChildView(content, container_);
    pxm_createMasonries(*container_, [&content](ui::ConstraintMaker& make) {
        make.left().right().equalTo(content).inset(kHistoryBandSide);
        make.top().bottom().equalTo(content);
    });
    timeLabel_ = historyColumnLabel(ui::TextAlignment::left);
    actualLabel_ = historyColumnLabel(ui::TextAlignment::center);
    forecastLabel_ = historyColumnLabel(ui::TextAlignment::center);
    previousLabel_ = historyColumnLabel(ui::TextAlignment::center);
    ui::View& band = *container_;
    // All four labels join the band before any is constrained, because the constraints tie them to
    // one another.
    for (const auto& label : {timeLabel_, actualLabel_, forecastLabel_, previousLabel_}) pxm_addChildView(band, label);
    pxm_createMasonries(*timeLabel_, [&band](ui::ConstraintMaker& make) {
        make.left().equalTo(band).offset(kHistoryLabelInset);
        make.width().equalTo(zt_shorterSideScaled(kHistoryTimeWidth));
        make.centerY().equalTo(band);
    });
    pxm_createMasonries(*actualLabel_, [this, &band](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*timeLabel_)).offset(zt_shorterSideScaled(kHistoryTimeGap));
        make.centerY().equalTo(band);
    });
    pxm_createMasonries(*forecastLabel_, [this, &band](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*actualLabel_)).offset(kHistoryLabelInset);
        make.width().equalTo(*actualLabel_);
        make.centerY().equalTo(band);
    });
    // The right edge closes the chain and so settles the width shared by the three value columns.
    // With a band of 335 and unscaled sizes, 5 + 92 + 48 = 145 goes to the time and 5 to the right
    // edge; less two gaps of 5, the remaining 185 gives 175 / 3, about 58 each.
    pxm_createMasonries(*previousLabel_, [this, &band](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*forecastLabel_)).offset(kHistoryLabelInset);
        make.width().equalTo(*actualLabel_);
        make.right().equalTo(band).offset(-kHistoryLabelInset);
        make.centerY().equalTo(band);
    });
    // Gives the band a colour before a row number is known; it needs container_ to exist.
    setIndex(0);
}

void PXMEconomicCalendarHistoryCL::setIndex(int64_t index) {
    index_ = index;
    // Rows 0, 2 and 4 get the tint, rows 1 and 3 the theme's background.
    container_->setBackgroundColor(index % 2 == 0 ? *ui::Color::fromHex(kEvenRowRgb)
                                                  : PXMThemeManager::sharedManager().backgroundColor);
}

void PXMEconomicCalendarHistoryCL::setModel(std::shared_ptr<PXMEconomicCalendarListDTO> model) {
    model_ = std::move(model);
    // A null model is stored, but the labels keep their text.
    if (!model_) return;
    const auto time = model_->u_eventTime();
    timeLabel_->setText(time ? DateFormatter(kHistoryTimeFormat).stringFromDate(*time) : "--");
    actualLabel_->setText(model_->u_actual().value_or("--"));
    // The colour is set on each fill, since a reused row still has that of its last model.
    actualLabel_->setTextColor(PXMThemeManager::sharedManager().trendColor(model_->u_actualTrend()));
    forecastLabel_->setText(model_->u_forecast().value_or("--"));
    previousLabel_->setText(model_->u_previous().value_or("--"));
}
