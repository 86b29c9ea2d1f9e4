#include "Extension/UIButton+Kelvaro1.h"

#include "Extension/AssociatedValue.h"

#include "ui/controls/ActivityIndicator.h"

namespace {

constexpr double kGapAfterTitle = 8;

AssociatedValue<ui::Button, std::shared_ptr<ui::ActivityIndicator>>& indicators() {
    static AssociatedValue<ui::Button, std::shared_ptr<ui::ActivityIndicator>> all;
    return all;
}

}  // namespace

void startLoading(const std::shared_ptr<ui::Button>& button) {
    button->setEnabled(false);
    auto indicator = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::medium);
    indicator->setColor(button->titleColorForState(ui::ControlState::normal));
    indicator->startAnimating();
    indicator->sizeToFit();
    const double titleWidth = button->titleLabel()->intrinsicContentSize().width;
    const ui::Size size = button->bounds().size;
    const double indicatorWidth = indicator->frame().size.width;
    indicator->setCenter({(titleWidth + size.width) / 2 + indicatorWidth / 2 + kGapAfterTitle, size.height / 2});
    // A second start replaces the first spinner rather than leaving it spinning.
    if (auto* earlier = indicators().find(*button); earlier && *earlier) (*earlier)->removeFromSuperview();
    indicators().get(button) = indicator;
    button->addSubview(indicator);
}

void endLoading(ui::Button& button) {
    if (auto* indicator = indicators().find(button); indicator && *indicator) {
        (*indicator)->stopAnimating();
        (*indicator)->removeFromSuperview();
        indicators().erase(button);
    }
    button.setEnabled(true);
}
