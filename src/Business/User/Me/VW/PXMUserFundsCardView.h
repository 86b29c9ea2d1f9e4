#pragma once

#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Label;
}  // namespace ui

// The one-line money card of the Me tab's cash-back and piggy-bank rows:
// its title and ": " at the left, "$" and the amount text exactly as the
// server sent it at the right ("$0" for none or an empty one: no grouping,
// no rounding). The bonus and piggy-bank pages it would open are not part of
// the app yet, so it has no arrow and takes no tap. Create with create().
class PXMUserFundsCardView : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 36;

    static std::shared_ptr<PXMUserFundsCardView> create(const std::string& titleKey);
    explicit PXMUserFundsCardView(Key) {}

    // The amount rule.
    void handle(const std::optional<std::string>& amount);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }

    // "$" and the amount, "$0" for an empty text; "--" while none is known.
    static std::string amountText(const std::optional<std::string>& amount);

private:
    void setupView(const std::string& titleKey);

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
};
