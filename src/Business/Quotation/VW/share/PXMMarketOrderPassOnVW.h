#pragma once

#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

class PXMShareCardBody;
struct PXMMetaTraderClosePositionDTO;
namespace ui {
class Label;
}

// The picture shared from a closed deal: side and symbol over the symbol's
// description as a two-line title, the deal image the closed-deal screen
// composed, and the footer with the QR code of the invitation link. Built
// complete once, with its frame set to its size.
class PXMMarketOrderPassOnVW : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMMarketOrderPassOnVW> viewWithImage(
        ui::ImagePtr image, std::shared_ptr<PXMMetaTraderClosePositionDTO> postionModel,
        std::optional<std::string> inviteUrl);
    explicit PXMMarketOrderPassOnVW(Key);
    ~PXMMarketOrderPassOnVW() override;

    const ui::ImagePtr& image() const { return image_; }
    const std::shared_ptr<PXMMetaTraderClosePositionDTO>& postionModel() const { return postionModel_; }
    const std::optional<std::string>& inviteUrl() const { return inviteUrl_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const PXMShareCardBody& body() const { return *body_; }

private:
    void p_setupViews();

    ui::ImagePtr image_;
    std::shared_ptr<PXMMetaTraderClosePositionDTO> postionModel_;
    std::optional<std::string> inviteUrl_;
    std::unique_ptr<PXMShareCardBody> body_;
    std::shared_ptr<ui::Label> titleLabel_;
};
