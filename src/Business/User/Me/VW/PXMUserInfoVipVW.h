#pragma once

#include "ui/view/View.h"

#include <memory>
#include <string>

namespace ui {
class GradientLayer;
class ImageView;
class Label;
}  // namespace ui

// The capsule badge of the Me tab's header, in one of three looks: VIP (the
// user is VIP, by trial or not), normal (an invitation to become VIP) and
// trust (the current trading account's label). The short text "VIP" is for
// when the trust badge sits beside it. Its background gradient follows the
// trust flag, not the look: light grey for trust, dark brown otherwise, and
// exactly one gradient layer lies behind the content after any number of
// layouts. Create with create().
class PXMUserInfoVipVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 20;

    static std::shared_ptr<PXMUserInfoVipVW> create();
    explicit PXMUserInfoVipVW(Key) {}

    // The VIP look when vip, else the normal one; shortText gives "VIP".
    void handleVip(bool vip, bool shortText);
    // Stores the flag; true gives the trust look, false the normal look with the long text.
    void setTrust(bool trust);
    bool trust() const { return trust_; }

    const std::shared_ptr<ui::ImageView>& vipImageView() const { return vipImageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::GradientLayer>& gradientLayer() const { return gradientLayer_; }

    void layoutSubviews() override;

private:
    void setupView();
    void p_vipStyle(bool shortText);
    void p_normalStyle(bool shortText);
    void p_trustStyle();
    void showLook(const char* image, const std::string& text);

    bool trust_ = false;
    std::shared_ptr<ui::ImageView> vipImageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::GradientLayer> gradientLayer_;
};
