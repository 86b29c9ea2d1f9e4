#include "Extension/UIButton+Loading.h"

#include "Extension/AssociatedValue.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIView+Common.h"

#include "ui/controls/ActivityIndicator.h"
#include "ui/layout/ConstraintMaker.h"

#include <memory>

namespace {

struct Loading {
    bool showLoadingWhenDisabled = false;
    std::shared_ptr<ui::ActivityIndicator> spinner;
};

AssociatedValue<ui::View, Loading>& loadings() {
    static AssociatedValue<ui::View, Loading> all;
    return all;
}

// Every button's set-enabled goes through xp_setEnabled from the first use
// of the behaviour on, once per process.
void wrapSetEnabledOnce() {
    static const bool wrapped = [] {
        ui::Control::addWillSetEnabledHook([](ui::Control& control, bool enabled) {
            if (auto* button = dynamic_cast<ui::Button*>(&control)) xp_setEnabled(*button, enabled);
        });
        return true;
    }();
    (void)wrapped;
}

std::shared_ptr<ui::ActivityIndicator> addSpinner(ui::Button& button) {
    auto spinner = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::gray);
    spinner->setHidesWhenStopped(true);
    pxm_addChildView(button, spinner);
    ui::ConstraintMaker::makeConstraints(*spinner, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(button);
        make.centerY().equalTo(button);
    });
    return spinner;
}

// Disabled, the button shows nothing of its own beside the spinner.
void blankDisabledContent(ui::Button& button) {
    const auto transparent = zt_imageWithPureColor(ui::Color::clear(), {1, 1});
    button.setImage(transparent, ui::ControlState::disabled);
    button.setBackgroundImage(transparent, ui::ControlState::disabled);
    button.setTitle("", ui::ControlState::disabled);
}

}  // namespace

void setShowLoadingWhenDisabled(ui::Button& button, bool showLoadingWhenDisabled) {
    wrapSetEnabledOnce();
    loadings().get(button.shared_from_this()).showLoadingWhenDisabled = showLoadingWhenDisabled;
    if (showLoadingWhenDisabled && !button.isEnabled()) button.setEnabled(button.isEnabled());
}

bool isShowLoadingWhenDisabled(const ui::Button& button) {
    const Loading* loading = loadings().find(button);
    return loading && loading->showLoadingWhenDisabled;
}

void xp_setEnabled(ui::Button& button, bool enabled) {
    Loading* loading = loadings().find(button);
    if (!loading || !loading->showLoadingWhenDisabled) return;
    if (enabled) {
        if (loading->spinner) loading->spinner->stopAnimating();
        return;
    }
    if (!loading->spinner) {
        loading->spinner = addSpinner(button);
        blankDisabledContent(button);
    }
    loading->spinner->startAnimating();
}
