/*
 * Builds a sample quote row from coloured blocks and matches it to the saved column and colour
 * settings. The set-up runs once from create(): it registers for the settings notification, sizes
 * the view, adds the blocks, constrains them and ends with a first reload. A later notification
 * runs the reload alone, which reads the shared preferences and the theme and changes only
 * visibility, colours and texts. Every block therefore exists from the start, hidden or not.
 */
#include "Business/Quotation/VW/setting/PXMMarketPreferencesExampleVW.h"

#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <array>

namespace {

constexpr const char* kBlockFill = "D7E1F4";
constexpr const char* kBlockText = "4D5484";
constexpr double kBlockRadius = 3;
constexpr double kContainerRadius = 4.5;
constexpr double kContainerTop = 10;
constexpr double kContainerBottom = 15;
constexpr double kContainerHeight = 82;
constexpr double kBlockFontSize = 10;

// Only the shape of these samples shows, as the line view stretches their own range, 1.00337 to
// 1.00412, over its height. The array size must match the count: missing entries would be 0 and
// pull the right end of the line to the bottom.
constexpr std::array<double, 30> kTrendSamples = {
    1.00372, 1.00379, 1.00362, 1.00369, 1.00385, 1.00361, 1.00356, 1.00340, 1.00346, 1.00337,
    1.00337, 1.00342, 1.00347, 1.00371, 1.00349, 1.00366, 1.00363, 1.00361, 1.00380, 1.00377,
    1.00380, 1.00370, 1.00379, 1.00389, 1.00387, 1.00391, 1.00400, 1.00408, 1.00412, 1.00407};

// "25.858" with "85" large and the last digit raised, in the colour.
ui::AttributedString samplePrice(const ui::Color& color) {
    const ui::Font small = ui::Font::system(12, ui::FontWeight::bold);
    ui::AttributedString text("25.", {.font = small, .foregroundColor = color});
    text.append(ui::AttributedString("85", {.font = ui::Font::system(20, ui::FontWeight::bold), .foregroundColor = color}));
    text.append(ui::AttributedString("8", {.font = small, .foregroundColor = color, .baselineOffset = 5}));
    return text;
}

// A placeholder block: the light fill, rounded and clipped.
void styleBlock(ui::View& block, double radius) {
    block.setBackgroundColor(rowHexColor(kBlockFill));
    block.layer()->setCornerRadius(radius);
    block.setClipsToBounds(true);
}

std::shared_ptr<ui::Label> textBlock(const std::string& text, ui::FontWeight weight, double radius) {
    auto label = createACustomStyleLabelWithText(text, ui::Font::system(kBlockFontSize, weight),
                                                 rowHexColor(kBlockText), ui::TextAlignment::center);
    styleBlock(*label, radius);
    return label;
}

// Fill and text are left out here because both depend on the colour setting; p_reload supplies
// them.
std::shared_ptr<ui::Label> priceBlock() {
    auto label = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(12, ui::FontWeight::bold),
                                                 ui::TextAlignment::center);
    label->layer()->setCornerRadius(kBlockRadius);
    label->setClipsToBounds(true);
    return label;
}

}  // namespace

std::shared_ptr<PXMMarketPreferencesExampleVW> PXMMarketPreferencesExampleVW::create() {
    // The set-up waits until make_shared has returned: inside the constructor no shared_ptr owns
    // the view yet, so no weak reference to it could be had.
    auto view = std::make_shared<PXMMarketPreferencesExampleVW>(Key{});
    view->p_setupViews();
    return view;
}

PXMMarketPreferencesExampleVW::PXMMarketPreferencesExampleVW(Key) {}

double PXMMarketPreferencesExampleVW::heightForShorterSide(double shorterSide) {
    // Only the container grows with the screen; the margins above and below stay fixed. A shorter
    // side of 375 gives 10 + 15 + 82 = 107, one of 750 gives 10 + 15 + 164 = 189.
    return kContainerTop + kContainerBottom + kContainerHeight * shorterSide / 375;
}

void PXMMarketPreferencesExampleVW::p_setupViews() {
    settingsObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMMarketPreferencesManager::kQuotationSettingChangedNotification, nullptr,
        core::weakCallback(this, [](PXMMarketPreferencesExampleVW& self, const core::Notification&) {
            self.p_reload();
        }));
    const double shorterSide = zt_shorterSide();
    const double k = shorterSide / 375;
    setFrame({0, 0, shorterSide, heightForShorterSide(shorterSide)});
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);

    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    container_->layer()->setCornerRadius(kContainerRadius);
    container_->setClipsToBounds(true);
    addSubview(container_);
    // There is no bottom constraint: the top offset of 10 and the scaled height leave the lower
    // margin of 15 out of the frame height set above.
    ui::ConstraintMaker::makeConstraints(*container_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kContainerTop);
        make.left().equalTo(*this).offset(15 * k);
        make.right().equalTo(*this).offset(-15 * k);
        make.height().equalTo(kContainerHeight * k);
    });
    // The order matters: placeBlocks and p_reload dereference the blocks that addBlocks creates.
    addBlocks();
    placeBlocks(k);
    p_reload();
}

void PXMMarketPreferencesExampleVW::addBlocks() {
    titleL_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(kBlockFontSize),
                                              ui::TextAlignment::center);
    styleBlock(*titleL_, kBlockRadius);
    updateTimeL_ = textBlock(BundleEx::localized("Deal_Setting_Update_Time"), ui::FontWeight::medium, kBlockRadius);
    // Drawn once at the line's own default size; the block's final size
    // does not redraw it.
    lineImageV_ = PXMMarketLineVW::create();
    lineImageV_->setValues(std::vector<double>(kTrendSamples.begin(), kTrendSamples.end()));
    lineImageV_->setBackgroundColor(rowHexColor(kBlockFill));
    riseFallL_ = textBlock(BundleEx::localized("Deal_Setting_RiseFall"), ui::FontWeight::semibold, kBlockRadius);
    riseFallL_->setHidden(true);
    bidL_ = priceBlock();
    askL_ = priceBlock();
    spreadL_ = textBlock("19", ui::FontWeight::medium, 2);
    maxL_ = textBlock(BundleEx::localized("Deal_Setting_Max"), ui::FontWeight::medium, kBlockRadius);
    minL_ = textBlock(BundleEx::localized("Deal_Setting_Min"), ui::FontWeight::medium, kBlockRadius);
    // This is also the stacking order: riseFallL_ comes after the line it covers, and spreadL_
    // after the two price boxes it overlaps.
    for (const std::shared_ptr<ui::View>& block : std::initializer_list<std::shared_ptr<ui::View>>{
             titleL_, updateTimeL_, lineImageV_, riseFallL_, bidL_, askL_, spreadL_, maxL_, minL_}) {
        container_->addSubview(block);
    }
}

// With k = 1 the container is 375 - 2 * 15 = 345 wide and 82 high. The left column starts at 12,
// the trend block spans 97 to 167, the bid box 205 to 265 and the ask box 277 to 337.
void PXMMarketPreferencesExampleVW::placeBlocks(double k) {
    ui::View& box = *container_;
    ui::ConstraintMaker::makeConstraints(*titleL_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(box).offset(12 * k);
        make.top().equalTo(box).offset(15 * k);
        make.width().equalTo(55 * k);
        make.height().equalTo(24 * k);
    });
    ui::ConstraintMaker::makeConstraints(*updateTimeL_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*titleL_);
        make.top().equalTo(ui::bottomAnchor(*titleL_)).offset(8);
        make.width().equalTo(70 * k);
        make.height().equalTo(16 * k);
    });
    ui::ConstraintMaker::makeConstraints(*lineImageV_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*updateTimeL_)).offset(15 * k);
        make.top().equalTo(*titleL_).offset(4 * k);
        make.width().equalTo(70 * k);
        make.height().equalTo(38 * k);
    });
    // Takes its sides and vertical centre from the trend block, so both occupy the same column;
    // p_reload decides which of them shows.
    ui::ConstraintMaker::makeConstraints(*riseFallL_, [&](ui::ConstraintMaker& make) {
        make.left().right().centerY().equalTo(*lineImageV_);
        make.height().equalTo(16);
    });
    ui::ConstraintMaker::makeConstraints(*askL_, [&](ui::ConstraintMaker& make) {
        make.width().equalTo(60 * k);
        make.height().equalTo(27 * k);
        make.right().equalTo(box).offset(-8 * k);
        make.top().equalTo(box).offset(18 * k);
    });
    ui::ConstraintMaker::makeConstraints(*bidL_, [&](ui::ConstraintMaker& make) {
        make.width().height().top().equalTo(*askL_);
        make.right().equalTo(ui::leftAnchor(*askL_)).offset(-12 * k);
    });
    // Straddles the gap between the price boxes: its width of 22 is the gap of 12 plus 5 over each
    // box, so at k = 1 it runs from 260 to 282. Changing the gap or this offset alone would make
    // the overlap uneven.
    ui::ConstraintMaker::makeConstraints(*spreadL_, [&](ui::ConstraintMaker& make) {
        make.width().equalTo(22 * k);
        make.height().equalTo(13 * k);
        make.centerY().equalTo(*askL_);
        make.right().equalTo(ui::leftAnchor(*askL_)).offset(5 * k);
    });
    ui::ConstraintMaker::makeConstraints(*maxL_, [&](ui::ConstraintMaker& make) {
        make.width().equalTo(49 * k);
        make.height().equalTo(16 * k);
        make.centerX().equalTo(*bidL_);
        make.top().equalTo(ui::bottomAnchor(*bidL_)).offset(3);
    });
    ui::ConstraintMaker::makeConstraints(*minL_, [&](ui::ConstraintMaker& make) {
        make.width().height().top().equalTo(*maxL_);
        make.centerX().equalTo(*askL_);
    });
}

void PXMMarketPreferencesExampleVW::p_reload() {
    const PXMMarketPreferencesManager& settings = PXMMarketPreferencesManager::shared();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    spreadL_->setHidden(!settings.showSpread);

    const ui::Color white = ui::Color::white();
    // Box and digits must switch together: a filled box carries white digits, a clear one carries
    // digits in the colour the box would have had. Digits left in that colour on a filled box
    // would vanish into it.
    askL_->setBackgroundColor(settings.showColor ? theme.decreasePriceColor : ui::Color::clear());
    bidL_->setBackgroundColor(settings.showColor ? theme.increasePriceColor : ui::Color::clear());
    askL_->setAttributedText(samplePrice(settings.showColor ? white : theme.decreasePriceColor));
    bidL_->setAttributedText(samplePrice(settings.showColor ? white : theme.increasePriceColor));

    maxL_->setHidden(!settings.showPrice);
    minL_->setHidden(!settings.showPrice);

    // The line under the title serves two settings, so it hides only when both are off; its last
    // text then stays, unseen, until one is on again.
    const bool secondLine = settings.showDesc || settings.showUpdateTime;
    updateTimeL_->setHidden(!secondLine);
    riseFallL_->setHidden(!settings.showDesc);
    lineImageV_->setHidden(!settings.showUpdateTime);
    // With both settings on, the update-time text wins because it is written last, and the
    // rise/fall block lies over the trend line.
    if (settings.showDesc) updateTimeL_->setText(BundleEx::localized("Deal_Setting_Detail"));
    if (settings.showUpdateTime) updateTimeL_->setText(BundleEx::localized("Deal_Setting_Update_Time"));
}
