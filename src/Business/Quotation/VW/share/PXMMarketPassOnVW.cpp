/*
 * Makes the share card for a market symbol: a one-line title with the symbol's code, over the body
 * that the base class builds from the image and link. The factory constructs the card and runs the
 * setup before handing it out, so the title is set once from the symbol given at creation.
 */
#include "Business/Quotation/VW/share/PXMMarketPassOnVW.h"

#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/VW/share/PXMShareCardBody.h"
#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

constexpr double kTitleLeft = 15;

}  // namespace

std::shared_ptr<PXMMarketPassOnVW> PXMMarketPassOnVW::viewWithImage(
    ui::ImagePtr image, std::shared_ptr<PXMMetaTraderSymbolInfoDTO> symbolInfo, std::optional<std::string> inviteUrl) {
    // The private Key keeps viewWithImage the only way in for outside code, so no card is handed
    // out without its body.
    auto card = std::make_shared<PXMMarketPassOnVW>(Key{}, std::move(image), std::move(symbolInfo),
                                                    std::move(inviteUrl));
    card->p_setupViews();
    return card;
}

PXMMarketPassOnVW::PXMMarketPassOnVW(Key, ui::ImagePtr image, std::shared_ptr<PXMMetaTraderSymbolInfoDTO> symbolInfo,
                                     std::optional<std::string> inviteUrl)
    : PXMShareCardVW(std::move(image), std::move(inviteUrl)), symbolInfo_(std::move(symbolInfo)) {}

void PXMMarketPassOnVW::p_setupViews() {
    // A missing symbol and a symbol without a code are treated alike: the label is made without
    // text.
    auto title = createACustomStyleLabelWithText(symbolInfo_ ? symbolInfo_->symbolCode : std::nullopt,
                                                 ui::Font::system(14, ui::FontWeight::medium),
                                                 PXMThemeManager::sharedManager().titleColor, ui::TextAlignment::left);
    // Has to come before the constraint, which needs both the returned container and the title
    // placed in it.
    ui::View& container = setupBodyWithTitle(std::move(title));
    ui::ConstraintMaker::makeConstraints(*titleLabel(), [&](ui::ConstraintMaker& make) {
        // The inset follows the card's scale: at a scale of 1.2 the title starts 15 * 1.2 = 18
        // from the container's left edge.
        make.left().equalTo(container).offset(kTitleLeft * PXMShareCardBody::scale());
    });
}
