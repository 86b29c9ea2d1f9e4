#pragma once

#include "Business/Common/KeyBoard/PXMNumberKeyBoardDelegate.h"
#include "ui/controls/TextFieldDelegate.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class PXMActionDisabledTextField;
namespace ui {
class Label;
}

// The captioned one-line input of the expanded stop-loss and take-profit
// rows: "Price: 1.08450" or "Amount: -$12.50", a hairline under the field that
// turns blue while it is edited. After every key and at the end of editing it
// works out the value the row should use (rounded to decimalPlaces when off
// the tick grid, clamped to min and max, written with exactly decimalPlaces
// decimals) and hands it to valueChangedBlock; the typed text stays as typed,
// and the row writes the text only while the field is not being edited.
class PXMSLTPEditField : public ui::View, public ui::TextFieldDelegate, public PXMNumberKeyBoardDelegate {
    struct Key {};

public:
    using ValueChangedBlock = std::function<void(const std::string& value)>;

    static constexpr double kFieldHeight = 24;
    static constexpr double kCaptionToField = 10;
    static constexpr double kCaptionToLine = 5;

    // The largest number the decimal type holds: in effect no upper bound.
    static const std::string& largestValue();

    static std::shared_ptr<PXMSLTPEditField> viewWithTitle(const std::string& title, bool isAmount,
                                                           ValueChangedBlock valueChangedBlock);
    PXMSLTPEditField(Key, std::string title, bool isAmount, ValueChangedBlock valueChangedBlock);

    void updateMax(const std::string& max, const std::string& min, int64_t decimalPlaces, const std::string& tickSize);

    const std::string& title() const { return title_; }
    bool isAmount() const { return isAmount_; }
    const std::string& max() const { return max_; }
    const std::string& min() const { return min_; }
    int64_t decimalPlaces() const { return decimalPlaces_; }
    const std::string& tickSize() const { return tickSize_; }

    // The field's own text; setting it tells nobody.
    const std::string& text() const;
    void setText(const std::string& text);
    bool isEditing() const;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMActionDisabledTextField>& field() const { return field_; }
    const std::shared_ptr<ui::View>& line() const { return line_; }

    // The worked-out value of the text, as handed to the row.
    std::string workedOutValue() const;

    // ui::TextFieldDelegate overrides:
    void didBeginEditing(ui::TextField& textField) override;
    void didEndEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;

    // PXMNumberKeyBoardDelegate overrides:
    bool numberKeyBoard(PXMNumberKeyBoard& keyBoard, ui::TextRange range, const std::string& string) override;

private:
    void setupViews();
    std::shared_ptr<ui::View> makeEditIcon();
    void handle();

    std::string title_;
    bool isAmount_;
    ValueChangedBlock valueChangedBlock_;
    std::string max_;
    std::string min_ = "0";
    int64_t decimalPlaces_ = 2;
    std::string tickSize_ = "0.01";
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMActionDisabledTextField> field_;
    std::shared_ptr<ui::View> line_;
};
