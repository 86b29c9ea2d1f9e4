/*
 * Paints the header and hands back an empty card without a frame, which the caller fills and
 * places in its own layout.
 */
#include "Business/Other/Invite/VW/invitee/PXMEnticeeHeaderCard.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Info/PXMThemeManager.h"
#include "ui/view/Layer.h"

std::shared_ptr<ui::View> addEnticeeHeaderCard(ui::View& header) {
    header.setBackgroundColor(ui::Color::fromRgbValue(0xF2F2F2));
    auto card = std::make_shared<ui::View>();
    card->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    card->layer()->setCornerRadius(6);
    card->setClipsToBounds(true);
    header.addSubview(card);
    // The width comes from the screen because both headers call this before they set their own
    // frame.
    createViewGradientLayerWithFrame(header, {0, 0, zt_shorterSide(), 96}, PXMGradientStyle::topToBottom,
                                     ui::Color::fromRgbValue(0xD4EDFF), ui::Color::fromRgbValue(0xF4F9FF));
    return card;
}
