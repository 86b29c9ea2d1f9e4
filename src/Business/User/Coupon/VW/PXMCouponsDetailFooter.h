#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

struct PXMCouponsDTO;
namespace ui {
class Button;
class Label;
}  // namespace ui

// The coupon detail's footer: the coupon's rules (a "\n" in the server's
// text is a line break) over the coupon's action button, which claims a
// claimable coupon or opens the coupon's address. A claim turns the record
// "RECEIVED" and calls reloadBlock; the button stays off from the tap until
// the answer, and one claim per coupon is out at a time.
class PXMCouponsDetailFooter : public ui::View {
public:
    using Block = std::function<void()>;

    static std::shared_ptr<PXMCouponsDetailFooter> initWithModel(std::shared_ptr<PXMCouponsDTO> model);

    const std::shared_ptr<PXMCouponsDTO>& model() const { return model_; }
    void setReloadBlock(Block block) { reloadBlock_ = std::move(block); }
    void handleButtonTapped();

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::Button>& button() const { return button_; }

private:
    void setupViews();

    std::shared_ptr<PXMCouponsDTO> model_;
    Block reloadBlock_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Button> button_;
};
