/*
 * Lays out two half-width buttons and passes their taps to blocks set by the owner. The bar keeps
 * no selection of its own: the owner feeds the results back through updateSelectCount() and
 * updateAllSelect(). Both use the buttons directly, so they rely on create() having run build().
 */
#include "Business/Quotation/VW/warning/PXMMarketWarningAllActionVW.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

namespace {

constexpr double kManageFont = 12;
constexpr double kManageImageGap = 8;

}  // namespace

std::shared_ptr<PXMMarketWarningAllActionVW> PXMMarketWarningAllActionVW::create() {
    auto bar = std::make_shared<PXMMarketWarningAllActionVW>(Key{});
    bar->build();
    return bar;
}

PXMMarketWarningAllActionVW::PXMMarketWarningAllActionVW(Key) {}

// A picture that cannot be loaded leaves a button with its title only. Centring comes last because
// it depends on the title, font, picture and frame set before it.
std::shared_ptr<ui::Button> PXMMarketWarningAllActionVW::makeButton(const std::string& title, const char* image,
                                                                    double x) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title, ui::ControlState::normal);
    button->setTitleColor(PXMThemeManager::sharedManager().titleColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(kManageFont));
    if (const auto picture = ui::Image::named(image)) button->setImage(picture, ui::ControlState::normal);
    button->setFrame({x, 0, zt_shorterSide() / 2, kBarHeight});
    zt_horizontalCenterImageAndTitle(*button, kManageImageGap);
    addSubview(button);
    return button;
}

void PXMMarketWarningAllActionVW::build() {
    const double width = zt_shorterSide();
    setBackgroundColor(ui::Color::white());
    // The buttons keep kBarHeight from the top, so height added for the safe area stays empty
    // below them.
    setFrame({0, 0, width, PXMSystemProfile::safeAreaBottomAdapter(kBarHeight)});
    allSelectB_ = makeButton(BundleEx::localized("Deal_Warning_All_Selected"), "icon_warning_normal", 0);
    if (const auto picture = ui::Image::named("icon_warning_selected")) {
        allSelectB_->setImage(picture, ui::ControlState::selected);
    }
    handleButtonSingleTapEvent(*allSelectB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketWarningAllActionVW& self, ui::Button& button) {
                                   // Passes the look as it was before the tap, and the tap does
                                   // not flip it: an unselected button reports false and stays
                                   // unselected until updateAllSelect(true).
                                   if (self.allSelectBlock_) self.allSelectBlock_(button.isSelected());
                               }));
    deleteB_ = makeButton(BundleEx::localized("Btn_Delete"), "icon_warning_delete", width / 2);
    handleButtonSingleTapEvent(*deleteB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketWarningAllActionVW& self, ui::Button&) {
                                   if (self.deleteBlock_) self.deleteBlock_();
                               }));
}

// A count of 3 appends "(3)" to the word, while 0 shows the word alone. The new title has another
// width, so image and title are centred again.
void PXMMarketWarningAllActionVW::updateSelectCount(std::size_t count) {
    const std::string word = BundleEx::localized("Btn_Delete");
    deleteB_->setTitle(count > 0 ? word + "(" + std::to_string(count) + ")" : word, ui::ControlState::normal);
    zt_horizontalCenterImageAndTitle(*deleteB_, kManageImageGap);
}

void PXMMarketWarningAllActionVW::updateAllSelect(bool selected) { allSelectB_->setSelected(selected); }
