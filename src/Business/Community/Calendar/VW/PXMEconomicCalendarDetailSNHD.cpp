/*
 * Lays out a caption line and a line of four column titles with constraints, inside a frame as
 * wide as the shorter side. The frame is set before p_setupViews ties the labels to this view's
 * edges. The constraints form a chain: the caption hangs on the icon, the time title on the icon's
 * bottom, and the value titles follow one another from the time title to the right edge.
 */
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailSNHD.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIScreen+Scaled.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kHistoryHeaderSide = 20;
constexpr double kHistoryHeaderColumnSide = 25;
constexpr double kHistoryHeaderIconTop = 15;
constexpr double kHistoryHeaderIconWidth = 5.5;
constexpr double kHistoryHeaderIconHeight = 13;
constexpr double kHistoryHeaderCaptionGap = 3;
constexpr double kHistoryHeaderColumnsTop = 14;
constexpr double kHistoryHeaderTimeWidth = 92;
constexpr double kHistoryHeaderTimeGap = 48;
constexpr double kHistoryHeaderColumnGap = 5;
constexpr double kHistoryHeaderCaptionFont = 15;
constexpr double kHistoryHeaderColumnFont = 12;

// The font size follows the shorter side, and the text may shrink further, because the value
// columns share what width is left and a long translation can be wider than its column.
std::shared_ptr<ui::Label> historyHeaderColumn(const char* key, ui::TextAlignment alignment) {
    auto label = createACustomStyleLabelWithText(BundleEx::localized(key),
                                                 ui::Font::system(zt_shorterSideScaled(kHistoryHeaderColumnFont)),
                                                 PXMThemeManager::sharedManager().lightTitleColor, alignment);
    label->setAdjustsFontSizeToFitWidth(true);
    return label;
}

}  // namespace

std::shared_ptr<PXMEconomicCalendarDetailSNHD> PXMEconomicCalendarDetailSNHD::create() {
    auto header = std::make_shared<PXMEconomicCalendarDetailSNHD>();
    header->setFrame({0, 0, zt_shorterSide(), viewHeight()});
    header->p_setupViews();
    return header;
}

void PXMEconomicCalendarDetailSNHD::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    ui::View& self = *this;
    arrowImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_calendar_label"));
    pxm_addChildView(self, arrowImageView_);
    // The icon's bottom lies at 15 + 13 = 28, and the gap of 14 then starts the column titles at
    // 42 of the header's 64.
    pxm_createMasonries(*arrowImageView_, [&self](ui::ConstraintMaker& make) {
        make.left().equalTo(self).offset(kHistoryHeaderSide);
        make.top().equalTo(self).offset(kHistoryHeaderIconTop);
        make.width().equalTo(kHistoryHeaderIconWidth);
        make.height().equalTo(kHistoryHeaderIconHeight);
    });
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Calendar_History_Datas"),
                                                  ui::Font::system(kHistoryHeaderCaptionFont, ui::FontWeight::semibold),
                                                  theme.titleColor, ui::TextAlignment::left);
    pxm_addChildView(self, titleLabel_);
    // Pinned at both sides, so a long caption ends 20 short of the right edge instead of running
    // past it.
    pxm_createMasonries(*titleLabel_, [this, &self](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*arrowImageView_)).offset(kHistoryHeaderCaptionGap);
        make.centerY().equalTo(*arrowImageView_);
        make.right().equalTo(self).offset(-kHistoryHeaderSide);
    });
    timeLabel_ = historyHeaderColumn("Calendar_Publish_Time", ui::TextAlignment::left);
    actualLabel_ = historyHeaderColumn("Calendar_Current_Value", ui::TextAlignment::center);
    forecastLabel_ = historyHeaderColumn("Calendar_Forecast_Value", ui::TextAlignment::center);
    previousLabel_ = historyHeaderColumn("Calendar_Preview_Value", ui::TextAlignment::center);
    // The titles join the view before they are constrained, since a constraint between two views
    // needs them in one hierarchy.
    for (const auto& label : {timeLabel_, actualLabel_, forecastLabel_, previousLabel_}) pxm_addChildView(self, label);
    pxm_createMasonries(*timeLabel_, [this, &self](ui::ConstraintMaker& make) {
        make.left().equalTo(self).offset(kHistoryHeaderColumnSide);
        make.top().equalTo(ui::bottomAnchor(*arrowImageView_)).offset(kHistoryHeaderColumnsTop);
        make.width().equalTo(zt_shorterSideScaled(kHistoryHeaderTimeWidth));
    });
    // No width is set here: the two columns after it copy this one's, and the last is pinned on
    // the right, so the three split the rest evenly. If the scaled sizes were 92 and 48 in a width
    // of 375, the columns would run from 165 to 350, less two gaps of 5, about 58.3 apiece.
    pxm_createMasonries(*actualLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*timeLabel_)).offset(zt_shorterSideScaled(kHistoryHeaderTimeGap));
        make.centerY().equalTo(*timeLabel_);
    });
    pxm_createMasonries(*forecastLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*actualLabel_)).offset(kHistoryHeaderColumnGap);
        make.width().equalTo(*actualLabel_);
        make.centerY().equalTo(*timeLabel_);
    });
    pxm_createMasonries(*previousLabel_, [this, &self](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*forecastLabel_)).offset(kHistoryHeaderColumnGap);
        make.width().equalTo(*actualLabel_);
        // This pin closes the chain; without it nothing but the texts' own sizes would settle the
        // shared column width.
        make.right().equalTo(self).offset(-kHistoryHeaderColumnSide);
        make.centerY().equalTo(*timeLabel_);
    });
}
