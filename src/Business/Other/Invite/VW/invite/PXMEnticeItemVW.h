#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

class PXMLabel;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One menu row of the inviter's page: icon, title, an optional value and
// "New" tag on the right before the arrow, a thin line at the bottom; the
// whole row runs its block when tapped.
class PXMEnticeItemVW : public ui::View {
public:
    static constexpr double kHeight = 58;
    using Block = std::function<void()>;

    static std::shared_ptr<PXMEnticeItemVW> initWithImg(const std::string& imageName, const std::string& title,
                                                        Block block);

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& valueLabel() const { return valueLabel_; }
    const std::shared_ptr<PXMLabel>& tagLabel() const { return tagLabel_; }

    void layoutSubviews() override;

private:
    void p_setupViews();

    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::ImageView> arrowImageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> valueLabel_;
    std::shared_ptr<PXMLabel> tagLabel_;
    std::shared_ptr<ui::View> bottomLine_;
};
