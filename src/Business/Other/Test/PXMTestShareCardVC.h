#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "ui/graphics/Image.h"

#include <memory>
#include <optional>
#include <string>

class PXMMarketPassOnVW;

// A developer screen that shows one chart share card centred on a dark
// ground, as the share sheet will: the picture, the symbol's title band and
// the footer with the QR code of the invitation link (none without a link).
// Only developer builds contain it.
class PXMTestShareCardVC : public PXMBaseVC {
public:
    PXMTestShareCardVC(ui::ImagePtr picture, std::string symbolCode, std::optional<std::string> inviteUrl);

    const std::shared_ptr<PXMMarketPassOnVW>& card() const { return card_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    ui::ImagePtr picture_;
    std::string symbolCode_;
    std::optional<std::string> inviteUrl_;
    std::shared_ptr<PXMMarketPassOnVW> card_;
};
