#pragma once

#include "ui/controls/TextFieldDelegate.h"
#include "ui/graphics/Color.h"
#include "ui/text/Font.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Label;
class TextField;
}  // namespace ui

// A code entry with one slot per expected character: a digit over a short
// bar for each position, side by side. A clear text field over the whole
// view takes the keyboard; the view mirrors the typed code into the slots,
// colours the bars after the last change (bars up to the changed place at
// rest, the ones after it highlighted) and tells its owner every new code
// and whether it is complete. A change that would make the code longer than
// the slots is refused whole and reported to no one.
class PXMSecurityCodeInputVW : public ui::View, public ui::TextFieldDelegate {
    struct Key {};

public:
    static constexpr int16_t kDefaultCodeLength = 4;
    static constexpr double kBarLength = 45;
    static constexpr double kEdgeSpacing = 5.5;
    static constexpr double kDefaultBarHeight = 2;

    // A view with 4 slots.
    static std::shared_ptr<PXMSecurityCodeInputVW> init();
    static std::shared_ptr<PXMSecurityCodeInputVW> initWithCodeLenth(int16_t codeLength);

    explicit PXMSecurityCodeInputVW(Key);

    int16_t codeLength() const { return codeLength_; }
    // The code as last accepted; none before the first change.
    const std::optional<std::string>& code() const { return code_; }
    void setCode(std::optional<std::string> code) { code_ = std::move(code); }
    const std::shared_ptr<ui::TextField>& inputTextField() const { return inputTextField_; }

    // After every accepted change: whether the code has exactly codeLength
    // characters, then the new code.
    std::function<void(bool finished)> finishInput;
    std::function<void(const std::string& code)> newCodeString;

    void setTextFont(const ui::Font& font);
    void setTextColor(const ui::Color& color);
    // Paints every bar at once.
    void setDefaultColor(const ui::Color& color);
    // Used from the next accepted change on.
    void setHighLighgtColor(const ui::Color& color) { highLighgtColor_ = color; }
    void setLineHeight(double lineHeight);
    // Rounded ends of half the bars' current height (0 before the first layout).
    void setRoundBorder(bool roundBorder);

    // Slot k, from 1 to codeLength; nullptr outside.
    std::shared_ptr<ui::View> barAt(int k) const;
    std::shared_ptr<ui::Label> labelAt(int k) const;

    void layoutSubviews() override;

    // ui::TextFieldDelegate overrides:
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;

private:
    void createViewWithCodeLength(int16_t codeLength);

    int16_t codeLength_ = 0;
    std::optional<std::string> code_;
    std::shared_ptr<ui::TextField> inputTextField_;
    std::vector<std::shared_ptr<ui::View>> bars_;
    std::vector<std::shared_ptr<ui::Label>> labels_;
    ui::Font textFont_ = ui::Font::system(24);
    ui::Color textColor_;
    ui::Color defaultColor_;
    ui::Color highLighgtColor_;
    double lineHeight_ = kDefaultBarHeight;
    bool roundBorder_ = false;
};
