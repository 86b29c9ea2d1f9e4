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
    auto card = std::make_shared<PXMMarketPassOnVW>(Key{});
    card->image_ = std::move(image);
    card->symbolInfo_ = std::move(symbolInfo);
    card->inviteUrl_ = std::move(inviteUrl);
    card->p_setupViews();
    return card;
}

PXMMarketPassOnVW::PXMMarketPassOnVW(Key) {}

PXMMarketPassOnVW::~PXMMarketPassOnVW() = default;

void PXMMarketPassOnVW::p_setupViews() {
    body_ = std::make_unique<PXMShareCardBody>(*this, image_, inviteUrl_);
    const double scale = PXMShareCardBody::scale();
    titleLabel_ = createACustomStyleLabelWithText(symbolInfo_ ? symbolInfo_->symbolCode : std::nullopt,
                                                  ui::Font::system(14, ui::FontWeight::medium),
                                                  PXMThemeManager::sharedManager().titleColor, ui::TextAlignment::left);
    const auto& container = body_->centerContainerView();
    container->addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*container).offset(kTitleLeft * scale);
        make.top().equalTo(*container);
        make.height().equalTo(PXMShareCardBody::kTitleBandHeight * scale);
    });
}
