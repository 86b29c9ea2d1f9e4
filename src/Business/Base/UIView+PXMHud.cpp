#include "Business/Base/UIView+PXMHud.h"

#include "Extension/UIImage+TintColor.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kMessageMargin = 13;
constexpr double kMessageFontSize = 12;
constexpr double kMessageCornerRadius = 4;

// A message only tells: the screen under it stays in the person's hands. The
// loading HUD guards a request on its way, so it takes the touches meant for
// what lies beneath until it is dismissed.
void letTouchesThrough(ui::ProgressHUD& hud, bool through) { hud.setUserInteractionEnabled(!through); }

// The message on screen now, on whichever view it was shown.
std::weak_ptr<ui::ProgressHUD>& shownMessage() {
    static std::weak_ptr<ui::ProgressHUD> hud;
    return hud;
}

const ui::View& rootOf(const ui::View& view) {
    const ui::View* top = &view;
    while (const auto parent = top->superview()) top = parent.get();
    return *top;
}

// A window shows one message at a time: a new one, on this view or another,
// takes the place of the one showing at once (also of one fading out), so two
// boxes never stand over each other.
void replaceShownMessage(const std::shared_ptr<ui::ProgressHUD>& hud) {
    const auto shown = shownMessage().lock();
    if (shown && shown != hud && shown->superview() && &rootOf(*shown) == &rootOf(*hud)) shown->hideAnimated(false);
    shownMessage() = hud;
}

void showLoadingIndicator(ui::ProgressHUD& hud) {
    // The box now guards a request; it is no message for another to replace.
    if (shownMessage().lock().get() == &hud) shownMessage().reset();
    letTouchesThrough(hud, false);
    if (const auto indicator = hud.activityIndicator()) {
        indicator->setStyle(ui::ActivityIndicator::Style::large);
        indicator->setColor(ui::Color::white());
    }
}

ui::View* keyWindowView() {
    const auto window = CommonKit::keyWindow();
    return window ? window->view().get() : nullptr;
}

}  // namespace

std::shared_ptr<ui::ProgressHUD> hudForView(ui::View& view) {
    if (auto hud = ui::ProgressHUD::HUDForView(view)) return hud;
    auto hud = ui::ProgressHUD::showHUDAddedTo(view, true);
    hud->bezelView()->setBackgroundColor(ui::Color::black(0.8));
    return hud;
}

void showHUDMessage(ui::View& view, const std::string& text) {
    const auto hud = hudForView(view);
    replaceShownMessage(hud);
    hud->setMode(ui::ProgressHUD::Mode::text);
    letTouchesThrough(*hud, true);
    const auto& label = hud->label();
    label->setText(text);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setFont(ui::Font::system(kMessageFontSize, ui::FontWeight::medium));
    label->setNumberOfLines(0);
    label->setTextColor(ui::Color::white());
    hud->setMargin(kMessageMargin);
    hud->bezelView()->layer()->setCornerRadius(kMessageCornerRadius);
    hud->bezelView()->setClipsToBounds(true);
    hud->setNeedsLayout();
    hud->hideAnimated(true, kPXMHudShowDuration);
}

void showHUDSuccess(ui::View& view, const std::optional<std::string>& text) {
    const auto hud = hudForView(view);
    replaceShownMessage(hud);
    hud->setMode(ui::ProgressHUD::Mode::customView);
    letTouchesThrough(*hud, true);
    const ui::ImagePtr tick = zt_imageTintedWithColor(ui::Image::named("icon_hud_checkmark"), ui::Color::white());
    hud->setCustomView(std::make_shared<ui::ImageView>(tick));
    hud->setSquare(true);
    if (text) {
        hud->label()->setText(*text);
        hud->label()->setTextColor(ui::Color::white());
    }
    hud->setNeedsLayout();
    hud->hideAnimated(true, kPXMHudShowDuration);
}

void showHUDLoading(ui::View& view) {
    const auto hud = hudForView(view);
    hud->label()->setText(BundleEx::mainBundle().localizedStringForKey("Load_Loading"));
    hud->label()->setTextColor(ui::Color::white());
    showLoadingIndicator(*hud);
    hud->setNeedsLayout();
}

void showHUDLoading(ui::View& view, const std::optional<std::string>& text) {
    const auto hud = hudForView(view);
    if (text) {
        hud->label()->setText(*text);
        hud->label()->setTextColor(ui::Color::white());
    }
    showLoadingIndicator(*hud);
    hud->setNeedsLayout();
}

void dismissHUDLoading(ui::View& view) { dismissHUDLoadingAnimated(view, false); }

void dismissHUDLoadingAnimated(ui::View& view, bool animated) {
    if (const auto hud = ui::ProgressHUD::HUDForView(view)) hud->hideAnimated(animated);
}

void showHUDMessage(const std::string& text) {
    if (ui::View* window = keyWindowView()) showHUDMessage(*window, text);
}

void dismissHUDLoading() {
    if (ui::View* window = keyWindowView()) dismissHUDLoading(*window);
}
