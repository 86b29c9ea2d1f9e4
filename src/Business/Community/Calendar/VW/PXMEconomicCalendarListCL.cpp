/*
 * Builds the row of one calendar event once, then refills it for each model. pxm_initUI runs its
 * four setup steps in a fixed order, because later views are constrained to earlier ones. setModel
 * reads the clock once, fills the labels and leaves the actual value to fillActual, which shows
 * either the value or the remind button lying over it. A tap on that button goes to
 * p_onRemindAction, which opens the login link or the warning sheet.
 */
#include "Business/Community/Calendar/VW/PXMEconomicCalendarListCL.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarAddWarningSTVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/Common/View/PXMLabel.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/DateFormatter.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/StarRatingView.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextAttachment.h"

namespace {

constexpr double kEventRowSide = 20;
constexpr double kEventRowTitleLeft = 98;
constexpr double kEventRowValuesTop = 12;
constexpr double kEventRowValueGap = 10;
constexpr double kEventRowValueHeight = 18;
constexpr double kEventRowStarSize = 14;
constexpr double kEventRowFlagSize = 13;
// The plain separator is placed at half this height, 11 above the row's bottom, level with the
// middle of the band.
constexpr double kEventRowBandHeight = 22;
constexpr double kEventRowBandInset = 15;
constexpr const char* kEventRowBandLineRgb = "D6E6FF";
constexpr const char* kEventRowBandImage = "icon_calendar_arrow_background";
// The image's pointed end and its rounded end, kept whole when it stretches.
constexpr double kEventRowBandImagePoint = 10;
constexpr double kEventRowBandImageEnd = 3;
constexpr const char* kEventRowTimeFormat = "HH:mm";
constexpr const char* kEventRowLoginLink = "vexlin://qzr/app/login";

// The -2 drops the square image slightly below the text's baseline, so it looks centred beside the
// letters.
ui::AttributedString eventRowInlineImage(const std::string& name, double side) {
    return ui::AttributedString::attachment(ui::TextAttachment::image(ui::Image::named(name), {0, -2, side, side}));
}

// The value sits in the column's title slot and the caption in its value slot, which is why the
// rest of the code writes values through titleLabel().
std::shared_ptr<PXMTitleValueNewView> eventRowValueColumn(const char* captionKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto column = PXMTitleValueNewView::initWithDirection(
        PXMTitleValueDirectionVertical, "--", CommonKit::numberFontWithFontName("Roboto-Regular", 13), theme.titleColor,
        ui::TextAlignment::center, BundleEx::localized(captionKey), ui::Font::system(12), theme.subtitleColor,
        ui::TextAlignment::center);
    return column;
}

}  // namespace

// setupValues must come first: the left column, the band and the remind button are all constrained
// to titleLabel_ or actualView_.
void PXMEconomicCalendarListCL::pxm_initUI() {
    setupValues();
    setupLeftColumn();
    setupBand();
    setupRemindButton();
}

void PXMEconomicCalendarListCL::setupValues() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    // At a screen width of 375 this is 375 - 98 - 20 = 257, and each value column below gets (257
    // - 20) / 3 = 79.
    const double titleWidth = zt_shorterSide() - kEventRowTitleLeft - kEventRowSide;
    titleLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(14, ui::FontWeight::medium),
                                                  theme.titleColor, ui::TextAlignment::left);
    titleLabel_->setNumberOfLines(2);
    // Matches the width constraint below, so the label works out its height for two lines at the
    // width it will really have.
    titleLabel_->setPreferredMaxLayoutWidth(titleWidth);
    pxm_addChildView(content, titleLabel_);
    pxm_createMasonries(*titleLabel_, [&content, titleWidth](ui::ConstraintMaker& make) {
        make.top().equalTo(content);
        make.left().equalTo(content).offset(kEventRowTitleLeft);
        make.width().equalTo(titleWidth);
    });
    const double columnWidth = (titleWidth - 2 * kEventRowValueGap) / 3;
    actualView_ = eventRowValueColumn("Calendar_Current_Value");
    forecastView_ = eventRowValueColumn("Calendar_Forecast_Value");
    previousView_ = eventRowValueColumn("Calendar_Preview_Value");
    // Holds the column placed last, and is null for the first one, which starts at the title's
    // left edge. The closure captures it by value, so each column is tied to its own neighbour.
    ui::View* left = nullptr;
    for (const auto& column : {actualView_, forecastView_, previousView_}) {
        pxm_addChildView(content, column);
        pxm_createMasonries(*column, [this, left, columnWidth](ui::ConstraintMaker& make) {
            if (left) {
                make.left().equalTo(ui::rightAnchor(*left)).offset(kEventRowValueGap);
            } else {
                make.left().equalTo(*titleLabel_);
            }
            make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kEventRowValuesTop);
            make.width().equalTo(columnWidth);
        });
        // The fixed height keeps the value's line open when fillActual empties it; the remind
        // button takes its size from this label and would otherwise shrink with it.
        pxm_createMasonries(*column->titleLabel(), [](ui::ConstraintMaker& make) {
            make.height().equalTo(kEventRowValueHeight);
        });
        left = column.get();
    }
}

// Ties the left column to the right one: the time is centred on the title, the stars end level
// with the value columns, and the currency stands 5 above the stars. A title of two lines
// therefore moves the lower pair down with the values.
void PXMEconomicCalendarListCL::setupLeftColumn() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    timeLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(12), theme.subtitleColor,
                                                 ui::TextAlignment::left);
    pxm_addChildView(content, timeLabel_);
    pxm_createMasonries(*timeLabel_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kEventRowSide);
        make.centerY().equalTo(*titleLabel_);
        make.height().equalTo(17);
    });
    starView_ = std::make_shared<ui::StarRatingView>(static_cast<int>(PXMEconomicCalendarListDTO::kMaxLevel),
                                                     kEventRowStarSize, ui::Image::named("icon_calendar_star_empty"),
                                                     ui::Image::named("icon_calendar_star_fill"));
    pxm_addChildView(content, starView_);
    pxm_createMasonries(*starView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*timeLabel_);
        make.bottom().equalTo(*actualView_);
        // The width is exactly one star size per level, so it follows kMaxLevel if that changes.
        make.width().equalTo(kEventRowStarSize * PXMEconomicCalendarListDTO::kMaxLevel);
        make.height().equalTo(kEventRowStarSize);
    });
    currencyLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(15, ui::FontWeight::medium),
                                                     theme.titleColor, ui::TextAlignment::left);
    pxm_addChildView(content, currencyLabel_);
    pxm_createMasonries(*currencyLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*timeLabel_);
        make.bottom().equalTo(ui::topAnchor(*starView_)).offset(-5);
        make.height().equalTo(19);
    });
}

void PXMEconomicCalendarListCL::setupBand() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    normalSeperateView_ = std::make_shared<ui::View>();
    normalSeperateView_->setBackgroundColor(theme.separatorColor);
    pxm_addChildView(content, normalSeperateView_);
    pxm_createMasonries(*normalSeperateView_, [&content, &theme](ui::ConstraintMaker& make) {
        make.left().right().equalTo(content).inset(kEventRowSide);
        make.bottom().equalTo(content).offset(-kEventRowBandHeight / 2);
        make.height().equalTo(theme.separatorHeight);
    });
    // The band is opaque and added after the plain separator, so showing it covers that line and
    // the separator need not be hidden.
    bottomTimeView_ = std::make_shared<ui::View>();
    bottomTimeView_->setBackgroundColor(theme.backgroundColor);
    pxm_addChildView(content, bottomTimeView_);
    // Completes the vertical chain from the title at the top to the row's bottom, which gives the
    // row its height. A hidden view still takes part in layout, so the 22 are there whether or not
    // the band shows.
    pxm_createMasonries(*bottomTimeView_, [this, &content](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.top().equalTo(ui::bottomAnchor(*actualView_));
        make.height().equalTo(kEventRowBandHeight);
    });
    ui::View& band = *bottomTimeView_;
    seperateView_ = std::make_shared<ui::View>();
    seperateView_->setBackgroundColor(*ui::Color::fromHex(kEventRowBandLineRgb));
    pxm_addChildView(band, seperateView_);
    pxm_createMasonries(*seperateView_, [&band](ui::ConstraintMaker& make) {
        make.left().right().equalTo(band);
        make.centerY().equalTo(band);
        make.height().equalTo(1);
    });
    // The time stands on a tag whose point meets the line; the tag stretches
    // between its ends with the time's width.
    arrowImageView_ = std::make_shared<ui::ImageView>();
    // If the image can't be found, the view stays empty and the time is shown without a tag behind
    // it.
    if (const auto tag = ui::Image::named(kEventRowBandImage)) {
        arrowImageView_->setImage(tag->resizableWithCapInsets({0, kEventRowBandImagePoint, 0, kEventRowBandImageEnd}));
    }
    // Added before the label so that the time is drawn on top of the tag.
    pxm_addChildView(band, arrowImageView_);
    bottomTimeLabel_ = PXMLabel::labelWithInset({0, kEventRowBandInset, 0, kEventRowBandInset}, "", theme.titleColor,
                                                ui::Font::system(13), ui::TextAlignment::center);
    pxm_addChildView(band, bottomTimeLabel_);
    // No width is set: the text and its inset of 15 on either side decide it, and the tag behind
    // copies the label's edges.
    pxm_createMasonries(*bottomTimeLabel_, [&band](ui::ConstraintMaker& make) {
        make.right().equalTo(band).offset(-kEventRowSide);
        make.centerY().equalTo(band);
        make.height().equalTo(kEventRowBandHeight);
    });
    // Comes last because it needs bottomTimeLabel_, which is created after the image view.
    pxm_createMasonries(*arrowImageView_, [this](ui::ConstraintMaker& make) {
        make.left().right().top().bottom().equalTo(*bottomTimeLabel_);
    });
    // Stays hidden until setModel finds u_showTimeSeperate set.
    bottomTimeView_->setHidden(true);
}

// Lays the button exactly over the actual value's label. Being added last, it lies above the value
// column and receives the tap.
void PXMEconomicCalendarListCL::setupRemindButton() {
    remindButton_ = std::make_shared<ui::Button>();
    remindButton_->setIdentifier("calendar_remind");
    remindButton_->addTarget(core::weakCallback(this, [](PXMEconomicCalendarListCL& row, auto&&...) {
                                 row.p_onRemindAction();
                             }),
                             ui::ControlEvents::touchUpInside);
    pxm_addChildView(*contentView(), remindButton_);
    pxm_createMasonries(*remindButton_, [this](ui::ConstraintMaker& make) {
        make.left().right().top().bottom().equalTo(*actualView_->titleLabel());
    });
    remindButton_->setHidden(true);
}

void PXMEconomicCalendarListCL::p_onRemindAction() {
    // The event is tested again with the time of the tap, as the button may still be showing from
    // an earlier fill. A row without a model also stops here.
    if (!model_ || !model_->isToComeAt(core::RunLoop::main().clock().wallMs())) return;
    if (!PXMUserManager::sharedManager().isLogin()) {
        // The tap isn't remembered past this return, so the user has to tap again after logging
        // in.
        PXMRouter::openURLString(kEventRowLoginLink);
        return;
    }
    PXMEconomicCalendarAddWarningSTVW::viewWithModel(model_, model_->u_remindStatus())
        ->showSheetViewStyleOnParentController(nullptr);
}

void PXMEconomicCalendarListCL::setModel(std::shared_ptr<PXMEconomicCalendarListDTO> model) {
    model_ = std::move(model);
    // With a null model the views keep what they showed before, though p_onRemindAction then
    // ignores taps.
    if (!model_) return;
    // One reading serves both fillActual and the band's label, so the two can't disagree within a
    // fill.
    const int64_t nowMs = core::RunLoop::main().clock().wallMs();
    const auto time = model_->u_eventTime();
    timeLabel_->setText(time ? DateFormatter(kEventRowTimeFormat).stringFromDate(*time) : "");
    // The space parts the code from the flag and is left out when there is no currency. Attributed
    // text carries its own style, so the label's font and colour are passed along.
    ui::AttributedString currency(model_->currency ? *model_->currency + " " : "",
                                  {.font = currencyLabel_->font(), .foregroundColor = currencyLabel_->textColor()});
    if (const auto flag = model_->u_flagImageName()) currency.append(eventRowInlineImage(*flag, kEventRowFlagSize));
    currencyLabel_->setAttributedText(currency);
    // The score is a share of the full row, not a count of stars: with a maximum of 4, level 2
    // would give 0.5. The cast keeps the fraction.
    starView_->setScore(static_cast<double>(model_->level) / PXMEconomicCalendarListDTO::kMaxLevel);
    titleLabel_->setText(model_->eventTitle.value_or(""));
    forecastView_->titleLabel()->setText(model_->u_forecast().value_or("--"));
    previousView_->titleLabel()->setText(model_->u_previous().value_or("--"));
    fillActual(nowMs);
    bottomTimeView_->setHidden(!model_->u_showTimeSeperate);
    if (model_->u_showTimeSeperate) {
        // The tag shows the time of this fill, not the event's own time, and doesn't move on until
        // the next setModel.
        bottomTimeLabel_->setText(DateFormatter(kEventRowTimeFormat).stringFromDate(Date(std::chrono::milliseconds(nowMs))));
    }
}

// Needs model_ to be set, which setModel has checked. Both outcomes set the button's visibility
// and the value's text, so a reused row can't keep the bell of one event beside the value of
// another.
void PXMEconomicCalendarListCL::fillActual(int64_t nowMs) {
    const auto& value = actualView_->titleLabel();
    const bool toCome = model_->isToComeAt(nowMs);
    remindButton_->setHidden(!toCome);
    if (toCome) {
        // The bell is the button's own image, in place of the value.
        value->setAttributedText(std::nullopt);
        // Emptied so that no old value or "--" shows through beneath the bell.
        value->setText("");
        // The icon is picked at each fill, so a changed u_remindStatus shows only after setModel
        // is called again.
        remindButton_->setImage(
            ui::Image::named(model_->u_remindStatus() ? "icon_calendar_alerted" : "icon_calendar_alert"),
            ui::ControlState::normal);
        return;
    }
    // Attributed text is cleared before the plain text is set; in the other order the clearing
    // could wipe the new value.
    value->setAttributedText(std::nullopt);
    value->setText(model_->u_actual().value_or("--"));
    value->setTextColor(PXMThemeManager::sharedManager().trendColor(model_->u_actualTrend()));
}
