#pragma once

#include "ui/view/View.h"

#include <memory>

struct PXMBonusFriendsHelpDetailDTO;
namespace ui {
class Label;
}

// The head of the friends' help: what the friends contributed and how many
// helped, side by side, over the ranking's title. The server's texts show as
// they are; "$0.00" and "0" until the first answer.
class PXMBonusFirendsHelpHD : public ui::View {
public:
    static constexpr double kHeight = 166;

    static std::shared_ptr<PXMBonusFirendsHelpHD> create();

    // A record refills both figures; nothing keeps them.
    void setModel(const std::shared_ptr<const PXMBonusFriendsHelpDetailDTO>& model);

    const std::shared_ptr<ui::Label>& amountL() const { return amountL_; }
    const std::shared_ptr<ui::Label>& quantityL() const { return quantityL_; }

private:
    void p_setupViews();

    std::shared_ptr<ui::Label> amountL_;
    std::shared_ptr<ui::Label> quantityL_;
};
