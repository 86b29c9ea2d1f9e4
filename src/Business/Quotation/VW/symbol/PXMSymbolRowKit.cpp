/*
 * Turns symbol, price and record data into the lengths, colours and chip values that list rows
 * draw. Both background lookups go through one tint table keyed by the main colour and fall back
 * to the theme, while the chip builders read a common-list record and return values the row can
 * keep. Apart from the flash, which changes two overlay views, the functions return results and
 * keep no state between calls.
 */
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"

#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Quotation/Model/PXMCommonSymbolListModel.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/view/View.h"

#include <memory>

namespace {

constexpr double kDesignWidth = 375;

struct Tint {
    const char* color;
    const char* flash;
    const char* tile;
};
// The rise and fall colours of the four rise/fall schemes.
constexpr Tint kTints[] = {
    {"00B15F", "DDFFEE", "EEF9F4"},
    {"F9453F", "FFE2E1", "F9EFEF"},
    {"4479FC", "D9E3FF", "D9E3FF"},
};

// The pointer leads into the constant table, so it stays valid; null tells both callers to use the
// theme background.
const Tint* tintOf(const ui::Color& color) {
    for (const Tint& tint : kTints) {
        if (rowHexColor(tint.color) == color) return &tint;
    }
    return nullptr;
}

}  // namespace

double rowScaled(double length) { return length * zt_shorterSide() / kDesignWidth; }

// Text that fromHex can't parse gives a transparent colour instead of failing.
ui::Color rowHexColor(const char* hex) { return ui::Color::fromHex(hex).value_or(ui::Color::clear()); }

ui::Color gradientColorWithColor(const ui::Color& color) {
    const Tint* tint = tintOf(color);
    return tint ? rowHexColor(tint->flash) : PXMThemeManager::sharedManager().backgroundColor;
}

ui::Color backgroundColorWithColor(const ui::Color& color) {
    const Tint* tint = tintOf(color);
    return tint ? rowHexColor(tint->tile) : PXMThemeManager::sharedManager().backgroundColor;
}

ui::Color amplitudeColor(const std::string& amplitude, const ui::Color& defaultColor) {
    std::string number = amplitude;
    // The emptiness test must come first, because back() on an empty string is undefined. "-0.25%"
    // becomes "-0.25"; text without the sign passes unchanged.
    if (!number.empty() && number.back() == '%') number.pop_back();
    return PXMMarketUtil::figureColor(number, defaultColor);
}

void flashPrice(const std::shared_ptr<ui::View>& riseOverlay, const std::shared_ptr<ui::View>& fallOverlay,
                int64_t bidRiseType) {
    // Both alphas are set outside the animation block so that they are its starting point; the
    // block holds the overlays weakly, so a row may go away during the fade.
    riseOverlay->setAlpha(bidRiseType == PXMMarketUtil::kRiseUp ? 1 : 0);
    fallOverlay->setAlpha(bidRiseType == PXMMarketUtil::kRiseDown ? 1 : 0);
    const std::weak_ptr<ui::View> rise = riseOverlay;
    const std::weak_ptr<ui::View> fall = fallOverlay;
    ui::View::animate(kPriceFlashSeconds, [rise, fall] {
        if (const auto view = rise.lock()) view->setAlpha(0);
        if (const auto view = fall.lock()) view->setAlpha(0);
    });
}

PXMSymbolChips PXMSymbolChips::forRecord(const PXMCommonSymbolListModel* record) {
    PXMSymbolChips chips{std::nullopt, rowHexColor("158BFF"), rowHexColor("E2F2FF"), std::nullopt};
    if (!record) return chips;
    if (record->tag && !record->tag->empty()) chips.tag = record->tag;
    // Only the colours change here: a Hong Kong share without a tag still gets no tag chip.
    if (record->categoryCode == "SHARE_HK") {
        chips.tagTextColor = rowHexColor("FA7A00");
        chips.tagBackgroundColor = rowHexColor("FFF2EA");
    }
    if (record->isStock()) {
        // Leverage "20" gives "20X"; "1" or an empty text leaves the chip unset, and the empty
        // text never reaches the comparison.
        const std::string leverage = record->u_leverage();
        if (!leverage.empty() && PXMMarketUtil::compare(leverage, "1") > 0) chips.level = leverage + "X";
    }
    return chips;
}

PXMSymbolChips PXMSymbolChips::forSymbol(const std::optional<std::string>& symbolCode) {
    const auto record = PXMCommonSymbolListManager::sharedManager().getCommonSymbolListModelWithCode(symbolCode);
    return forRecord(record.get());
}
