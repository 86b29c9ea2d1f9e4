#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// A rounded banner that says where the user's identity verification stands:
// the bonus promised for completing it (not submitted or in review), or the
// reviewer's reason for a rejection, and a pill button into the
// identity-verification entry (hidden while in review, red after a
// rejection). Built once from the trading-account service's state when it is
// created: a new banner shows a new status. Its host places it and gives it
// its width; its height follows its texts.
class PXMMetaTraderKYCVW : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMMetaTraderKYCVW> create();
    explicit PXMMetaTraderKYCVW(Key) {}

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::Button>& button() const { return button_; }

    // Texts, colours and the button from the service's status.
    void handleKycStatus();
    // The look of the invitation page.
    void inviteStyle();

private:
    void p_setupViews();
    void layOutTexts();

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::Button> button_;
};
