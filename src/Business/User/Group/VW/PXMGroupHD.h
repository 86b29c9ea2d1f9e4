#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The header of the community groups page: a dark picture under the status
// bar with a back button, the title and the description, ending in the top
// half of the list's rounded card edge. Sized to its content once built.
class PXMGroupHD : public ui::View {
public:
    static std::shared_ptr<PXMGroupHD> create();

    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }

private:
    void build();

    std::shared_ptr<ui::ImageView> backgroundImageView_;
    std::shared_ptr<ui::Button> backButton_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> descLabel_;
    std::shared_ptr<ui::View> cardEdge_;
};
