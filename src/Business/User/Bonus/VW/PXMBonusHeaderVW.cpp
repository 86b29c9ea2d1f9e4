/*
 * Builds the three column titles and owns the geometry that rows can reuse. bonusHeaderTitles
 * picks titles and shares for a type, columnShares hands out the shares, and columnFrames turns
 * them into rectangles. The factory runs p_setupView only once the object is complete, so that a
 * subclass's override takes effect; until then the labels are null.
 */
#include "Business/User/Bonus/VW/PXMBonusHeaderVW.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"

#include <array>

namespace {

constexpr double kBonusColumnsLeft = 15;
constexpr uint32_t kBonusHeaderTextRgb = 0x868686;

struct BonusHeaderTitles {
    std::array<const char*, 3> keys;
    std::array<double, 3> shares;
};

// Titles and shares sit in one record, so a column's text and width are changed together. Any type
// other than kTypeExchange gets the records' columns.
BonusHeaderTitles bonusHeaderTitles(uint64_t type) {
    if (type == PXMBonusHeaderVW::kTypeExchange) {
        return {{"Bonus_Exchange_Time", "Bonus_Quantity", "Bonus_Status"}, {0.3, 0.3, 0.4}};
    }
    return {{"Bonus_Time_Gained", "Bonus_Source", "Bonus_Quantity"}, {0.3, 0.4, 0.3}};
}

}  // namespace

// The explicit template argument selects the template overload, so this does not call itself.
std::shared_ptr<PXMBonusHeaderVW> PXMBonusHeaderVW::viewWithType(uint64_t type) {
    return viewWithType<PXMBonusHeaderVW>(type);
}

// Columns follow each other without gaps, and shares adding up to 1 fill the width. With left 15,
// width 345 and shares 0.3, 0.4, 0.3 they start at 15, 118.5 and 256.5, and the last ends at 360.
std::vector<ui::Rect> PXMBonusHeaderVW::columnFrames(double left, double width, const std::vector<double>& shares,
                                                     double top, double height) {
    std::vector<ui::Rect> frames;
    double x = left;
    for (const double share : shares) {
        frames.push_back({x, top, width * share, height});
        x += width * share;
    }
    return frames;
}

std::vector<double> PXMBonusHeaderVW::columnShares(uint64_t type) {
    const auto shares = bonusHeaderTitles(type).shares;
    return {shares.begin(), shares.end()};
}

void PXMBonusHeaderVW::p_setupView() {
    const double width = zt_shorterSide();
    setFrame({0, 0, width, kHeight});
    setBackgroundColor(PXMThemeManager::sharedManager().separatorColor);
    const BonusHeaderTitles titles = bonusHeaderTitles(type_);
    const std::array<ui::TextAlignment, 3> alignments{ui::TextAlignment::left, ui::TextAlignment::center,
                                                      ui::TextAlignment::right};
    const auto frames = columnFrames(kBonusColumnsLeft, width - 2 * kBonusColumnsLeft, columnShares(type_), 0, kHeight);
    // Labels are assigned by position, and their names fit the exchange type. For the records type
    // quantityL_ holds the source title and statusL_ the quantity title.
    std::array<std::shared_ptr<ui::Label>*, 3> labels{&exchangeTimeL_, &quantityL_, &statusL_};
    for (std::size_t column = 0; column < labels.size(); ++column) {
        auto label = std::make_shared<ui::Label>();
        label->setText(BundleEx::localized(titles.keys[column]));
        label->setFont(ui::Font::system(14, ui::FontWeight::medium));
        label->setTextColor(ui::Color::fromRgbValue(kBonusHeaderTextRgb));
        label->setTextAlignment(alignments[column]);
        label->setAdjustsFontSizeToFitWidth(true);
        label->setFrame(frames[column]);
        addSubview(label);
        *labels[column] = std::move(label);
    }
}
