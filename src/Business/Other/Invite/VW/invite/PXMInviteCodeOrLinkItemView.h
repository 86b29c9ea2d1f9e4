#pragma once

#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui

// One row of the invite code and link card: a title, the value (cut at its
// end when too long) and a copy button that puts the whole value on the
// pasteboard and says so. Until the host has a value the row shows "--"
// and its copy button is disabled, so a placeholder is never copied.
class PXMInviteCodeOrLinkItemView : public ui::View {
public:
    static constexpr const char* kPlaceholder = "--";

    static std::shared_ptr<PXMInviteCodeOrLinkItemView> create();

    // The value shown and copied; none or an empty one shows the placeholder.
    void setValue(const std::optional<std::string>& value);
    const std::optional<std::string>& value() const { return value_; }

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& valueLabel() const { return valueLabel_; }
    const std::shared_ptr<ui::Button>& ccopyButton() const { return ccopyButton_; }

    void layoutSubviews() override;

private:
    void p_setupViews();
    void p_copy() const;

    std::optional<std::string> value_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> valueLabel_;
    std::shared_ptr<ui::Button> ccopyButton_;
};
