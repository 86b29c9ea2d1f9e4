#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}

// One reward step of an invitee's row (the first deposit, or identity
// verification): an icon and title, the reward as a subtitle while the step
// is not reached, and on the right a tick with the amount earned, a
// reminder (or a status badge: the same button, disabled) or a receive
// button. The row decides what shows; the item lays it out and reports taps
// of its enabled buttons.
class PXMEnticeProgressCLItemView : public ui::View {
public:
    using Block = std::function<void()>;

    // Built after construction: its buttons call back through a weak reference to it.
    static std::shared_ptr<PXMEnticeProgressCLItemView> create();
    // The first-deposit look: its icon and title, the reminder on the title's line.
    void depositStyle();
    // The identity-verification look.
    void kycStyle();

    // A reached step hides its subtitle and centres its icon and title.
    bool isReached() const { return reached_; }
    void setReached(bool reached);

    const std::shared_ptr<ui::ImageView>& iconImageView() const { return iconImageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::ImageView>& completeImageView() const { return completeImageView_; }
    const std::shared_ptr<ui::Label>& amountLabel() const { return amountLabel_; }
    const std::shared_ptr<ui::Button>& remindButton() const { return remindButton_; }
    const std::shared_ptr<ui::Button>& receiveButton() const { return receiveButton_; }

    // Run by the remind and receive buttons' taps, looked up at tap time.
    Block remindBlock;
    Block receiveBlock;

    // View overrides:
    void layoutSubviews() override;

private:
    void p_setupViews();

    std::shared_ptr<ui::ImageView> iconImageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::ImageView> completeImageView_;
    std::shared_ptr<ui::Label> amountLabel_;
    std::shared_ptr<ui::Button> remindButton_;
    std::shared_ptr<ui::Button> receiveButton_;
    bool reached_ = false;
    bool remindOnTitleLine_ = false;
};
