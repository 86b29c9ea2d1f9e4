#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The small pill about the safe trading environment on the deposit and
// withdrawal screens; a tap runs its block.
class PXMSafeServiceVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 32;

    static std::shared_ptr<PXMSafeServiceVW> create();
    explicit PXMSafeServiceVW(Key) {}

    void setBlock(std::function<void()> block) { block_ = std::move(block); }
    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }

private:
    void p_setupViews();

    std::function<void()> block_;
    std::shared_ptr<ui::ImageView> serviceImageView_;
    std::shared_ptr<ui::Label> textLabel_;
};
