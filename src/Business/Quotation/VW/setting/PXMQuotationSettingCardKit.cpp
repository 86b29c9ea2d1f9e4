/*
 * Gives a settings card its border and check mark once, then switches both between plain and
 * chosen through the mark that the set-up handed back to the caller.
 */
#include "Business/Quotation/VW/setting/PXMQuotationSettingCardKit.h"

#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kBorderColor = "B2B7CA";
constexpr double kCornerRadius = 5;
constexpr double kMarkWidth = 19;
constexpr double kMarkHeight = 13;

}  // namespace

std::shared_ptr<ui::ImageView> setUpSettingCard(ui::View& contentView) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    contentView.layer()->setBorderWidth(theme.separatorHeight);
    contentView.layer()->setBorderColor(rowHexColor(kBorderColor));
    contentView.layer()->setCornerRadius(kCornerRadius);
    contentView.setClipsToBounds(true);
    auto mark = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_setting_selected"));
    // Hidden mark and grey border are the state applySettingCardSelection sets for false, so a new
    // card already counts as not chosen. Call the set-up once per card, since each call adds
    // another mark.
    mark->setHidden(true);
    contentView.addSubview(mark);
    ui::ConstraintMaker::makeConstraints(*mark, [&](ui::ConstraintMaker& make) {
        make.right().bottom().equalTo(contentView);
        make.width().equalTo(kMarkWidth);
        make.height().equalTo(kMarkHeight);
    });
    return mark;
}

void applySettingCardSelection(ui::View& contentView, ui::View& selectedMark, bool selected) {
    selectedMark.setHidden(!selected);
    // The theme is read on each call, so a changed main colour shows from the next call on.
    contentView.layer()->setBorderColor(selected ? PXMThemeManager::sharedManager().mainColor
                                                 : rowHexColor(kBorderColor));
}
