#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
}

// The share bar of the inviter's page: "Invite_Friends_Cash_Share_Earn"
// and, after a thin separator, the QR code button, on the page's dark
// colour; (shorter screen side − 40) × 44.
class PXMEnticeBottomVW : public ui::View {
public:
    static constexpr double kHeight = 44;
    using Block = std::function<void()>;

    static std::shared_ptr<PXMEnticeBottomVW> initWithShareBlock(Block shareBlock, Block codeBlock);

    const std::shared_ptr<ui::Button>& shareButton() const { return shareButton_; }
    const std::shared_ptr<ui::Button>& codeButton() const { return codeButton_; }

    void layoutSubviews() override;

private:
    void p_setupViews(Block shareBlock, Block codeBlock);

    std::shared_ptr<ui::Button> shareButton_;
    std::shared_ptr<ui::View> seperator_;
    std::shared_ptr<ui::Button> codeButton_;
};
