#include "Business/Other/Quel/VW/Audit/PXMAuditCardVW.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"
#include "ui/view/View.h"

namespace {

constexpr double kAuditCardSide = 15;
constexpr double kAuditCardTop = 10;
constexpr double kAuditCardTitleHeight = 52;
constexpr double kAuditCardCorner = 3;
constexpr double kAuditCardTitleFont = 18;

// The strip on the dark background with the card's part of height at top.
std::shared_ptr<ui::View> auditCardPart(double top, double height, unsigned roundedCorners,
                                        std::shared_ptr<ui::View>& card) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto strip = std::make_shared<ui::View>();
    strip->setBackgroundColor(theme.darkBackgroundColor);
    card = std::make_shared<ui::View>();
    card->setBackgroundColor(theme.backgroundColor);
    card->layer()->setCornerRadius(kAuditCardCorner);
    card->layer()->setMaskedCorners(roundedCorners);
    card->setFrame({kAuditCardSide, top, zt_shorterSide() - 2 * kAuditCardSide, height});
    strip->addSubview(card);
    return strip;
}

}  // namespace

std::shared_ptr<ui::View> PXMAuditCardVW::headerWithTitle(const std::string& title) {
    std::shared_ptr<ui::View> card;
    auto header = auditCardPart(kAuditCardTop, kAuditCardTitleHeight,
                                ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner, card);
    const auto& theme = PXMThemeManager::sharedManager();
    auto label = std::make_shared<ui::Label>();
    label->setText(title);
    label->setFont(ui::Font::system(kAuditCardTitleFont, ui::FontWeight::semibold));
    label->setTextColor(theme.titleColor);
    label->setFrame({kAuditCardSide, 0, card->frame().width() - kAuditCardSide, kAuditCardTitleHeight});
    card->addSubview(label);
    return header;
}

std::shared_ptr<ui::View> PXMAuditCardVW::footer() {
    std::shared_ptr<ui::View> card;
    return auditCardPart(0, kFooterHeight, ui::Layer::minXMaxYCorner | ui::Layer::maxXMaxYCorner, card);
}
