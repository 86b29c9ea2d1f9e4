/*
 * Lays out two text lines, each with an arrow at the right, and leaves the card's frame and check
 * mark to the shared card kit. Building and filling are separate steps: pxm_initUI creates the
 * labels and empty image views, setRiseColor supplies the tinted arrows and setSelectedFlag the
 * chosen look. Both setters use views made by pxm_initUI, so it has to come first.
 */
#include "Business/Quotation/VW/setting/PXMQuotationSettingRiseFallCell.h"

#include "Business/Quotation/VW/setting/PXMQuotationSettingCardKit.h"
#include "Extension/UIImage+TintColor.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kInset = 10;
constexpr double kArrowWidth = 14;
constexpr double kArrowHeight = 9;
constexpr double kArrowRight = 15;

}  // namespace

ui::Size PXMQuotationSettingRiseFallCell::collectionViewCellItemSize() {
    // Two cards, a gap of 10 and 30 of margins fill the shorter side: for 375 each card is (375 -
    // 30 - 10) / 2 = 167.5 wide.
    return {(zt_shorterSide() - 30 - 10) / 2, 56};
}

void PXMQuotationSettingRiseFallCell::pxm_initUI() {
    PXMBaseCVCL::pxm_initUI();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    const ui::Font font = ui::Font::system(13);
    riseLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Setting_Rise"), font, theme.titleColor,
                                                 ui::TextAlignment::left);
    fallLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Setting_Fallen"), font, theme.titleColor,
                                                 ui::TextAlignment::left);
    riseImageView_ = std::make_shared<ui::ImageView>();
    fallImageView_ = std::make_shared<ui::ImageView>();
    // The list is typed as plain views so that labels and image views share one loop. All four
    // join the content view before the constraints that relate them to it and to each other.
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             riseLabel_, fallLabel_, riseImageView_, fallImageView_}) {
        content.addSubview(view);
    }
    ui::ConstraintMaker::makeConstraints(*riseLabel_, [&](ui::ConstraintMaker& make) {
        make.left().top().equalTo(content).offset(kInset);
    });
    ui::ConstraintMaker::makeConstraints(*fallLabel_, [&](ui::ConstraintMaker& make) {
        // Hangs on the rise label rather than on the card, so a change of kInset moves both lines
        // together.
        make.left().equalTo(*riseLabel_);
        make.top().equalTo(ui::bottomAnchor(*riseLabel_)).offset(4);
    });
    ui::ConstraintMaker::makeConstraints(*riseImageView_, [&](ui::ConstraintMaker& make) {
        // The offset is negative because positive values point right, out of the card.
        make.right().equalTo(content).offset(-kArrowRight);
        // Centred on the label, not placed at a fixed height, so the arrow stays level with its
        // text if the font changes.
        make.centerY().equalTo(*riseLabel_);
        make.width().equalTo(kArrowWidth);
        make.height().equalTo(kArrowHeight);
    });
    ui::ConstraintMaker::makeConstraints(*fallImageView_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kArrowRight);
        make.centerY().equalTo(*fallLabel_);
        make.width().equalTo(kArrowWidth);
        make.height().equalTo(kArrowHeight);
    });
    // The kit hands back the check mark's image view, which setSelectedFlag needs later.
    selectedImageView_ = setUpSettingCard(content);
}

// The arrows stay empty until this is called. The colours are not kept, only the tinted pictures,
// so a changed scheme needs another call.
void PXMQuotationSettingRiseFallCell::setRiseColor(const ui::Color& riseColor, const ui::Color& fallColor) {
    riseImageView_->setImage(zt_imageTintedWithColor(ui::Image::named("icon_quotation_setting_rise"), riseColor));
    fallImageView_->setImage(zt_imageTintedWithColor(ui::Image::named("icon_quotation_setting_fall"), fallColor));
}

void PXMQuotationSettingRiseFallCell::setSelectedFlag(bool selected) {
    // The flag is only remembered for selectedFlag(); the visible change is made by the kit from
    // the argument.
    selectedFlag_ = selected;
    applySettingCardSelection(*contentView(), *selectedImageView_, selected);
}
