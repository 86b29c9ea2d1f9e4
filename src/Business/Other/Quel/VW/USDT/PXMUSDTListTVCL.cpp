#include "Business/Other/Quel/VW/USDT/PXMUSDTListTVCL.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"

#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kInset = 15;
constexpr double kUSDTListLineGap = 5;
constexpr double kInfoRight = 10;
constexpr double kTitleFont = 15;
constexpr double kSmallFont = 12;

}  // namespace

std::string PXMUSDTListTVCL::limitsText(const PXMChannelDTO& channel) {
    return PXMTopUpHelper::limitRangeText(channel.limitMinMoney, channel.limitMaxMoney);
}

void PXMUSDTListTVCL::pxm_initUI() {
    PXMBaseShadowTableViewCell::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& card = *bgView();
    const auto makeLabel = [&card, &theme](double size, double alpha, ui::TextAlignment alignment) {
        auto label = std::make_shared<ui::Label>();
        label->setFont(ui::Font::system(size));
        label->setTextColor(theme.titleColor.withAlpha(alpha));
        label->setTextAlignment(alignment);
        pxm_addChildView(card, label);
        return label;
    };
    titleLabel_ = makeLabel(kTitleFont, 1, ui::TextAlignment::left);
    markLabel_ = makeLabel(kSmallFont, 0.5, ui::TextAlignment::left);
    infoLabel_ = makeLabel(kSmallFont, 0.5, ui::TextAlignment::right);
    pxm_createMasonries(*titleLabel_, [&card](ui::ConstraintMaker& make) {
        make.left().top().equalTo(card).offset(kInset);
    });
    pxm_createMasonries(*infoLabel_, [&card](ui::ConstraintMaker& make) {
        make.centerY().equalTo(card);
        make.right().equalTo(card).offset(-kInfoRight);
    });
    placeMarkLabel();
}

void PXMUSDTListTVCL::placeMarkLabel() {
    ui::View& card = *bgView();
    pxm_createMasonries(*markLabel_, [this, &card](ui::ConstraintMaker& make) {
        make.left().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kUSDTListLineGap);
        make.bottom().equalTo(card).offset(-kInset);
    });
}

void PXMUSDTListTVCL::setChannelModel(const PXMChannelDTO& channelModel) {
    channelModel_ = channelModel;
    titleLabel_->setText(channelModel.name.value_or(""));
    markLabel_->setText(limitsText(channelModel));
    infoLabel_->setText(PXMMarketUtil::marginLevelPercentFormmate(channelModel.commission));
}

void PXMUSDTListTVCL::setSelected(bool selected, bool animated) {
    PXMBaseShadowTableViewCell::setSelected(selected, animated);
    const auto& layer = bgView()->layer();
    layer->setBorderWidth(selected ? 1 : 0);
    layer->setBorderColor(selected ? PXMThemeManager::sharedManager().mainColor : ui::Color::clear());
}
