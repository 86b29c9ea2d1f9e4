#include "Business/Other/Quel/VW/Card/PXMCardListTVCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Quel/DTO/PXMCardDTO.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kCardRowTop = 15;
constexpr double kCardRowLineGap = 10;
constexpr double kCardRowTagGap = 10;
constexpr double kCardRowTagHeight = 16;
constexpr double kCardRowTagCorner = 8;
constexpr double kCardRowTagFont = 10;
constexpr double kCardRowTextFont = 14;
constexpr double kCardRowSelectedBorder = 1;
constexpr ui::EdgeInsets kCardRowTagInset{0, 5, 0, 5};

}  // namespace

void PXMCardListTVCL::pxm_initUI() {
    PXMBaseShadowTableViewCell::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& card = *bgView();
    const auto makeLabel = [&theme] {
        auto label = std::make_shared<ui::Label>();
        label->setFont(ui::Font::system(kCardRowTextFont, ui::FontWeight::medium));
        label->setTextColor(theme.titleColor);
        return label;
    };
    nameLabel_ = makeLabel();
    numberLabel_ = makeLabel();
    markLabel_ = PXMLabel::labelWithInset(kCardRowTagInset, BundleEx::localized("Card_CreditCard"),
                                          theme.themeTextColor, ui::Font::system(kCardRowTagFont),
                                          ui::TextAlignment::center);
    markLabel_->setBackgroundColor(theme.mainColor);
    markLabel_->layer()->setCornerRadius(kCardRowTagCorner);
    markLabel_->setClipsToBounds(true);
    pxm_addChildView(card, nameLabel_);
    pxm_addChildView(card, numberLabel_);
    pxm_addChildView(card, markLabel_);
    const double side = theme.xPadding;
    pxm_createMasonries(*nameLabel_, [&card, side](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(side);
        make.top().equalTo(card).offset(kCardRowTop);
    });
    pxm_createMasonries(*markLabel_, [this, &card, side](ui::ConstraintMaker& make) {
        make.right().equalTo(card).offset(-side);
        make.centerY().equalTo(*nameLabel_);
        make.height().equalTo(kCardRowTagHeight);
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*nameLabel_)).offset(kCardRowTagGap).priority(
            ui::LayoutPriority::defaultHigh);
    });
    pxm_createMasonries(*numberLabel_, [this, &card, side](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(side);
        make.right().lessThanOrEqualTo(card).offset(-side);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kCardRowLineGap);
        make.bottom().equalTo(card).offset(-kCardRowTop);
    });
}

void PXMCardListTVCL::setCardModel(const PXMCardDTO& cardModel) {
    nameLabel_->setText(cardModel.issuingAuthority.value_or(""));
    numberLabel_->setText(PXMCardDTO::maskedCardNo(cardModel.cardNo));
}

void PXMCardListTVCL::setEnableSelect(bool enableSelect) {
    if (enableSelect_ == enableSelect) return;
    enableSelect_ = enableSelect;
    updateMark();
}

void PXMCardListTVCL::setSelected(bool selected, bool animated) {
    PXMBaseShadowTableViewCell::setSelected(selected, animated);
    updateMark();
}

void PXMCardListTVCL::updateMark() {
    const bool marked = enableSelect_ && isSelected();
    bgView()->layer()->setBorderWidth(marked ? kCardRowSelectedBorder : 0);
    bgView()->layer()->setBorderColor(marked ? PXMThemeManager::sharedManager().mainColor : ui::Color::clear());
}
