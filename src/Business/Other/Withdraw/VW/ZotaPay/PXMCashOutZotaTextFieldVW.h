#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class ImageView;
class Label;
class TextField;
}  // namespace ui

// One labelled line of the gateway bank account form: a title over a text
// field with a hairline under it. It is typed into, read-only, or a tap row
// whose tap (anywhere on it) opens a picker; both read-only kinds are for
// good. fieldText always equals what the field shows; a typed change is
// reported through valueChangeBlock, a value set from code is not. No
// input is limited or filtered: the server judges formats.
class PXMCashOutZotaTextFieldVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 64;

    static std::shared_ptr<PXMCashOutZotaTextFieldVW> viewWithTitle(const std::string& title,
                                                                    const std::string& placeholder,
                                                                    const std::string& fieldText);
    explicit PXMCashOutZotaTextFieldVW(Key);

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string& placeholder);
    const std::string& fieldText() const { return fieldText_; }
    void setFieldText(const std::string& fieldText);

    // Called after every typed change.
    void setValueChangeBlock(std::function<void()> block) { valueChangeBlock_ = std::move(block); }
    // Read-only: the field takes no typing.
    void disabled();
    // A tap row: read-only, with the down arrow, running block on a tap.
    void disabledAndSetTapBlock(std::function<void()> block);
    bool isTapRow() const { return static_cast<bool>(block_); }

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::TextField>& field() const { return field_; }
    const std::shared_ptr<ui::ImageView>& arrowImageView() const { return arrowImageView_; }

    // The tap recogniser's action.
    void tapAction();

private:
    void p_setupViews();
    void fieldValueChanged();

    std::string title_;
    std::string placeholder_;
    std::string fieldText_;
    std::function<void()> valueChangeBlock_;
    std::function<void()> block_;
    bool hasTapRecognizer_ = false;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::TextField> field_;
    std::shared_ptr<ui::ImageView> arrowImageView_;
};
