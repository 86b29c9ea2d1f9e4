/*
 * Draws a header with two text buttons and a slider marking the chosen one. A tap leads through
 * the button's tag to p_selectIndex, which moves the selection and slider and then tells
 * selectBlock_. A button's index is its place in buttons_, its tag offset and the value reported,
 * so these must stay in step.
 */
#include "Business/Other/Live/VW/PXMLiveStreamListFilterHD.h"

#include "Extension/UIButton+Init.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"

#include <string>

namespace {

constexpr double kFilterFirstLeft = 5;
constexpr double kFilterButtonGap = 30;
constexpr double kFilterButtonTop = 36.5;
constexpr double kFilterButtonHeight = 19;
constexpr ui::Size kFilterSliderSize{20, 3};
constexpr double kFilterSliderLift = 2;
constexpr uint32_t kFilterSliderColor = 0xFE9110;

}  // namespace

PXMLiveStreamListFilterHD::PXMLiveStreamListFilterHD(const ui::Rect& frame) : ui::CollectionReusableView(frame) {
    p_setupViews();
}

void PXMLiveStreamListFilterHD::p_setupViews() {
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    // Buttons must be added in index order, because each is appended to buttons_ whatever index it
    // is given.
    p_setupButtonWithIndex(0, BundleEx::localized("Living_Live_Boradcast"));
    p_setupButtonWithIndex(1, BundleEx::localized("Living_Live_Playback"));
    slider_ = std::make_shared<ui::View>();
    slider_->setBackgroundColor(ui::Color::fromRgbValue(kFilterSliderColor));
    addSubview(slider_);
    // The first button is marked directly, so selectBlock_ is not called while the header is being
    // built.
    buttons_.front()->setSelected(true);
}

void PXMLiveStreamListFilterHD::p_setupButtonWithIndex(int index, const std::string& title) {
    const auto& theme = PXMThemeManager::sharedManager();
    // The header owns its buttons; a tap finds it as the button's superview.
    auto button = createACustomStyleButtonWith(title, theme.lightTitleColor,
                                               ui::Font::system(16, ui::FontWeight::semibold), [](ui::Button& tapped) {
                                                   // The handler captures nothing and finds the header
                                                   // through the tapped button, so it forms no
                                                   // ownership cycle. It works only while the button is
                                                   // a direct child of the header; otherwise the cast
                                                   // gives null and the tap is ignored.
                                                   auto header = std::dynamic_pointer_cast<PXMLiveStreamListFilterHD>(
                                                       tapped.superview());
                                                   if (header) header->p_selectIndex(tapped.tag() - kButtonTagBase);
                                               });
    button->setTitleColor(theme.mainColor, ui::ControlState::selected);
    button->setTag(kButtonTagBase + index);
    addSubview(button);
    buttons_.push_back(button);
}

ui::Rect PXMLiveStreamListFilterHD::sliderFrame() const {
    const ui::Rect chosen = buttons_[static_cast<std::size_t>(selectIndex_)]->frame();
    // The slider lines up with the button's right edge, not its centre. With the button's foot at
    // 36.5 + 19 = 55.5, the slider's top is 55.5 - 2 - 3 = 50.5.
    return ui::Rect{chosen.maxX() - kFilterSliderSize.width,
                    chosen.maxY() - kFilterSliderLift - kFilterSliderSize.height, kFilterSliderSize.width,
                    kFilterSliderSize.height};
}

void PXMLiveStreamListFilterHD::p_selectIndex(int index) {
    // Tapping the chosen button again does nothing, so selectBlock_ hears only of real changes.
    if (index == selectIndex_ || index < 0 || index >= static_cast<int>(buttons_.size())) return;
    buttons_[static_cast<std::size_t>(selectIndex_)]->setSelected(false);
    selectIndex_ = index;
    buttons_[static_cast<std::size_t>(selectIndex_)]->setSelected(true);
    // selectIndex_ is already updated, so sliderFrame gives the new button's place as the target.
    ui::View::animate(kSlideSeconds, 0, ui::AnimationOptions{.curve = ui::AnimationCurve::linear},
                      [this] { slider_->setFrame(sliderFrame()); });
    // The block runs last, when the header already shows the new selection.
    if (selectBlock_) selectBlock_(index);
}

void PXMLiveStreamListFilterHD::layoutSubviews() {
    ui::CollectionReusableView::layoutSubviews();
    double left = kFilterFirstLeft;
    for (const auto& button : buttons_) {
        // Widths follow the localized titles: if the first is 80 wide, the second button starts at
        // 5 + 80 + 30 = 115.
        const double width = button->intrinsicContentSize().width;
        button->setFrame(ui::Rect{left, kFilterButtonTop, width, kFilterButtonHeight});
        left += width + kFilterButtonGap;
    }
    // The slider is placed after the loop because its frame is derived from the chosen button's
    // new one.
    slider_->setFrame(sliderFrame());
}
