#include "Business/Base/PXMBaseShadowTableViewCell.h"

#include "Info/PXMThemeManager.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kShadowCornerRadius = 10;
constexpr double kShadowRadius = 10;
constexpr ui::EdgeInsets kCardInsets{5, 15, 5, 15};
// Below required, so that a row briefly too small to hold the insets (while
// its height is still being measured) does not break the layout.
constexpr double kCardInsetPriority = 900;

}  // namespace

void PXMBaseShadowTableViewCell::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    bgView_ = std::make_shared<ui::View>();
    bgView_->setBackgroundColor(backgroundColor());
    ui::Layer& layer = *bgView_->layer();
    layer.setCornerRadius(kShadowCornerRadius);
    layer.setShadowColor(theme.darkBackgroundColor);
    layer.setShadowOffset({0, 0});
    layer.setShadowOpacity(1);
    layer.setShadowRadius(kShadowRadius);
    // No clipping: the shadow shows around the card.
    bgView_->setClipsToBounds(false);
    contentView()->addSubview(bgView_);
    ui::ConstraintMaker::makeConstraints(*bgView_, [&](ui::ConstraintMaker& make) {
        make.edges().equalTo(*contentView()).insets(kCardInsets).priority(kCardInsetPriority);
    });
}
