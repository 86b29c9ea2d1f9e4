#include "Business/User/Login/View/PXMSecurityCodeInputVW.h"

#include "Util/Utf16.h"
#include "ui/controls/Label.h"
#include "ui/controls/SystemColor.h"
#include "ui/controls/TextField.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr const char* kReturnKey = "\n";
constexpr int kHighlightRed = 79;
constexpr int kHighlightGreen = 125;
constexpr int kHighlightBlue = 239;

}  // namespace

std::shared_ptr<PXMSecurityCodeInputVW> PXMSecurityCodeInputVW::init() {
    return initWithCodeLenth(kDefaultCodeLength);
}

std::shared_ptr<PXMSecurityCodeInputVW> PXMSecurityCodeInputVW::initWithCodeLenth(int16_t codeLength) {
    auto view = std::make_shared<PXMSecurityCodeInputVW>(Key{});
    view->createViewWithCodeLength(codeLength);
    return view;
}

PXMSecurityCodeInputVW::PXMSecurityCodeInputVW(Key) {}

void PXMSecurityCodeInputVW::createViewWithCodeLength(int16_t codeLength) {
    codeLength_ = std::max<int16_t>(codeLength, 0);
    defaultColor_ = ui::SystemColor::darkGray();
    highLighgtColor_ = ui::Color::rgb255(kHighlightRed, kHighlightGreen, kHighlightBlue);
    textColor_ = ui::SystemColor::darkText();
    for (int16_t i = 0; i < codeLength_; ++i) {
        auto bar = std::make_shared<ui::View>();
        bar->setBackgroundColor(defaultColor_);
        addSubview(bar);
        bars_.push_back(bar);
        auto label = std::make_shared<ui::Label>();
        label->setFont(textFont_);
        label->setTextColor(textColor_);
        label->setTextAlignment(ui::TextAlignment::center);
        addSubview(label);
        labels_.push_back(label);
    }
    inputTextField_ = std::make_shared<ui::TextField>();
    inputTextField_->setDelegate(std::static_pointer_cast<PXMSecurityCodeInputVW>(shared_from_this()));
    inputTextField_->setReturnKeyType(ui::ReturnKeyType::done);
    inputTextField_->setTextColor(ui::Color::clear());
    inputTextField_->setTintColor(ui::Color::clear());
    addSubview(inputTextField_);
    ui::ConstraintMaker::makeConstraints(*inputTextField_,
                                         [&](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
}

// The bars keep their length; the width left between the edge spacings is
// shared out evenly between them.
void PXMSecurityCodeInputVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Size size = bounds().size;
    const std::size_t count = bars_.size();
    const double room = size.width - 2 * kEdgeSpacing - count * kBarLength;
    const double gap = count > 1 ? room / static_cast<double>(count - 1) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = kEdgeSpacing + i * (kBarLength + gap);
        const double barTop = size.height - lineHeight_;
        bars_[i]->setFrame({x, barTop, kBarLength, lineHeight_});
        labels_[i]->setFrame({x, 0, kBarLength, barTop});
    }
}

std::shared_ptr<ui::View> PXMSecurityCodeInputVW::barAt(int k) const {
    if (k < 1 || k > static_cast<int>(bars_.size())) return nullptr;
    return bars_[static_cast<std::size_t>(k - 1)];
}

std::shared_ptr<ui::Label> PXMSecurityCodeInputVW::labelAt(int k) const {
    if (k < 1 || k > static_cast<int>(labels_.size())) return nullptr;
    return labels_[static_cast<std::size_t>(k - 1)];
}

void PXMSecurityCodeInputVW::setTextFont(const ui::Font& font) {
    textFont_ = font;
    for (const auto& label : labels_) label->setFont(font);
}

void PXMSecurityCodeInputVW::setTextColor(const ui::Color& color) {
    textColor_ = color;
    for (const auto& label : labels_) label->setTextColor(color);
}

void PXMSecurityCodeInputVW::setDefaultColor(const ui::Color& color) {
    defaultColor_ = color;
    for (const auto& bar : bars_) bar->setBackgroundColor(color);
}

void PXMSecurityCodeInputVW::setLineHeight(double lineHeight) {
    lineHeight_ = lineHeight;
    setNeedsLayout();
}

void PXMSecurityCodeInputVW::setRoundBorder(bool roundBorder) {
    roundBorder_ = roundBorder;
    for (const auto& bar : bars_) {
        bar->layer()->setCornerRadius(roundBorder ? bar->frame().height() / 2 : 0);
        bar->setClipsToBounds(roundBorder);
    }
}

bool PXMSecurityCodeInputVW::shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                                           const std::string& replacement) {
    if (replacement == kReturnKey) return true;
    std::u16string units = utf16::fromUtf8(textField.text());
    if (range.location > units.size()) return false;
    units.replace(range.location, std::min(range.length, units.size() - range.location), utf16::fromUtf8(replacement));
    if (units.size() > static_cast<std::size_t>(codeLength_)) return false;

    const std::string newCode = utf16::toUtf8(units);
    if (finishInput) finishInput(units.size() == static_cast<std::size_t>(codeLength_));
    code_ = newCode;
    if (newCodeString) newCodeString(newCode);

    const std::size_t restingBars = range.location + range.length;
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        labels_[i]->setText(i < units.size() ? utf16::toUtf8(units.substr(i, 1)) : std::string());
        bars_[i]->setBackgroundColor(i < restingBars ? defaultColor_ : highLighgtColor_);
    }
    return true;
}
