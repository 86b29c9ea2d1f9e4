#pragma once

#include "Business/Other/Share/VC/PXMPassOnBaseVC.h"
#include "ui/graphics/Image.h"

#include <memory>

namespace ui {
class Button;
}

// The snapshot share sheet: shares a picture of the caller's view (a share
// card), which it shows above the target row at the view's own size, or
// scaled down to the room between the status bar and the row when it is
// larger, with a button that keeps the picture in the photo album. The
// picture is always taken at the card's own size, with square corners even
// when the card on screen is rounded.
class PXMPassOnSnapVC : public PXMPassOnBaseVC {
public:
    std::shared_ptr<ui::View> snapView;
    double saveButtonRightMargin = 27;

    const std::shared_ptr<ui::Button>& saveButton() const { return saveButton_; }
    // The picture that is shared and saved.
    ui::ImagePtr p_snapshot() const;

protected:
    void p_shareAction(uint64_t type) override;
    bool offersInstagram() const override { return true; }
    void setupContent() override;
    void layoutContent(double rowTop) override;

private:
    void p_saveAction();
    void p_placeSnapView(double rowTop);

    std::shared_ptr<ui::Button> saveButton_;
};
