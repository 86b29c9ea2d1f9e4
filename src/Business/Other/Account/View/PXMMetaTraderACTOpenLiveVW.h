#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A one-line banner for account lists, 44 points high and as wide as the
// screen's shorter side: a picture carrying the invitation to open a live
// account, the whole of it (its text too) leading into live-account opening.
class PXMMetaTraderACTOpenLiveVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 44;

    static std::shared_ptr<PXMMetaTraderACTOpenLiveVW> create();
    explicit PXMMetaTraderACTOpenLiveVW(Key) {}

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& label() const { return label_; }

private:
    void p_setupViews();

    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> label_;
};
