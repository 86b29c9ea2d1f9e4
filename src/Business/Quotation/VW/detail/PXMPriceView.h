#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Label;
}

// One selectable side tile of an order form: the side's name over its live
// price, framed in the main colour while it is the chosen side. A tap
// selects it and runs onSelectBlock; without a block a tap does nothing.
class PXMPriceView : public ui::View {
    struct Key {};

public:
    static constexpr double kCornerRadius = 6;

    static std::shared_ptr<PXMPriceView> create();
    explicit PXMPriceView(Key);

    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    const std::optional<std::string>& price() const { return price_; }
    void setPrice(const std::optional<std::string>& price);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void setOnSelectBlock(std::function<void()> block) { onSelectBlock_ = std::move(block); }

private:
    void setupViews();
    void onTap();

    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> priceLabel_;
    std::optional<std::string> price_;
    bool selected_ = false;
    std::function<void()> onSelectBlock_;
};
