#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The bottom sheet that tells a user whose deletion request waits for its
// review that nothing more can be done for now: a title, what the deletion
// means, and a confirm button that closes it. Full width, top corners
// rounded once laid out.
class PXMWriteOffReviewSTVW : public PXMBaseAlertSTVW {
public:
    double widthAdaptePercent() const override;
    void setupViews() override;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

private:
    void layOut();

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Button> confirmButton_;
};
