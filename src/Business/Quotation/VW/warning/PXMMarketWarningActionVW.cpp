/*
 * Builds a bar with a tip and one or two capsule buttons and sizes it to that content.
 * viewWithChange constructs the bar and then calls build, which stacks the parts from the top
 * while a running bottom edge gives each next position and finally the bar's height. Each button
 * is made with its own operation value, and a tap passes that value through report to the owner's
 * block.
 */
#include "Business/Quotation/VW/warning/PXMMarketWarningActionVW.h"

#include "Business/Quotation/VW/warning/PXMMarketWarningBand.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <limits>

namespace {

constexpr double kActionSide = 15;
constexpr double kActionTop = 15;
constexpr double kActionTipGap = 8;
constexpr double kActionTipFont = 11;
constexpr double kActionButtonFont = 16;
constexpr double kActionBottom = 15;

}  // namespace

// build runs after make_shared rather than in the constructor, so the bar is already held by a
// shared_ptr when makeButton sets up its weak callbacks.
std::shared_ptr<PXMMarketWarningActionVW> PXMMarketWarningActionVW::viewWithChange(bool isChange) {
    auto bar = std::make_shared<PXMMarketWarningActionVW>(Key{}, isChange);
    bar->build();
    return bar;
}

PXMMarketWarningActionVW::PXMMarketWarningActionVW(Key, bool isChange) : isChange_(isChange) {}

// The radius suits a button kButtonHeight high, so build has to give it that height. The operation
// is captured by value because the action outlives this call.
std::shared_ptr<ui::Button> PXMMarketWarningActionVW::makeButton(const std::string& title, int64_t operation) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(kActionButtonFont, ui::FontWeight::medium));
    button->layer()->setCornerRadius(kButtonHeight / 2);
    button->setClipsToBounds(true);
    handleButtonSingleTapEvent(*button, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [operation](PXMMarketWarningActionVW& self, ui::Button&) {
                                   self.report(operation);
                               }));
    addSubview(button);
    return button;
}

void PXMMarketWarningActionVW::build() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::white());
    const double width = zt_shorterSide();
    const double inner = width - 2 * kActionSide;
    tipLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Deal_Warning_New_Tip"),
                                                ui::Font::system(kActionTipFont), theme.titleColor,
                                                ui::TextAlignment::center);
    tipLabel_->setNumberOfLines(0);
    // Measured without a height limit, so a tip that wraps onto more lines pushes the buttons down
    // instead of being cut.
    const double tipHeight = tipLabel_->sizeThatFits({inner, std::numeric_limits<double>::max()}).height;
    tipLabel_->setFrame({kActionSide, kActionTop, inner, tipHeight});
    addSubview(tipLabel_);

    // One flag picks both the caption and the operation, which keeps the two in step.
    mainButton_ = makeButton(BundleEx::localized(isChange_ ? "Deal_Warning_Change" : "Deal_Warning_Save"),
                             isChange_ ? kOperationChange : kOperationSave);
    mainButton_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    mainButton_->setBackgroundColor(theme.mainColor);
    // With a tip 26 high the main button starts at 15 + 26 + 8 = 49.
    double bottom = kActionTop + tipHeight + kActionTipGap;
    mainButton_->setFrame({kActionSide, bottom, inner, kButtonHeight});
    bottom += kButtonHeight;
    // Without change mode deleteButton_ stays null, and the bar ends below the main button.
    if (isChange_) {
        deleteButton_ = makeButton(BundleEx::localized("Deal_Warning_Delete"), kOperationDelete);
        deleteButton_->setTitleColor(theme.subtitleColor, ui::ControlState::normal);
        deleteButton_->setBackgroundColor(pxm_warningBandColor());
        deleteButton_->setFrame({kActionSide, bottom + kDeleteGap, inner, kButtonHeight});
        bottom += kDeleteGap + kButtonHeight;
    }
    // Set last, since the height is known only once the stack is complete.
    setFrame({0, 0, width, bottom + PXMSystemProfile::safeAreaBottomAdapter(kActionBottom)});
}

// A tap before the owner has set a block does nothing; calling an empty std::function would throw.
void PXMMarketWarningActionVW::report(int64_t operation) {
    if (operationBlock_) operationBlock_(operation);
}
