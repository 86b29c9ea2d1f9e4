/*
 * Builds a left-aligned, vertically centred title label on a themed background and fills it on
 * request.
 */
#include "Business/Quotation/VW/setting/PXMQuotationSettingTitleHeader.h"

#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"

// An override should call this first if it relies on the label or the background.
void PXMQuotationSettingTitleHeader::setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    label_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(14, ui::FontWeight::medium),
                                             theme.titleColor, ui::TextAlignment::left);
    addSubview(label_);
    ui::ConstraintMaker::makeConstraints(*label_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(15);
        make.centerY().equalTo(*this);
    });
}

// Needs the label from setupViews, so the header must come from create() and not from the bare
// constructor.
void PXMQuotationSettingTitleHeader::setTitle(const std::string& title) {
    title_ = title;
    label_->setText(title);
}
