/*
 * Builds the frame that the registration alerts share: a card pinned to the alert's edges that
 * holds a picture, a close cross and the caller's title. The card's height is left open, so the
 * caller has to continue the constraints from the title down to the container's bottom.
 */
#include "Business/User/Register/PXMRegisterSuccessCard.h"

#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <utility>

// On a shorter side of 375 points the share is 315 / 375 = 0.84.
double PXMRegisterSuccessCard::widthAdaptePercent() { return kWidth / zt_shorterSide(); }

PXMRegisterSuccessCard PXMRegisterSuccessCard::layOut(ui::View& alert, const Style& style,
                                                      const std::shared_ptr<ui::Label>& title,
                                                      ButtonBlock closeAction) {
    const auto& theme = PXMThemeManager::sharedManager();
    PXMRegisterSuccessCard card;
    card.container = std::make_shared<ui::View>();
    card.container->setBackgroundColor(theme.backgroundColor);
    card.container->layer()->setCornerRadius(style.cornerRadius);
    card.topImageView = std::make_shared<ui::ImageView>(ui::Image::named(style.pictureImage));
    card.closeButton =
        createACustomStyleButtonWith(std::nullopt, theme.titleColor, ui::Font::system(14), std::move(closeAction));
    card.closeButton->setImage(ui::Image::named(style.closeImage), ui::ControlState::normal);

    ui::View& container = *card.container;
    // Each view joins its parent before its constraints are made, since they tie it to that parent
    // or to a sibling.
    pxm_addChildView(alert, card.container);
    pxm_createMasonries(container, [&](ui::ConstraintMaker& make) {
        make.edges().equalTo(alert);
        make.width().equalTo(kWidth);
    });
    pxm_addChildView(container, card.topImageView);
    pxm_createMasonries(*card.topImageView, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(style.pictureSize);
        make.top().equalTo(container).offset(style.pictureTop);
        make.centerX().equalTo(container);
    });
    pxm_addChildView(container, card.closeButton);
    pxm_createMasonries(*card.closeButton, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kCloseSide, kCloseSide});
        make.top().equalTo(container).offset(style.closeInset);
        make.right().equalTo(container).offset(-style.closeInset);
    });
    // With an inset of 20 the title wraps at 315 - 40 = 275 points. It needs this width to work
    // out its height when it runs over several lines.
    title->setPreferredMaxLayoutWidth(kWidth - 2 * style.titleSideInset);
    pxm_addChildView(container, title);
    // Centring plus a minimum distance on the left gives the same minimum on the right, so no
    // right constraint is needed.
    pxm_createMasonries(*title, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*card.topImageView)).offset(style.titleTop);
        make.centerX().equalTo(container);
        make.left().greaterThanOrEqualTo(container).offset(style.titleSideInset);
    });
    return card;
}
