#pragma once

#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridBase.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Label;
}  // namespace ui

// The dark custom-amount tile of the first-deposit offer's own-amount box:
// a dark custom face with a pencil and the "other amount" title, and an
// accepted face showing the amount as a money text with the offer's bonus
// line under it. The owner pins it to its own edges.
class PXMQuickTopUpInputGridCLNew : public PXMQuickTopUpInputGridBase {
    struct Key {};

public:
    static std::shared_ptr<PXMQuickTopUpInputGridCLNew> create();
    explicit PXMQuickTopUpInputGridCLNew(Key);

    // The accepted amount with the bonus line under it, in 13 pt; each call
    // replaces the line of the last.
    void handleBonus(const std::string& text);

    const std::shared_ptr<ui::View>& customizeButtonView() const { return customizeButtonView_; }
    const std::shared_ptr<ui::Label>& customizeButtonTextLabel() const { return customizeButtonTextLabel_; }

protected:
    // PXMQuickTopUpInputGridBase overrides:
    ui::View& customFace() override;
    std::string amountText(const std::optional<std::string>& amount) const override;
    void applyAcceptedLook() override;

private:
    void orvel_setupViews();

    std::shared_ptr<ui::View> customizeButtonView_;
    std::shared_ptr<ui::Label> customizeButtonTextLabel_;
};
