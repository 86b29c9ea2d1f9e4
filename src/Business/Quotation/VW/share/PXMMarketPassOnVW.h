#pragma once

#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

class PXMShareCardBody;
struct PXMMetaTraderSymbolInfoDTO;
namespace ui {
class Label;
}

// The picture shared from a symbol's chart: the symbol code as title, the
// snapshot of the detail page and the footer with the QR code of the
// invitation link. Built complete once, with its frame set to its size; it
// is drawn into an image, never shown as it is.
class PXMMarketPassOnVW : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMMarketPassOnVW> viewWithImage(ui::ImagePtr image,
                                                            std::shared_ptr<PXMMetaTraderSymbolInfoDTO> symbolInfo,
                                                            std::optional<std::string> inviteUrl);
    explicit PXMMarketPassOnVW(Key);
    ~PXMMarketPassOnVW() override;

    const ui::ImagePtr& image() const { return image_; }
    const std::shared_ptr<PXMMetaTraderSymbolInfoDTO>& symbolInfo() const { return symbolInfo_; }
    const std::optional<std::string>& inviteUrl() const { return inviteUrl_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const PXMShareCardBody& body() const { return *body_; }

private:
    void p_setupViews();

    ui::ImagePtr image_;
    std::shared_ptr<PXMMetaTraderSymbolInfoDTO> symbolInfo_;
    std::optional<std::string> inviteUrl_;
    std::unique_ptr<PXMShareCardBody> body_;
    std::shared_ptr<ui::Label> titleLabel_;
};
