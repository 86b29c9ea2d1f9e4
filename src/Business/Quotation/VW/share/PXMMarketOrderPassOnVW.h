#pragma once

#include "Business/Quotation/VW/share/PXMShareCardVW.h"

#include <memory>
#include <optional>
#include <string>

struct PXMMetaTraderClosePositionDTO;

// The picture shared from a closed deal: side and symbol over the symbol's
// description as a two-line title, the deal image the closed-deal screen
// composed, and the footer with the QR code of the invitation link. Built
// complete once, with its frame set to its size.
class PXMMarketOrderPassOnVW : public PXMShareCardVW {
    struct Key {};

public:
    static std::shared_ptr<PXMMarketOrderPassOnVW> viewWithImage(
        ui::ImagePtr image, std::shared_ptr<PXMMetaTraderClosePositionDTO> postionModel,
        std::optional<std::string> inviteUrl);
    PXMMarketOrderPassOnVW(Key, ui::ImagePtr image, std::shared_ptr<PXMMetaTraderClosePositionDTO> postionModel,
                           std::optional<std::string> inviteUrl);

    const std::shared_ptr<PXMMetaTraderClosePositionDTO>& postionModel() const { return postionModel_; }

private:
    void p_setupViews();

    std::shared_ptr<PXMMetaTraderClosePositionDTO> postionModel_;
};
