#pragma once

#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The bottom bar of the alert form: a tip, the main button (save a new alert,
// or save the changes) and, for an existing alert, the delete button. It
// reports the tapped button's code and decides nothing; once built it takes
// the smallest height its content allows, as wide as the screen's shorter side.
class PXMMarketWarningActionVW : public ui::View {
    struct Key {};

public:
    using OperationBlock = std::function<void(int64_t operation)>;
    static constexpr int64_t kOperationSave = 0;
    static constexpr int64_t kOperationChange = 1;
    static constexpr int64_t kOperationDelete = 2;
    static constexpr double kButtonHeight = 36;
    static constexpr double kDeleteGap = 12;

    static std::shared_ptr<PXMMarketWarningActionVW> viewWithChange(bool isChange);
    PXMMarketWarningActionVW(Key, bool isChange);

    bool isChange() const { return isChange_; }
    void setOperationBlock(OperationBlock block) { operationBlock_ = std::move(block); }

    const std::shared_ptr<ui::Label>& tipLabel() const { return tipLabel_; }
    const std::shared_ptr<ui::Button>& mainButton() const { return mainButton_; }
    // Only for an existing alert.
    const std::shared_ptr<ui::Button>& deleteButton() const { return deleteButton_; }

private:
    void build();
    std::shared_ptr<ui::Button> makeButton(const std::string& title, int64_t operation);
    void report(int64_t operation);

    bool isChange_;
    OperationBlock operationBlock_;
    std::shared_ptr<ui::Label> tipLabel_;
    std::shared_ptr<ui::Button> mainButton_;
    std::shared_ptr<ui::Button> deleteButton_;
};
