/*
 * Builds the whole block in one pass from top to bottom: ring, text in its hole, headings, then
 * rows. Each part is placed from the frame of the one above, so the order of the steps matters and
 * the view's own height is set last. Ring sectors and rows walk the same category list and take
 * their colours from the same lookup, which keeps a row's dot and bar in the colour of its sector.
 */
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingPortfolioView.h"

#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingPortfolioItemView.h"
#include "Business/Other/Follow/VW/Performance/PXMPieChart.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/text/AttributedString.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// The codes are matched exactly, case included. A category added here gets its colour in both the
// ring and the rows.
constexpr std::array<std::pair<const char*, uint32_t>, 6> kPortfolioColours = {{
    {"FOREX", 0x3876FF},
    {"SHARE", 0x4BC6E0},
    {"METALS", 0x36C86E},
    {"ENERGY", 0xF9C934},
    {"INDICES", 0xFF963D},
    {"CRYPTO", 0x13BC9E},
}};
constexpr double kPortfolioTop = 15;
constexpr double kPortfolioSide = 15;
constexpr double kPortfolioHeadingHeight = 18;

std::shared_ptr<ui::Label> portfolioHeading(const char* key, ui::TextAlignment alignment) {
    return createACustomStyleLabelWithText(BundleEx::localized(key), ui::Font::system(14),
                                           PXMThemeManager::sharedManager().subtitleColor, alignment);
}

}  // namespace

std::shared_ptr<PXMMasterPerformanceTradingPortfolioView> PXMMasterPerformanceTradingPortfolioView::initWithModel(
    PXMMasterPortfolioModel model) {
    auto view = std::make_shared<PXMMasterPerformanceTradingPortfolioView>(std::move(model));
    // Layout runs after construction; a view made through the public constructor alone has null
    // subviews and no rows.
    view->setupViews();
    return view;
}

PXMMasterPerformanceTradingPortfolioView::PXMMasterPerformanceTradingPortfolioView(PXMMasterPortfolioModel model)
    : model_(std::move(model)) {}

ui::Color PXMMasterPerformanceTradingPortfolioView::colorWithCategoryCode(const std::optional<std::string>& code) {
    for (const auto& [known, colour] : kPortfolioColours) {
        // An empty optional equals no text, so a category without a code falls through to white as
        // an unknown one does.
        if (code == known) return ui::Color::fromRgbValue(colour);
    }
    return ui::Color::white();
}

ui::PieChartView::Sector PXMMasterPerformanceTradingPortfolioView::itemWithModel(
    const PXMMasterPortfolioCategoryDataModel& model) {
    // A missing ratio still yields a sector, of size 0, so sector positions stay in step with the
    // category list.
    return ui::PieChartView::Sector{model.ratioValue().value_or(0), colorWithCategoryCode(model.categoryCode)};
}

void PXMMasterPerformanceTradingPortfolioView::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setBackgroundColor(theme.backgroundColor);
    std::vector<ui::PieChartView::Sector> sectors;
    for (const auto& category : model_.tradeDataListByCategoryCode) sectors.push_back(itemWithModel(category));
    pieChart_ = std::make_shared<PXMPieChart>(ui::Rect{(width - kPieSide) / 2, kPortfolioTop, kPieSide, kPieSide},
                                              std::move(sectors));
    pieChart_->notifyDataSetChanged();
    addSubview(pieChart_);

    pieCenterLabel_ = std::make_shared<ui::Label>();
    pieCenterLabel_->setNumberOfLines(0);
    pieCenterLabel_->setTextAlignment(ui::TextAlignment::center);
    const std::string count = std::to_string(model_.closeCount);
    ui::AttributedString centre(
        count, {.font = ui::Font::system(14, ui::FontWeight::semibold), .foregroundColor = theme.titleColor});
    centre.append(ui::AttributedString(
        "\n" + BundleEx::localized("Genius_Close_Number"),
        {.font = ui::Font::system(13, ui::FontWeight::medium), .foregroundColor = theme.lightTitleColor}));
    pieCenterLabel_->setAttributedText(centre);
    // The hole's diameter less 8 keeps the text 4 points clear of the ring on either side.
    const double hole = 2 * PXMPieChart::kInnerRadius - 8;
    // The height can be measured only once the text is set. The limit of 1000 is just ample room;
    // the measured height then centres the label on the ring.
    const double centreHeight = pieCenterLabel_->sizeThatFits(ui::Size{hole, 1000}).height;
    pieCenterLabel_->setFrame(ui::Rect{pieChart_->frame().midX() - hole / 2,
                                       pieChart_->frame().midY() - centreHeight / 2, hole, centreHeight});
    addSubview(pieCenterLabel_);

    const double headingTop = pieChart_->frame().maxY() + 30;
    rateTextLabel_ = portfolioHeading("Genius_Percentage", ui::TextAlignment::left);
    profitTextLabel_ = portfolioHeading("Genius_Profit_Amount", ui::TextAlignment::left);
    lossTextLabel_ = portfolioHeading("Genius_Loss_Amount", ui::TextAlignment::right);
    const double barLeft = PXMMasterPerformanceTradingPortfolioItemView::kBarLeft;
    rateTextLabel_->setFrame(
        ui::Rect{kPortfolioSide, headingTop, barLeft - kPortfolioSide - 4, kPortfolioHeadingHeight});
    // The two amount headings share the bar's span. On a width of 375 each gets (375 - 15 - 172) /
    // 2 = 94 points, and the right-aligned loss heading ends at 360, where the rows' bars end.
    const double half = (width - kPortfolioSide - barLeft) / 2;
    profitTextLabel_->setFrame(ui::Rect{barLeft, headingTop, half, kPortfolioHeadingHeight});
    lossTextLabel_->setFrame(ui::Rect{barLeft + half, headingTop, half, kPortfolioHeadingHeight});
    for (const auto& heading : {rateTextLabel_, profitTextLabel_, lossTextLabel_}) addSubview(heading);

    // The ring ends at 15 + 155 = 170 and the headings at 170 + 30 + 18 = 218, so the first row
    // starts at 233.
    double top = rateTextLabel_->frame().maxY() + 15;
    for (const auto& category : model_.tradeDataListByCategoryCode) {
        auto row = PXMMasterPerformanceTradingPortfolioItemView::create(category,
                                                                        colorWithCategoryCode(category.categoryCode));
        // A new row sits at the origin with its own size; only its position changes here.
        row->setFrame(ui::Rect{0, top, row->frame().width(), row->frame().height()});
        addSubview(row);
        items_.push_back(row);
        top = row->frame().maxY();
    }
    // Three rows of 32 end at 329 and give a height of 344. With no categories top is still 233
    // and the height is 248.
    setFrame(ui::Rect{0, 0, width, top + 15});
}
