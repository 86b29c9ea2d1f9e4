#pragma once

#include "Business/Base/PXMBaseVC.h"

#include <memory>

namespace ui {
class Button;
}

// The page that confirms a saved e-mail address: the success mark, its
// words and Confirm, which is the only way out (no back button). Confirm
// returns to the screen that opened the e-mail flow (the profile, the
// notification settings, whichever screen lies under the first e-mail
// screen), however deep the stack; when the flow began on the root, or no
// e-mail screen is below, it returns to the root.
class PXMEmailEmailSuccessVC : public PXMBaseVC {
public:
    void viewDidLoad() override;
    void onInitView();
    void onConfirmAciton();

    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

private:
    std::shared_ptr<ui::Button> confirmButton_;
};
