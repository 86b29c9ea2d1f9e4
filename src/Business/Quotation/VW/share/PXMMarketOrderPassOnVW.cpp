/*
 * Composes the title of a closed deal's share card and passes it to the base class, which holds
 * the image and the link and builds the body. The title is one attributed string of two lines,
 * with the second restyled by a range. The factory constructs the card and then runs the setup
 * once, so callers receive it finished.
 */
#include "Business/Quotation/VW/share/PXMMarketOrderPassOnVW.h"

#include "Business/Quotation/VW/share/PXMShareCardBody.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Utf16.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/text/AttributedString.h"

std::shared_ptr<PXMMarketOrderPassOnVW> PXMMarketOrderPassOnVW::viewWithImage(
    ui::ImagePtr image, std::shared_ptr<PXMMetaTraderClosePositionDTO> postionModel,
    std::optional<std::string> inviteUrl) {
    // Key is private to the class, so outside code can't construct a card directly and miss the
    // setup step.
    auto card = std::make_shared<PXMMarketOrderPassOnVW>(Key{}, std::move(image), std::move(postionModel),
                                                         std::move(inviteUrl));
    card->p_setupViews();
    return card;
}

PXMMarketOrderPassOnVW::PXMMarketOrderPassOnVW(Key, ui::ImagePtr image,
                                               std::shared_ptr<PXMMetaTraderClosePositionDTO> postionModel,
                                               std::optional<std::string> inviteUrl)
    : PXMShareCardVW(std::move(image), std::move(inviteUrl)), postionModel_(std::move(postionModel)) {}

void PXMMarketOrderPassOnVW::p_setupViews() {
    const double scale = PXMShareCardBody::scale();
    const auto& theme = PXMThemeManager::sharedManager();
    // Without a deal all three texts are empty and the card is still built, its first line being
    // just the space.
    const std::string side = postionModel_ ? PXMMarketUtil::sideStringWithDirection(postionModel_->openDirection) : "";
    const std::string symbol = postionModel_ ? postionModel_->symbol : "";
    const std::string desc = postionModel_ ? postionModel_->symbolDesc : "";
    const std::string firstLine = side + " " + symbol;
    ui::AttributedString title(firstLine + "\n" + desc,
                               ui::TextAttributes{.font = ui::Font::system(16 * scale, ui::FontWeight::medium),
                                                  .foregroundColor = theme.titleColor});
    // With no description there is nothing after the line break to restyle.
    if (!desc.empty()) {
        // The range is counted in UTF-16 units, not in the bytes of the std::string, which differ
        // for non-ASCII text. The 1 steps over the line break: a first line of "Buy EURUSD" has 10
        // units, so the description starts at 11.
        title.addAttributes(ui::TextAttributes{.font = ui::Font::system(12 * scale), .foregroundColor = theme.subtitleColor},
                            {utf16::fromUtf8(firstLine).size() + 1, utf16::fromUtf8(desc).size()});
    }
    auto label = std::make_shared<ui::Label>();
    label->setNumberOfLines(2);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setAttributedText(title);
    ui::View& container = setupBodyWithTitle(std::move(label));
    // The label pointer was moved into the base class, so the title is reached through
    // titleLabel(), and only after setupBodyWithTitle. The position across the card is chosen
    // here, centred in the container.
    ui::ConstraintMaker::makeConstraints(*titleLabel(), [&](ui::ConstraintMaker& make) { make.centerX().equalTo(container); });
}
