#pragma once

#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The 66-point footer of the share cards: the application's name on the
// left, a QR code of the user's invitation link on the right. Without a link
// there is no code, only the name.
class PXMShareLogoAndQrCodeView : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 66;
    static constexpr double kCodeSize = 45;

    static std::shared_ptr<PXMShareLogoAndQrCodeView> initWithInviteUrl(const std::optional<std::string>& inviteUrl);
    explicit PXMShareLogoAndQrCodeView(Key) {}

    const std::optional<std::string>& inviteUrl() const { return inviteUrl_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::ImageView>& codeView() const { return codeView_; }

private:
    void p_setupViews();

    std::optional<std::string> inviteUrl_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::ImageView> codeView_;
};
