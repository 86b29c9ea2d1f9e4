#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The yellow tip box above a message list that holds items: a horn and the
// safety tip. It sizes itself to its text when built, and is built anew
// with every page the list shows.
class PXMCorrespondenceHeaderVW : public ui::View {
public:
    static std::shared_ptr<PXMCorrespondenceHeaderVW> create();

    const std::shared_ptr<ui::View>& bgView() const { return bgView_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& infoLabel() const { return infoLabel_; }

private:
    void setupView();

    std::shared_ptr<ui::View> bgView_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> infoLabel_;
};
