/*
 * Puts a button into a controller's navigation item and runs a block when it is tapped. Image
 * buttons are built by imageButton and runOnTap, while the text button hands its wrapped block to
 * createACustomStyleButtonWith. Both right-hand functions set the same slot, so the later call
 * wins.
 */
#include "Extension/UIViewController+Common.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Info/PXMThemeManager.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationItem.h"

namespace {

constexpr double kRightTextFontSize = 15;

// Runs the block, if any, on the button's touch-up-inside.
void runOnTap(ui::Button& button, PXMNavigationButtonBlock block) {
    // The wrapper lets an empty block mean that a tap does nothing, where calling an empty
    // std::function would throw. The handler owns the block, so a controller captured strongly in
    // it is held for as long as the handler is.
    handleButtonSingleTapEvent(button, ui::ControlEvents::touchUpInside, [block = std::move(block)](ui::Button&) {
        if (block) block();
    });
}

std::shared_ptr<ui::Button> imageButton(const ui::ImagePtr& image, PXMNavigationButtonBlock block) {
    auto button = std::make_shared<ui::Button>();
    button->setImage(image, ui::ControlState::normal);
    runOnTap(*button, std::move(block));
    return button;
}

}  // namespace

std::shared_ptr<ui::Button> addNormalRightButtonWithText(ui::ViewController& receiver,
                                                         const std::optional<std::string>& title,
                                                         PXMNavigationButtonBlock block) {
    // The theme's main colour is read at the time of the call, so the button is built with the
    // theme then in force.
    auto button = createACustomStyleButtonWith(title, PXMThemeManager::sharedManager().mainColor,
                                               ui::Font::system(kRightTextFontSize, ui::FontWeight::semibold),
                                               [block = std::move(block)](ui::Button&) {
                                                   if (block) block();
                                               });
    receiver.navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
    return button;
}

std::shared_ptr<ui::Button> addNormalRightButtonWithImage(ui::ViewController& receiver, const ui::ImagePtr& image,
                                                          PXMNavigationButtonBlock block) {
    auto button = imageButton(image, std::move(block));
    receiver.navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
    return button;
}

std::shared_ptr<ui::Button> addLeftButtonWithImage(ui::ViewController& receiver, const ui::ImagePtr& image,
                                                   PXMNavigationButtonBlock block) {
    auto button = imageButton(image, std::move(block));
    receiver.navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
    return button;
}

void addBackLineButtonWithBlock(ui::ViewController& receiver, PXMNavigationButtonBlock block) {
    // The returned button is dropped, so the caller gets no handle to adjust it. It takes the same
    // left slot as addLeftButtonWithImage, so whichever is called later replaces the other's
    // button.
    addLeftButtonWithImage(receiver, ui::Image::named("icon_back_line"), std::move(block));
}
