#pragma once

#include "Business/Base/PXMBaseVC.h"

#include <memory>

class PXMFeedbackVW;
namespace ui {
class TableView;
}

// The feedback page ("/app/feedback"): the feedback form as the header of
// a plain table, so that the form scrolls as a whole.
class PXMFeedbackVC : public PXMBaseVC {
public:
    PXMFeedbackVC() = default;

    const std::shared_ptr<PXMFeedbackVW>& feedbackView() const { return feedbackView_; }

    // ViewController overrides:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // PXMBaseVC overrides:
    bool pxm_navigationShadowImageHidden() const override { return false; }

private:
    std::shared_ptr<PXMFeedbackVW> feedbackView_;
    std::shared_ptr<ui::TableView> table_;
};
