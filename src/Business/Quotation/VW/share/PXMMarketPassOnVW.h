#pragma once

#include "Business/Quotation/VW/share/PXMShareCardVW.h"

#include <memory>
#include <optional>
#include <string>

struct PXMMetaTraderSymbolInfoDTO;

// The picture shared from a symbol's chart: the symbol code as title, the
// snapshot of the detail page and the footer with the QR code of the
// invitation link. Built complete once, with its frame set to its size; it
// is drawn into an image, never shown as it is.
class PXMMarketPassOnVW : public PXMShareCardVW {
    struct Key {};

public:
    static std::shared_ptr<PXMMarketPassOnVW> viewWithImage(ui::ImagePtr image,
                                                            std::shared_ptr<PXMMetaTraderSymbolInfoDTO> symbolInfo,
                                                            std::optional<std::string> inviteUrl);
    PXMMarketPassOnVW(Key, ui::ImagePtr image, std::shared_ptr<PXMMetaTraderSymbolInfoDTO> symbolInfo,
                      std::optional<std::string> inviteUrl);

    const std::shared_ptr<PXMMetaTraderSymbolInfoDTO>& symbolInfo() const { return symbolInfo_; }

private:
    void p_setupViews();

    std::shared_ptr<PXMMetaTraderSymbolInfoDTO> symbolInfo_;
};
