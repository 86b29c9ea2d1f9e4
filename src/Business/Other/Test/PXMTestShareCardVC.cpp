#include "Business/Other/Test/PXMTestShareCardVC.h"

#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/VW/share/PXMMarketPassOnVW.h"
#include "Info/PXMThemeManager.h"

#include <utility>

PXMTestShareCardVC::PXMTestShareCardVC(ui::ImagePtr picture, std::string symbolCode,
                                       std::optional<std::string> inviteUrl)
    : picture_(std::move(picture)), symbolCode_(std::move(symbolCode)), inviteUrl_(std::move(inviteUrl)) {
    setTitle("Share card");
}

void PXMTestShareCardVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    view()->setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    auto info = std::make_shared<PXMMetaTraderSymbolInfoDTO>();
    info->symbolCode = symbolCode_;
    card_ = PXMMarketPassOnVW::viewWithImage(picture_, std::move(info), inviteUrl_);
    view()->addSubview(card_);
}

void PXMTestShareCardVC::viewDidLayoutSubviews() {
    PXMBaseVC::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    const ui::Size size = card_->frame().size;
    card_->setFrame(ui::Rect{(bounds.width() - size.width) / 2, (bounds.height() - size.height) / 2, size.width,
                             size.height});
}
