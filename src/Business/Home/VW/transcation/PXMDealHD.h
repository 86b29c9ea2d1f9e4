#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The blue header of the transaction-message page: the profit plaza's title
// and tip beside its picture, over the rounded top of the white list.
// Create with create().
class PXMDealHD : public ui::View {
public:
    static constexpr double kBaseHeight = 154;
    // 154 plus the status bar.
    static double headerHeight();

    static std::shared_ptr<PXMDealHD> create();
    PXMDealHD();

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }

private:
    void setup();

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::View> bottomShapeView_;
};
