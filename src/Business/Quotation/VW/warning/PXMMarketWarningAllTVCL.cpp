/*
 * Shows one alert as a title, a description line below it and an outlined "closed" tag beside the
 * title. pxm_initUI() builds and constrains the three labels once; setModel() then only swaps
 * texts and the tag's visibility, so it needs the labels to exist.
 */
#include "Business/Quotation/VW/warning/PXMMarketWarningAllTVCL.h"

#include "Business/Quotation/DTO/PXMMarketWarningDTO.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kAllRowTitleTop = 10;
constexpr double kAllRowDescGap = 4;
constexpr double kAllRowTitleFont = 13;
constexpr double kAllRowDescFont = 12;
constexpr double kAllRowTagFont = 10;
constexpr double kAllRowTagHeight = 14;
constexpr double kAllRowTagExtra = 12;
constexpr double kAllRowTagGap = 12;

}  // namespace

// Both text lines share the left edge read once from textLeft(). Each label is added to the
// content before its constraints are made, since they tie it to views in the same hierarchy.
void PXMMarketWarningAllTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    const double left = textLeft();
    titleL_ = createACustomStyleLabelWithText("", ui::Font::system(kAllRowTitleFont, ui::FontWeight::medium),
                                              theme.titleColor, ui::TextAlignment::left);
    content.addSubview(titleL_);
    ui::ConstraintMaker::makeConstraints(*titleL_, [&content, left](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(left);
        make.top().equalTo(content).offset(kAllRowTitleTop);
    });
    descL_ = createACustomStyleLabelWithText("", ui::Font::system(kAllRowDescFont), theme.subtitleColor,
                                             ui::TextAlignment::left);
    content.addSubview(descL_);
    ui::ConstraintMaker::makeConstraints(*descL_, [this, &content, left](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(left);
        make.top().equalTo(ui::bottomAnchor(*titleL_)).offset(kAllRowDescGap);
    });
    const std::string closed = BundleEx::localized("Deal_Warning_Closed");
    closeL_ = createACustomStyleLabelWithText(closed, ui::Font::system(kAllRowTagFont), theme.subtitleColor,
                                              ui::TextAlignment::center);
    closeL_->layer()->setBorderWidth(theme.separatorHeight);
    closeL_->layer()->setBorderColor(theme.subtitleColor);
    closeL_->layer()->setCornerRadius(2);
    content.addSubview(closeL_);
    // The text is fixed, so the width is measured once. The extra 12 leaves 6 on either side of
    // the centred text: a text 30 wide gives a tag of 42.
    const double tagWidth = closeL_->intrinsicContentSize().width + kAllRowTagExtra;
    ui::ConstraintMaker::makeConstraints(*closeL_, [this, tagWidth](ui::ConstraintMaker& make) {
        // Tied to the title's right edge, so the tag moves with the length of each title.
        make.left().equalTo(ui::rightAnchor(*titleL_)).offset(kAllRowTagGap);
        make.centerY().equalTo(*titleL_);
        make.width().equalTo(tagWidth);
        make.height().equalTo(kAllRowTagHeight);
    });
}

// Null keeps the former alert on display.
void PXMMarketWarningAllTVCL::setModel(std::shared_ptr<PXMMarketWarningDTO> model) {
    if (!model) return;
    model_ = std::move(model);
    titleL_->setText(model_->u_description());
    descL_->setText(model_->u_remindDescription());
    // Set on each call, both ways, so a cell that showed a closed alert hides the tag again when
    // it gets one that is switched on.
    closeL_->setHidden(model_->switchFlag);
}
