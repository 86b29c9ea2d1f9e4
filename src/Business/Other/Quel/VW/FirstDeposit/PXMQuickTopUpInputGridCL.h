#pragma once

#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridBase.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
}  // namespace ui

// The light custom-amount tile of the amount rows: a bordered box whose
// custom face is a button with the "other amount" title, and whose accepted
// face shows the amount as money ("$1,234.50"), the bare "$" for none.
class PXMQuickTopUpInputGridCL : public PXMQuickTopUpInputGridBase {
    struct Key {};

public:
    static constexpr double kHeight = 45;

    static std::shared_ptr<PXMQuickTopUpInputGridCL> create();
    explicit PXMQuickTopUpInputGridCL(Key);

    // The custom face's title and the field's placeholder.
    void handlePlaceholder(const std::string& text);

    const std::shared_ptr<ui::Button>& customizeB() const { return customizeB_; }

protected:
    // PXMQuickTopUpInputGridBase overrides:
    ui::View& customFace() override;
    std::string amountText(const std::optional<std::string>& amount) const override;
    void applyAcceptedLook() override;

private:
    void p_setupViews();

    std::shared_ptr<ui::Button> customizeB_;
};
