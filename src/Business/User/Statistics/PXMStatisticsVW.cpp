/*
 * Builds the page's header with placeholder figures, lays it out once for the screen's shorter
 * side, and later swaps in real figures through handle(). Setup creates all the views first,
 * because p_layout reads the sizes that some buttons were fitted to and walks the row and tile
 * arrays. handle() stores the model and the records, then refreshes the upper sections from the
 * model and the master panel from the records, each independently of the other. The week and month
 * buttons redraw the master panel from the stored records without a new request.
 */
#include "Business/User/Statistics/PXMStatisticsVW.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCL.h"
#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCLView.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingDataView.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/DateFormatter.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kStatisticsHeaderHeight = 320;
// Five rows 20 high, starting at 20 with a pitch of 28, end at 20 + 4 * 28 + 20 = 152, which
// leaves 8 points below them. A sixth row would need a taller card.
constexpr double kStatisticsCardHeight = 160;
constexpr double kStatisticsCardSide = 20;
constexpr double kStatisticsCardTop = 10;
// The width of the pointer's base; its height is kStatisticsCardTop, the strip left free above the
// card's body.
constexpr double kStatisticsCardPointer = 20;
constexpr double kStatisticsCardRowTop = 20;
constexpr double kStatisticsCardRowPitch = 28;
constexpr double kStatisticsPanelGap = 15;
constexpr double kStatisticsPanelInner = 15;
constexpr double kStatisticsRankPanelHeight = 150;
constexpr double kStatisticsRankBarHeight = 28;
constexpr double kStatisticsCheckWidth = 72;
constexpr double kStatisticsMasterHeight = 253;
constexpr double kStatisticsTileHeight = 40;
constexpr double kStatisticsTileTop = 47.5;
constexpr double kStatisticsBottom = 20;
constexpr const char* kStatisticsDatePlaceholder = "0000/00/00";
constexpr const char* kStatisticsMetHex = "FF902A";

// A time of milliseconds since 1970 in the device's time zone; one beyond the calendar is the epoch.
std::string statisticsDate(double milliseconds, const char* pattern) {
    // The bounds come before the cast because converting a NaN, an infinity or a double too large
    // for int64_t is undefined. floor drops the fraction of a millisecond downwards for negative
    // times too.
    const double whole = std::isfinite(milliseconds) && std::abs(milliseconds) < 1e15 ? std::floor(milliseconds) : 0;
    return DateFormatter(pattern).stringFromDate(Date{std::chrono::milliseconds{static_cast<int64_t>(whole)}});
}

// The two labels trade places with figureOnTop: when it is true the figure is the view's title
// label and the caption its value label, otherwise the reverse. Code that updates a column must
// pick the label to match, through statisticsFigure() for the first kind and valueLabel() for the
// second.
std::shared_ptr<PXMTitleValueNewView> statisticsColumn(const char* titleKey, const std::string& value,
                                                       ui::TextAlignment alignment, bool figureOnTop) {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Font figureFont = figureOnTop ? ui::Font::system(14, ui::FontWeight::medium) : ui::Font::system(13);
    const ui::Font captionFont = ui::Font::system(12);
    auto view = figureOnTop ? PXMTitleValueNewView::initWithDirection(
                                  PXMTitleValueDirectionVertical, value, figureFont, theme.titleColor, alignment,
                                  BundleEx::localized(titleKey), captionFont, theme.lightTitleColor, alignment)
                            : PXMTitleValueNewView::initWithDirection(
                                  PXMTitleValueDirectionVertical, BundleEx::localized(titleKey), captionFont,
                                  theme.lightTitleColor, alignment, value, figureFont, theme.titleColor, alignment);
    view->setSpacing(figureOnTop ? 6 : 4);
    return view;
}

// The figure of a column whose figure stands on top of its caption.
ui::Label& statisticsFigure(PXMTitleValueNewView& column) { return *column.titleLabel(); }

std::shared_ptr<ui::View> statisticsLine(const ui::Color& color) {
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(color);
    return line;
}

// A heading: the title in 15-pt medium, a blank, then the second part smaller in its own colour.
ui::AttributedString statisticsHeading(const std::string& title, const std::string& detail,
                                       const ui::Color& detailColor) {
    const auto& theme = PXMThemeManager::sharedManager();
    // The blank is part of the larger run, so the gap before the detail follows the title's font.
    ui::AttributedString heading(title + " ",
                                 {.font = ui::Font::system(15, ui::FontWeight::medium), .foregroundColor = theme.titleColor});
    heading.append(ui::AttributedString(detail, {.font = ui::Font::system(13), .foregroundColor = detailColor}));
    return heading;
}

// A unit after a number and a blank: the unit's own leading blank (it
// follows numbers directly elsewhere) gives way to that blank.
std::string statisticsUnit(const char* key) {
    std::string unit = BundleEx::localized(key);
    // For example " lots" becomes "lots". When the text is empty or all blanks the search finds
    // nothing, and the clipped length simply empties it.
    unit.erase(0, std::min(unit.size(), unit.find_first_not_of(' ')));
    return unit;
}

// Decides between showing a text as sent and showing "--"; a missing text fails as well.
bool statisticsIsNumberText(const std::optional<std::string>& text) { return text && isPlainDecimalText(*text); }

// A link opened from the screen on top, shown only when a screen answers it.
std::shared_ptr<ui::Button> statisticsCheckButton(const char* link, const ui::Color& titleColor, double fontSize) {
    // The action keeps the bare pointer, so link must outlive the button, as a string constant
    // does.
    auto button = createACustomStyleButtonWith(BundleEx::localized("Bonus_Btn_Examine"), titleColor,
                                               ui::Font::system(fontSize), [link](ui::Button&) {
                                                   PXMRouter::openURLString(std::string(link));
                                               });
    // The router is asked just once, when the button is made: a route registered later does not
    // bring the button back.
    button->setHidden(!PXMRouter::canOpenURLString(link));
    return button;
}

}  // namespace

std::shared_ptr<PXMStatisticsVW> PXMStatisticsVW::create() {
    // The views are set up after make_shared, not in a constructor, because the period buttons
    // make weak callbacks to this.
    auto view = std::make_shared<PXMStatisticsVW>();
    view->p_setupViews();
    return view;
}

std::string PXMStatisticsVW::cycleText(double seconds) {
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    if (!(seconds > 0)) return "--";
    // The cycle as a whole number of seconds, as a 32-bit count holds it.
    const double limited = std::min(seconds, double(std::numeric_limits<int32_t>::max()));
    return PXMMasterPerformanceTradingDataView::tradeCycleText(static_cast<int32_t>(limited));
}

void PXMStatisticsVW::p_setupViews() {
    // The order matters twice. Views added later lie over earlier ones, so the card and panels
    // cover the background image, and p_layout must come last since it needs every view in place.
    setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    p_setupHeader();
    p_setupShapeView();
    p_setupProfitView();
    p_setupMasterView();
    p_layout();
}

void PXMStatisticsVW::p_setupHeader() {
    const auto& theme = PXMThemeManager::sharedManager();
    topBackgroudImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_statistics_bg"));
    topBackgroudImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    topBackgroudImageView_->setClipsToBounds(true);
    addSubview(topBackgroudImageView_);
    clockImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_statistics_time"));
    addSubview(clockImageView_);
    welcomeLabel_ = std::make_shared<ui::Label>();
    welcomeLabel_->setFont(ui::Font::system(12));
    welcomeLabel_->setTextColor(theme.subtitleColor);
    // The localized title is a format with a place for the app's name.
    welcomeLabel_->setText(stringWithFormat(BundleEx::localized("Statistics_Title"), {CommonKit::appName()}));
    addSubview(welcomeLabel_);
    dayLabel_ = std::make_shared<ui::Label>();
    addSubview(dayLabel_);
    // Shows the zero count through the same path that later shows the real one, so both are styled
    // alike; the label must already exist.
    p_handleDays(0);
    // Both date columns have the figure below, so handle() writes to their value labels.
    registerTimeView_ =
        statisticsColumn("Statistics_Register_Time", kStatisticsDatePlaceholder, ui::TextAlignment::left, false);
    firstProfitView_ =
        statisticsColumn("Statistics_First_Profit", kStatisticsDatePlaceholder, ui::TextAlignment::left, false);
    addSubview(registerTimeView_);
    addSubview(firstProfitView_);
}

void PXMStatisticsVW::p_setupShapeView() {
    const auto& theme = PXMThemeManager::sharedManager();
    shapeView_ = std::make_shared<ui::View>();
    shapeView_->setBackgroundColor(theme.backgroundColor);
    addSubview(shapeView_);
    struct Row {
        const char* titleKey;
        std::string value;
    };
    // handle() fills these rows by index, 0 for the closed profit up to 4 for the trading cycle,
    // so a change of order here must be made there too.
    const Row rows[] = {
        {"Statistics_Closed_Profit", "$0"},
        {"Statistics_Profit_Transcations", stringWithFormat(BundleEx::localized("Statistics_Count"), {"0"}) + "(0%)"},
        {"Statistics_Current_Leverage", "1:100"},
        {"Genius_Lots_Number", "0 " + statisticsUnit("Deal_Lot")},
        {"Statistics_Transcation_Cycles", "0 " + statisticsUnit("Hours")},
    };
    for (const Row& row : rows) {
        auto view = PXMTTitleValueVW::initWithDirection(PXMTitleValueDirectionHorizontal,
                                                        BundleEx::localized(row.titleKey), ui::Font::system(13),
                                                        theme.titleColor, ui::TextAlignment::left, row.value,
                                                        ui::Font::system(13), theme.titleColor, ui::TextAlignment::right);
        shapeView_->addSubview(view);
        // The array keeps the rows in the order of the table above, which p_layout also uses to
        // stack them.
        views_.push_back(std::move(view));
    }
}

void PXMStatisticsVW::p_setupProfitView() {
    const auto& theme = PXMThemeManager::sharedManager();
    profitRankContainer_ = std::make_shared<ui::View>();
    profitRankContainer_->setBackgroundColor(theme.backgroundColor);
    profitRankContainer_->layer()->setCornerRadius(6);
    addSubview(profitRankContainer_);
    profitRankLabel_ = std::make_shared<ui::Label>();
    // Today's date by the main run loop's clock, read once during setup; handle() does not renew
    // it, so a page left open past midnight keeps the earlier day.
    const int64_t nowMs = core::RunLoop::main().clock().wallMs();
    profitRankLabel_->setAttributedText(statisticsHeading(BundleEx::localized("Home_Profit_Rank"),
                                                          statisticsDate(double(nowMs), "M/dd"), theme.lightTitleColor));
    profitRankContainer_->addSubview(profitRankLabel_);
    profitRankLine_ = statisticsLine(theme.darkBackgroundColor);
    profitRankContainer_->addSubview(profitRankLine_);
    closeCountView_ = statisticsColumn("Genius_Close_Number", "0", ui::TextAlignment::left, true);
    lotsView_ = statisticsColumn("Genius_Lots_Number", "0", ui::TextAlignment::center, true);
    profitView_ = statisticsColumn("Profit_Value", "+$0", ui::TextAlignment::right, true);
    // With the figure on top, valueLabel() is the caption here, and it gets two lines so that a
    // long translation can wrap within its narrow column.
    for (const auto& column : {closeCountView_, lotsView_, profitView_}) {
        column->valueLabel()->setNumberOfLines(2);
        profitRankContainer_->addSubview(column);
    }
    // The right inset is the button's 72 points plus 10, so the ranking text stops short of the
    // check button that covers the bar's right end.
    profitCurrentRankLabel_ = PXMLabel::labelWithInset(ui::EdgeInsets{0, 10, 0, kStatisticsCheckWidth + 10}, "",
                                                       theme.titleColor, ui::Font::system(13), ui::TextAlignment::left);
    profitCurrentRankLabel_->setBackgroundColor(*ui::Color::fromHex("F6F8FA"));
    profitCurrentRankLabel_->layer()->setCornerRadius(4);
    profitCurrentRankLabel_->setClipsToBounds(true);
    // The check button is a subview of this label, so the label has to accept touches for a tap to
    // reach it.
    profitCurrentRankLabel_->setUserInteractionEnabled(true);
    profitRankContainer_->addSubview(profitCurrentRankLabel_);
    // There is no model yet, so this writes place 0 into the bar and returns before it touches the
    // three figures.
    p_handleRanking();
    profitCheckButton_ = statisticsCheckButton(kProfitRankingLink, theme.themeTextColor, 13);
    profitCheckButton_->setBackgroundColor(theme.mainColor);
    profitCheckButton_->layer()->setCornerRadius(4);
    profitCurrentRankLabel_->addSubview(profitCheckButton_);
}

void PXMStatisticsVW::p_setupMasterView() {
    const auto& theme = PXMThemeManager::sharedManager();
    masterContainer_ = std::make_shared<ui::View>();
    masterContainer_->setBackgroundColor(theme.backgroundColor);
    masterContainer_->layer()->setCornerRadius(6);
    addSubview(masterContainer_);
    masterLabel_ = std::make_shared<ui::Label>();
    // The range is a placeholder that stays until p_handleMaster() has two records to take the
    // dates from.
    masterLabel_->setAttributedText(
        statisticsHeading(BundleEx::localized("Home_Genius_Rank"), "3/24-3/26", theme.subtitleColor));
    masterContainer_->addSubview(masterLabel_);
    // Makes one of the two period buttons. The lambda borrows the locals by reference and is used
    // only within this method, while the tap callback keeps its own copy of month and a weak
    // reference to the view.
    const auto periodButton = [&](const char* key, bool month) {
        auto button = createACustomStyleButtonWith(BundleEx::localized(key), theme.lightTitleColor, ui::Font::system(12),
                                                   core::weakCallback(this, [month](PXMStatisticsVW& view, auto&&...) {
                                                       view.chooseMonth(month);
                                                   }));
        button->setTitleColor(theme.mainColor, ui::ControlState::selected);
        // p_layout takes the width from this fitted size, so the fit has to follow the title and
        // font.
        button->sizeToFit();
        masterContainer_->addSubview(button);
        return button;
    };
    masterWeekButton_ = periodButton("Weekly", false);
    masterMonthButton_ = periodButton("Monthly", true);
    // Weekly starts out selected; from then on chooseMonth() keeps exactly one of the two
    // selected.
    masterWeekButton_->setSelected(true);
    masterLine_v_ = statisticsLine(theme.lightTitleColor);
    masterContainer_->addSubview(masterLine_v_);
    masterLine1_ = statisticsLine(theme.darkBackgroundColor);
    masterLine2_ = statisticsLine(theme.darkBackgroundColor);
    masterContainer_->addSubview(masterLine1_);
    masterContainer_->addSubview(masterLine2_);
    // Four tiles, because p_handleMaster() passes cells 0 to 3 by index and p_layout reserves the
    // height of four.
    for (int tile = 0; tile < 4; ++tile) {
        auto cell = PXMMasterDealDataNewCLView::create();
        cell->titleL()->setFont(ui::Font::system(13));
        cell->titleL()->setTextColor(theme.titleColor);
        for (const auto& label : {cell->descL0(), cell->descL1()}) {
            label->setFont(ui::Font::system(13));
            label->setTextColor(theme.lightTitleColor);
        }
        cell->descL0()->setTextAlignment(ui::TextAlignment::center);
        masterContainer_->addSubview(cell);
        cellViews_.push_back(std::move(cell));
    }
    // The last tile drops its dash, as masterLine2_ already closes the list below it.
    cellViews_.back()->setDashHidden(true);
    masterCheckButton_ = statisticsCheckButton(kMasterRankingLink, theme.mainColor, 12);
    masterCheckButton_->setImage(ui::Image::named("icon_in_theme")->withTintColor(theme.mainColor),
                                 ui::ControlState::normal);
    // Fitted after the image is set, so that the width used for centring covers both title and
    // image.
    masterCheckButton_->sizeToFit();
    masterContainer_->addSubview(masterCheckButton_);
}

// Places everything from fixed offsets and the screen's shorter side. The total height does not
// depend on the width: the ranking panel starts at 140 + 160 + 15 = 315, the master panel at 315 +
// 150 + 15 = 480, and the view ends at 480 + 253 + 20 = 753.
void PXMStatisticsVW::p_layout() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    const double pad = theme.xPadding;
    // The image is 320 high and the ranking panel starts at 315, so the image's lower edge runs 5
    // points behind the panel.
    topBackgroudImageView_->setFrame(ui::Rect{0, 0, width, kStatisticsHeaderHeight});
    clockImageView_->setFrame(ui::Rect{pad, 24, 16, 16});
    welcomeLabel_->setFrame(ui::Rect{pad + 22, 22, width - 2 * pad - 22, 20});
    dayLabel_->setFrame(ui::Rect{pad, 48, width - 2 * pad, 40});
    const double column = (width - 2 * pad) / 2;
    registerTimeView_->setFrame(ui::Rect{pad, 96, column, 36});
    firstProfitView_->setFrame(ui::Rect{pad + column, 96, column, 36});
    const double cardWidth = width - 2 * kStatisticsCardSide;
    shapeView_->setFrame(ui::Rect{kStatisticsCardSide, 140, cardWidth, kStatisticsCardHeight});
    // Row frames are relative to the card, with 20 points free on either side: 295 wide in a card
    // of 335.
    for (std::size_t row = 0; row < views_.size(); ++row) {
        views_[row]->setFrame(ui::Rect{20, kStatisticsCardRowTop + double(row) * kStatisticsCardRowPitch,
                                       cardWidth - 40, 20});
    }
    // The mask is cut from the card's current size, so this must follow its setFrame; no other
    // place renews it.
    p_handleShape();

    const double panelWidth = width - 2 * pad;
    const double inner = panelWidth - 2 * kStatisticsPanelInner;
    double top = 140 + kStatisticsCardHeight + kStatisticsPanelGap;
    profitRankContainer_->setFrame(ui::Rect{pad, top, panelWidth, kStatisticsRankPanelHeight});
    profitRankLabel_->setFrame(ui::Rect{kStatisticsPanelInner, 12, inner, 22});
    profitRankLine_->setFrame(ui::Rect{kStatisticsPanelInner, 44, inner, 0.5});
    // With a width of 375 and a padding of 15, inner is 315, each column 85 and each gap 30. The
    // columns then start at 15, 130 and 245, and the last ends at 330, level with the panel's
    // inner edge. The gap works out as 45 less the padding, whatever the width.
    const double columnWidth = (width - 120) / 3;
    const double gap = (inner - 3 * columnWidth) / 2;
    closeCountView_->setFrame(ui::Rect{kStatisticsPanelInner, 54, columnWidth, 48});
    lotsView_->setFrame(ui::Rect{kStatisticsPanelInner + columnWidth + gap, 54, columnWidth, 48});
    profitView_->setFrame(ui::Rect{kStatisticsPanelInner + 2 * (columnWidth + gap), 54, columnWidth, 48});
    profitCurrentRankLabel_->setFrame(ui::Rect{kStatisticsPanelInner, 108, inner, kStatisticsRankBarHeight});
    // Relative to the ranking bar, not the panel, since the bar is the button's parent; this puts
    // it flush with the bar's right end.
    profitCheckButton_->setFrame(ui::Rect{inner - kStatisticsCheckWidth, 0, kStatisticsCheckWidth, kStatisticsRankBarHeight});

    top += kStatisticsRankPanelHeight + kStatisticsPanelGap;
    masterContainer_->setFrame(ui::Rect{pad, top, panelWidth, kStatisticsMasterHeight});
    // Both fitted sizes are read before the frames below replace them.
    const ui::Size month = masterMonthButton_->frame().size;
    const ui::Size week = masterWeekButton_->frame().size;
    const double right = panelWidth - kStatisticsPanelInner;
    // Placed from the right: with right at 330, month 50 wide and week 40, month starts at 280,
    // the divider stands at 274, week runs from 228 to 268, and the heading may reach 216. The
    // divider thus sits in the middle of a 12-point gap.
    masterMonthButton_->setFrame(ui::Rect{right - month.width, 12, month.width, 22});
    masterLine_v_->setFrame(ui::Rect{right - month.width - 6, 18, 0.5, 10});
    masterWeekButton_->setFrame(ui::Rect{right - month.width - 12 - week.width, 12, week.width, 22});
    masterLabel_->setFrame(ui::Rect{kStatisticsPanelInner, 12, right - month.width - week.width - 24 - kStatisticsPanelInner, 22});
    masterLine1_->setFrame(ui::Rect{kStatisticsPanelInner, 42, inner, 0.5});
    for (std::size_t tile = 0; tile < cellViews_.size(); ++tile) {
        cellViews_[tile]->setFrame(
            ui::Rect{kStatisticsPanelInner, kStatisticsTileTop + double(tile) * kStatisticsTileHeight, inner, kStatisticsTileHeight});
    }
    // The tiles end at 47.5 + 4 * 40 = 207.5 and the line lies at 211.5.
    const double tilesEnd = kStatisticsTileTop + 4 * kStatisticsTileHeight;
    masterLine2_->setFrame(ui::Rect{kStatisticsPanelInner, tilesEnd + 4, inner, 0.5});
    const ui::Size check = masterCheckButton_->frame().size;
    // Centres the 30-point button between the line and the panel's bottom: (253 - 211.5 - 30) / 2
    // = 5.75 points stay free above and below it.
    masterCheckButton_->setFrame(
        ui::Rect{(panelWidth - check.width) / 2, tilesEnd + 4 + (kStatisticsMasterHeight - tilesEnd - 4 - 30) / 2,
                 check.width, 30});
    // Arranges title and image inside the button, so it comes after the button has its final
    // frame.
    zt_horizontalCenterTitleAndImageRight(*masterCheckButton_, 3);
    setFrame(ui::Rect{0, 0, width, top + kStatisticsMasterHeight + kStatisticsBottom});
}

// Styles the whole wording large, then shrinks the words. If dayCountText(12) gives "12 days",
// removing "12" and trimming leaves "days", which is the part that changeWithText restyles. This
// relies on the words standing on one side of the number, since they must occur as one run in the
// whole text.
void PXMStatisticsVW::p_handleDays(int64_t days) {
    const auto& theme = PXMThemeManager::sharedManager();
    // The count worded as every screen words days; its words drawn smaller
    // than its number.
    const std::string whole = dayCountText(days);
    const std::string number = std::to_string(days);
    std::string daysText = whole;
    if (const auto at = daysText.find(number); at != std::string::npos) daysText.erase(at, number.size());
    daysText.erase(0, std::min(daysText.size(), daysText.find_first_not_of(' ')));
    // If nothing but blanks is left, the search gives npos and adding 1 wraps to 0, so the text is
    // emptied.
    daysText.erase(std::min(daysText.size(), daysText.find_last_not_of(' ') + 1));
    ui::AttributedString text(whole,
                              {.font = ui::Font::system(32, ui::FontWeight::medium), .foregroundColor = theme.titleColor});
    changeWithText(text, daysText,
                   ui::TextAttributes{.font = ui::Font::system(13, ui::FontWeight::medium),
                                      .foregroundColor = theme.titleColor});
    dayLabel_->setAttributedText(std::move(text));
}

// Cuts the card to a rounded body with a triangle on top. On a card 335 wide the body covers y
// from 10 to 160, and the triangle runs from x = 157.5 to 177.5 at y = 10 up to its tip at (167.5,
// 0). Whatever else lies in the top 10 points is masked away, so content has to start below them.
void PXMStatisticsVW::p_handleShape() {
    const ui::Size size = shapeView_->frame().size;
    ui::BezierPath outline = ui::BezierPath::roundedRect(
        ui::Rect{0, kStatisticsCardTop, size.width, size.height - kStatisticsCardTop}, 8);
    ui::BezierPath pointer;
    pointer.moveTo(ui::Point{size.width / 2 - kStatisticsCardPointer / 2, kStatisticsCardTop});
    pointer.lineTo(ui::Point{size.width / 2, 0});
    pointer.lineTo(ui::Point{size.width / 2 + kStatisticsCardPointer / 2, kStatisticsCardTop});
    pointer.close();
    outline.append(pointer);
    shapeView_->layer()->setMaskPath(outline);
}

void PXMStatisticsVW::p_handleRanking() {
    const auto& theme = PXMThemeManager::sharedManager();
    // The two branches differ in type, so the expression yields a temporary optional, a copy of
    // the entry or empty; binding it to a const reference keeps it alive to the end of the method.
    const auto& ranking = model_ ? model_->u_profitRankingInfo() : std::nullopt;
    const std::string place = std::to_string(ranking ? ranking->ranking : 0);
    ui::AttributedString text(stringWithFormat(BundleEx::localized("Ranking_Now"), {place}),
                              {.font = ui::Font::system(13), .foregroundColor = theme.titleColor});
    // Colours the place inside the finished sentence by searching for its digits, which lets each
    // translation put the number where it likes.
    changeWithText(text, place, ui::TextAttributes{.font = ui::Font::system(13), .foregroundColor = theme.mainColor});
    profitCurrentRankLabel_->setAttributedText(std::move(text));
    // Without a model the three figures keep their placeholders; a model without a ranking entry
    // goes on and shows zero counts.
    if (!model_) return;
    statisticsFigure(*closeCountView_).setText(std::to_string(ranking ? ranking->closeCount : 0));
    statisticsFigure(*lotsView_).setText(ranking ? zt_decimalNumberWithDouble(ranking->tradeVolume) : "0");
    statisticsFigure(*profitView_).setText(PXMMarketUtil::currencyString(ranking ? ranking->profit : std::nullopt));
}

void PXMStatisticsVW::handle(std::optional<PXMStatisticsDTO> model, std::vector<PXMMasterRecordDTO> records) {
    // Both arguments replace what was stored, even when empty. An empty model leaves the texts
    // already on screen untouched, as the block below is skipped.
    model_ = std::move(model);
    records_ = std::move(records);
    if (model_) {
        const PXMStatisticsDTO& statistics = *model_;
        p_handleDays(statistics.registerDay);
        registerTimeView_->valueLabel()->setText(statisticsDate(statistics.registerTime, "yyyy-MM-dd"));
        // Zero is the field's default and means no profitable trade is known; formatted as a date
        // it would read as a day around the start of 1970.
        firstProfitView_->valueLabel()->setText(
            statistics.firstProfitTime == 0 ? "--" : statisticsDate(statistics.firstProfitTime, "yyyy-MM-dd"));
        const std::string lot = statisticsUnit("Deal_Lot");
        // The indexes follow the row table in p_setupShapeView(). In the next row, "2" profitable
        // trades of "3" read as "2(67%)".
        views_[0]->valueLabel()->setText(PXMMarketUtil::currencyString(statistics.closeProfitLoss));
        // Counts, lots and a leverage that are missing or no number show "--", never a made-up figure.
        views_[1]->valueLabel()->setText(
            statisticsIsNumberText(statistics.profitTradeCount)
                ? *statistics.profitTradeCount + "(" +
                      statistics.u_profitShareText() + "%)"
                : "--");
        // A leverage of 200 reads "1:200"; the default 0 and negative values give "--".
        views_[2]->valueLabel()->setText(statistics.leverage > 0 ? "1:" + std::to_string(statistics.leverage) : "--");
        views_[3]->valueLabel()->setText(statisticsIsNumberText(statistics.openVolume) ? *statistics.openVolume + " " + lot
                                                                             : "--");
        views_[4]->valueLabel()->setText(cycleText(statistics.tradeCycle));
        p_handleRanking();
    }
    // Outside the model's block, so the master panel is filled even when the statistics request
    // failed.
    p_handleMaster();
}

// Works before any records have arrived: the buttons switch and the choice is kept, and the next
// handle() shows the period chosen by then.
void PXMStatisticsVW::chooseMonth(bool month) {
    isMonth_ = month;
    masterMonthButton_->setSelected(month);
    masterWeekButton_->setSelected(!month);
    p_handleMaster();
}

void PXMStatisticsVW::p_handleMaster() {
    // Exactly two records are expected, the weekly one first and the monthly one second. With any
    // other count the panel stays as it was, and the index below cannot run past the end.
    if (records_.size() != 2) return;
    const PXMMasterRecordDTO& record = records_[isMonth_ ? 1 : 0];
    const std::string range = stringWithFormat("%@-%@", {PXMMasterRecordDTO::dateText(record.startTime, "M/dd"),
                                                         PXMMasterRecordDTO::dateText(record.endTime, "M/dd")});
    masterLabel_->setAttributedText(statisticsHeading(BundleEx::localized("Home_Genius_Rank"), range,
                                                      PXMThemeManager::sharedManager().subtitleColor));
    // Runs before the loop below, which reads the text colours the cells have after this call.
    PXMMasterDealDataNewCL::fillConditions(*cellViews_[0], *cellViews_[1], *cellViews_[2], *cellViews_[3], record);
    // What is still missing reads in the page's own faint colour; the met mark keeps its colour.
    const ui::Color met = *ui::Color::fromHex(kStatisticsMetHex);
    for (const auto& cell : cellViews_) {
        if (cell->descL1()->textColor() != met) cell->descL1()->setTextColor(PXMThemeManager::sharedManager().lightTitleColor);
    }
}
