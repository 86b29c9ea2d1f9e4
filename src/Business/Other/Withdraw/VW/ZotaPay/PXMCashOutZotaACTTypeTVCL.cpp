/*
 * Draws one centred text over a pill that shows only while the row is selected. pxm_initUI builds
 * both views, after which setType fills in the text and selectCell sets the look. The two are
 * independent, so a reused cell needs both calls.
 */
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaACTTypeTVCL.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kACTTypePillWidth = 262;
// In a 54-point row this leaves 5 points above and below the pill.
constexpr double kACTTypePillHeight = 44;
// Leaves at least 11 points on each side of the text inside the 262-point pill.
constexpr double kACTTypeTextMaxWidth = 240;
constexpr double kACTTypeFont = 17;
constexpr uint32_t kACTTypePillRgb = 0xDDDDDD;
constexpr uint32_t kACTTypePlainRgb = 0x868686;

}  // namespace

void PXMCashOutZotaACTTypeTVCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    ui::View& content = *contentView();
    bgView_ = std::make_shared<ui::View>();
    bgView_->setBackgroundColor(ui::Color::fromRgbValue(kACTTypePillRgb));
    bgView_->layer()->setCornerRadius(kACTTypePillHeight / 2);
    bgView_->setClipsToBounds(true);
    pxm_addChildView(content, bgView_);
    // The text is a placeholder until setType replaces it.
    textLable_ = createACustomStyleLabelWithText("Ordinary account type", ui::Font::system(kACTTypeFont),
                                                 PXMThemeManager::sharedManager().titleColor,
                                                 ui::TextAlignment::center);
    pxm_addChildView(content, textLable_);
    pxm_createMasonries(*bgView_, [&content](ui::ConstraintMaker& make) {
        make.center().equalTo(content);
        make.width().equalTo(kACTTypePillWidth);
        make.height().equalTo(kACTTypePillHeight);
    });
    pxm_createMasonries(*textLable_, [this](ui::ConstraintMaker& make) {
        make.center().equalTo(*bgView_);
        make.width().lessThanOrEqualTo(kACTTypeTextMaxWidth);
    });
}

void PXMCashOutZotaACTTypeTVCL::setType(const PXMCashOutZotaACTTypeDTO& type) {
    type_ = type;
    // A missing description clears the label, so a reused cell does not keep the text of its
    // former row.
    textLable_->setText(type.accountTypeDesc.value_or(""));
}

void PXMCashOutZotaACTTypeTVCL::selectCell(bool selected) {
    // Pill and text colour are both set in either case, which undoes the state left by an earlier
    // use of the cell.
    bgView_->setHidden(!selected);
    textLable_->setTextColor(selected ? PXMThemeManager::sharedManager().titleColor
                                      : ui::Color::fromRgbValue(kACTTypePlainRgb));
}
