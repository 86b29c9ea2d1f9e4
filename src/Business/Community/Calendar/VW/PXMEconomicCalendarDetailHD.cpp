/*
 * Builds the header of an event's detail page: title, time, a panel of three values, an optional
 * text and chart, and a thin closing strip. initWithModel stores both records and then runs
 * p_setupViews, which reads them once. The title, text and chart come from model_, which may be
 * null; the time and the values come from listModel_, which must not be. The views form one
 * vertical chain, from which the header works out its own height and sets its frame as the last
 * step.
 */
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailHD.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailLineVW.h"
#include "Extension/NSString+Format.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/DateFormatter.h"
#include "core/RunLoop.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kDetailHeaderSide = 20;
constexpr double kDetailHeaderTitleTop = 10;
constexpr double kDetailHeaderTimeTop = 4;
constexpr double kDetailHeaderPanelTop = 10;
constexpr double kDetailHeaderTileInset = 12;
constexpr double kDetailHeaderTileSide = 15;
constexpr double kDetailHeaderContentTop = 12;
constexpr double kDetailHeaderStripTop = 15;
constexpr double kDetailHeaderChartTop = 15;
constexpr double kDetailHeaderStripHeight = 8;
constexpr double kDetailHeaderTileSpacing = 4;
constexpr double kDetailHeaderPanelRadius = 4;
constexpr const char* kDetailHeaderPanelRgb = "F6F8FA";
constexpr const char* kDetailHeaderStripRgb = "F4F9FF";
constexpr const char* kDetailHeaderTimeFormat = "MM-dd HH:mm";

}  // namespace

std::shared_ptr<PXMEconomicCalendarDetailHD> PXMEconomicCalendarDetailHD::initWithModel(
    std::shared_ptr<const PXMEconomicCalendarDetailDTO> model, std::shared_ptr<PXMEconomicCalendarListDTO> listModel) {
    auto header = std::make_shared<PXMEconomicCalendarDetailHD>();
    header->model_ = std::move(model);
    header->listModel_ = std::move(listModel);
    header->p_setupViews();
    return header;
}

// Gives an empty string for an event without a time, the plain time for one that has passed, and
// the time inside a "will publish" phrase for one still to come. The current time is passed in, so
// the method reads no clock itself.
std::string PXMEconomicCalendarDetailHD::p_handleEventTime(const PXMEconomicCalendarListDTO& event, int64_t nowMs) {
    const auto time = event.u_eventTime();
    if (!time) return "";
    const std::string text = DateFormatter(kDetailHeaderTimeFormat).stringFromDate(*time);
    // The raw tick count is compared with nowMs, which relies on Date counting milliseconds from
    // the same epoch. An event exactly at nowMs counts as passed and gets the plain time.
    if (time->time_since_epoch().count() <= nowMs) return text;
    return stringWithFormat(BundleEx::localized("Calendar_Will_Publish_At"), {text});
}

// Creates a tile without adding it to a parent; p_setupViews does that and sets the constraints. A
// missing value shows as "--", so the three tiles stay in place whatever data has arrived.
std::shared_ptr<PXMTitleValueNewView> PXMEconomicCalendarDetailHD::makeTile(const std::optional<std::string>& value,
                                                                            const ui::Color& colour,
                                                                            const char* captionKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    // The upper label carries the value, the lower one its caption.
    auto tile = PXMTitleValueNewView::initWithDirection(
        PXMTitleValueDirectionVertical, value.value_or("--"), CommonKit::numberFontWithFontName("Roboto-Medium", 16),
        colour, ui::TextAlignment::center, BundleEx::localized(captionKey), ui::Font::system(12), theme.lightTitleColor,
        ui::TextAlignment::center);
    tile->setSpacing(kDetailHeaderTileSpacing);
    return tile;
}

void PXMEconomicCalendarDetailHD::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    ui::View& self = *this;
    setBackgroundColor(theme.backgroundColor);

    // The label is created even when model_ is null, because the time, the panel and the text take
    // their left and right edges from it.
    titleLabel_ = createACustomStyleLabelWithText(model_ ? model_->eventTitle : std::nullopt,
                                                  ui::Font::system(17, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setPreferredMaxLayoutWidth(width - 2 * kDetailHeaderSide);
    pxm_addChildView(self, titleLabel_);
    // This sets the column for the views that copy the title's edges: with a width of 375 it runs
    // from 20 to 355. The preferred layout width above is the same 335, so the title wraps as it
    // is measured.
    pxm_createMasonries(*titleLabel_, [&self, width](ui::ConstraintMaker& make) {
        make.left().equalTo(self).offset(kDetailHeaderSide);
        make.top().equalTo(self).offset(kDetailHeaderTitleTop);
        make.width().equalTo(width - 2 * kDetailHeaderSide);
    });

    // The clock is read once, while the header is built. The wording does not change by itself
    // when the event time passes.
    timeLabel_ = createACustomStyleLabelWithText(
        p_handleEventTime(*listModel_, core::RunLoop::main().clock().wallMs()), ui::Font::system(12),
        theme.lightTitleColor, ui::TextAlignment::left);
    pxm_addChildView(self, timeLabel_);
    pxm_createMasonries(*timeLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kDetailHeaderTimeTop);
    });

    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(*ui::Color::fromHex(kDetailHeaderPanelRgb));
    container_->layer()->setCornerRadius(kDetailHeaderPanelRadius);
    pxm_addChildView(self, container_);
    pxm_createMasonries(*container_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*timeLabel_)).offset(kDetailHeaderPanelTop);
    });
    // The current value takes its colour from its trend, while the forecast and previous values
    // use the plain title colour.
    actualView_ = makeTile(listModel_->u_actual(), PXMThemeManager::sharedManager().trendColor(listModel_->u_actualTrend()), "Calendar_Current_Value");
    forecastView_ = makeTile(listModel_->u_forecast(), theme.titleColor, "Calendar_Forecast_Value");
    previousView_ = makeTile(listModel_->u_previous(), theme.titleColor, "Calendar_Preview_Value");
    ui::View& panel = *container_;
    for (const auto& tile : {actualView_, forecastView_, previousView_}) pxm_addChildView(panel, tile);
    // The tile's top and bottom insets give the panel its height, as container_ has none of its
    // own.
    pxm_createMasonries(*actualView_, [&panel](ui::ConstraintMaker& make) {
        make.left().equalTo(panel).offset(kDetailHeaderTileSide);
        make.top().bottom().equalTo(panel).inset(kDetailHeaderTileInset);
    });
    pxm_createMasonries(*forecastView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*actualView_)).offset(kDetailHeaderTileSide);
        make.top().bottom().width().equalTo(*actualView_);
    });
    // Both side margins and the equal widths together fix the tile size, so no width is stated.
    // With a panel 335 wide, four spaces of 15 leave 275, or about 91.7 for a tile. Without the
    // right edge set here the widths would be open.
    pxm_createMasonries(*previousView_, [this, &panel](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*forecastView_)).offset(kDetailHeaderTileSide);
        make.top().bottom().width().equalTo(*actualView_);
        make.right().equalTo(panel).offset(-kDetailHeaderTileSide);
    });

    // Points to the lowest view placed so far. The optional text and chart move it on when they
    // are present, so the next view closes up without a gap for a missing one.
    ui::View* above = container_.get();
    if (model_ && model_->eventContent && !model_->eventContent->empty()) {
        contentLabel_ = createACustomStyleLabelWithText(model_->eventContent, ui::Font::system(12), theme.titleColor,
                                                        ui::TextAlignment::justified);
        contentLabel_->setNumberOfLines(0);
        contentLabel_->setPreferredMaxLayoutWidth(width - 2 * kDetailHeaderSide);
        pxm_addChildView(self, contentLabel_);
        pxm_createMasonries(*contentLabel_, [this](ui::ConstraintMaker& make) {
            make.left().right().equalTo(*titleLabel_);
            make.top().equalTo(ui::bottomAnchor(*container_)).offset(kDetailHeaderContentTop);
        });
        above = contentLabel_.get();
    }

    // Space above the closing strip: 15 after the panel or the text, but 0 after the chart, which
    // the strip touches directly.
    double stripTop = kDetailHeaderStripTop;
    if (model_ && model_->u_showChart()) {
        lineView_ = PXMEconomicCalendarDetailLineVW::initWithModel(model_);
        // The chart view already has its size when initWithModel returns. That size is repeated as
        // constraints, so that it also counts when the header's height is worked out.
        const ui::Size chartSize = lineView_->frame().size;
        pxm_addChildView(self, lineView_);
        pxm_createMasonries(*lineView_, [&self, above, chartSize](ui::ConstraintMaker& make) {
            make.left().equalTo(self);
            make.top().equalTo(ui::bottomAnchor(*above)).offset(kDetailHeaderChartTop);
            make.width().equalTo(chartSize.width);
            make.height().equalTo(chartSize.height);
        });
        above = lineView_.get();
        stripTop = 0;
    }

    grayView_ = std::make_shared<ui::View>();
    grayView_->setBackgroundColor(*ui::Color::fromHex(kDetailHeaderStripRgb));
    pxm_addChildView(self, grayView_);
    pxm_createMasonries(*grayView_, [&self, above, stripTop](ui::ConstraintMaker& make) {
        make.left().right().equalTo(self);
        make.top().equalTo(ui::bottomAnchor(*above)).offset(stripTop);
        make.height().equalTo(kDetailHeaderStripHeight);
        // Completes the chain from the header's top to its bottom. The fitting call below needs it
        // to derive a height from the content.
        make.bottom().equalTo(self);
    });

    // Solves the layout for a fixed width: the width is required, while the height of 0 is a weak
    // wish that the content overrides. It has to come after all views and constraints are in
    // place, or the frame would miss the later ones.
    const ui::Size size = ui::systemLayoutSizeFittingSize(self, {width, 0}, ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    setFrame({0, 0, width, size.height});
}
