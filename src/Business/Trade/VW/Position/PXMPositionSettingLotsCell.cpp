/*
 * Builds a row with a caption on the left and a right-aligned value that starts as "0". The row
 * has no setter, so a new value is written through lotsLabel(), which holds a null pointer until
 * pxm_initUI has run.
 */
#include "Business/Trade/VW/Position/PXMPositionSettingLotsCell.h"

#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"

void PXMPositionSettingLotsCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& content = contentView();
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Deal_Lot"), ui::Font::system(14),
                                                  theme.subtitleColor, ui::TextAlignment::left);
    lotsLabel_ = createACustomStyleLabelWithText("0", ui::Font::system(14, ui::FontWeight::medium), theme.titleColor,
                                                 ui::TextAlignment::right);
    content->addSubview(titleLabel_);
    content->addSubview(lotsLabel_);
    // The title is tied to both the top and the bottom of the content and so gives the row its
    // height: 12 above, the text, 12 below.
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&content, &theme](ui::ConstraintMaker& make) {
        make.left().equalTo(*content).offset(theme.xPadding);
        make.top().equalTo(*content).offset(12);
        make.bottom().equalTo(*content).offset(-12);
    });
    ui::ConstraintMaker::makeConstraints(*lotsLabel_, [this, &content, &theme](ui::ConstraintMaker& make) {
        make.right().equalTo(*content).offset(-theme.xPadding);
        make.centerY().equalTo(*titleLabel_);
    });
}
