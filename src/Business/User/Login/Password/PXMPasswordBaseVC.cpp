/*
 * Gives a screen its close cross and title and keeps the title under the safe area. A subclass
 * builds them once its view exists and hangs its content from the returned title; after that a
 * change of the insets only alters the kept constraint's constant, and what hangs below moves
 * along.
 */
#include "Business/User/Login/Password/PXMPasswordBaseVC.h"

#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"

void PXMPasswordBaseVC::viewSafeAreaInsetsDidChange() {
    PXMBaseVC::viewSafeAreaInsetsDidChange();
    // The insets may change before the title is built, hence the test. An inset of 47 puts the
    // title at 47 + 16 = 63.
    if (titleTop_) titleTop_->setConstant(safeAreaInsets().top + kTitleTop);
}

std::shared_ptr<ui::Label> PXMPasswordBaseVC::buildCloseButtonAndTitle(const std::string& titleKey,
                                                                       ui::FontWeight weight) {
    const auto weakSelf = core::weakSelf(this);
    addLeftButtonWithImage(*this, ui::Image::named("icon_close_black"), [weakSelf] {
        const auto self = weakSelf.lock();
        if (const auto navigation = self ? self->navigationController() : nullptr) navigation->popViewController(true);
    });

    auto title = std::make_shared<ui::Label>();
    title->setText(BundleEx::localized(titleKey));
    title->setFont(ui::Font::system(kTitleFontSize, weight));
    title->setTextColor(PXMThemeManager::sharedManager().titleColor);
    title->setTextAlignment(ui::TextAlignment::left);
    view()->addSubview(title);
    ui::ConstraintMaker::makeConstraints(*title, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kSideInset);
    });
    // Made apart from the left edge, so that front() can be no other constraint than the top.
    titleTop_ = ui::ConstraintMaker::makeConstraints(*title, [&](ui::ConstraintMaker& make) {
                    make.top().equalTo(*view()).offset(safeAreaInsets().top + kTitleTop);
                }).front();
    return title;
}
