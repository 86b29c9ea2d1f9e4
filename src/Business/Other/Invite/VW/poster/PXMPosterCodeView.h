#pragma once

#include "ui/view/View.h"

#include <memory>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The footer every invitation poster shares, 325 × 96: the signed-in user's
// avatar, nickname and masked phone number, a line inviting friends, and the
// QR code of the invite link. The user is read once, when it is made.
class PXMPosterCodeView : public ui::View {
public:
    static constexpr double kWidth = 325;
    static constexpr double kHeight = 96;

    static std::shared_ptr<PXMPosterCodeView> create();

    // Draws the QR code of the link; an empty link leaves the code's frame empty.
    void setLink(const std::string& link);
    void setTitle(const std::string& title);

    const std::shared_ptr<ui::ImageView>& codeImageView() const { return codeImageView_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

    void layoutSubviews() override;

private:
    void p_setupViews();

    std::shared_ptr<ui::ImageView> backgroundImageView_;
    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> codeImageView_;
};
