#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The pop-up that shows the invite link as a large QR code for a friend to
// scan: a card with the title and the code in its frame, and a close button
// under it. 245 points wide on every screen and 300 high; a tap on the dimmed
// background closes it too.
class PXMEnticeCodeAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = 245;

    static std::shared_ptr<PXMEnticeCodeAT> create();

    void setupViews() override;
    double widthAdaptePercent() const override;

    // Draws the link's QR code; an empty link leaves the frame empty.
    void setInviteAddress(const std::string& inviteAddress);
    const std::string& inviteAddress() const { return inviteAddress_; }

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::ImageView>& codeImageView() const { return codeImageView_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

private:
    std::string inviteAddress_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> outImageView_;
    std::shared_ptr<ui::ImageView> codeImageView_;
    std::shared_ptr<ui::Button> closeButton_;
};
