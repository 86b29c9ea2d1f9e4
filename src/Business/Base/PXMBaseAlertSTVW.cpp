/*
 * Sizes a pop-up and takes it through one showing, from being handed in to being dismissed. The
 * two show-on-parent methods store the parent, config and type and put the pop-up into the shared
 * list, which calls back into show(). There a presenter is built, configured and asked to present.
 * When the pop-up is hidden, the presenter's hide handler clears the on-screen flag and takes the
 * pop-up out of the list, which lets the next one come. Parent and presenter are held weakly, so
 * both are locked and tested before use.
 */
#include "Business/Base/PXMBaseAlertSTVW.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr double kNarrowScreenWidth = 400;
constexpr double kNarrowScreenPercent = 0.91;
constexpr double kWideScreenPercent = 0.8;
const ui::Color kDimColor = ui::Color::black(0.4);

}  // namespace

PXMBaseAlertSTVW::PXMBaseAlertSTVW(const ui::Rect& frame) : ui::View(frame) {}

void PXMBaseAlertSTVW::setupViews() {
    backgoundTapDismissEnable_ = true;
    const ui::Screen& screen = ui::Screen::main();
    const double baseWidth = shouldAdapterLandscape() ? screen.bounds().width() : screen.shorterSide();
    ui::Rect frame = this->frame();
    // With both sides 390 wide the result is 390 × 0.91 = 354.9. If the bounds are 844 wide and
    // the shorter side is 390, the percentage follows the 844 and the width is 390 × 0.8 = 312.
    frame.size.width = baseWidth * widthAdaptePercent();
    setFrame(frame);
}

double PXMBaseAlertSTVW::widthAdaptePercent() const {
    return ui::Screen::main().bounds().width() < kNarrowScreenWidth ? kNarrowScreenPercent : kWideScreenPercent;
}

bool PXMBaseAlertSTVW::shouldAdapterLandscape() const { return false; }

void PXMBaseAlertSTVW::showAlertViewStyleOnParentController(const std::shared_ptr<ui::ViewController>& parent,
                                                            ConfigBlock config) {
    handToList(parent, std::move(config), PXMAlertShowType::alert);
}

void PXMBaseAlertSTVW::showSheetViewStyleOnParentController(const std::shared_ptr<ui::ViewController>& parent,
                                                            ConfigBlock config) {
    handToList(parent, std::move(config), PXMAlertShowType::sheet);
}

void PXMBaseAlertSTVW::handToList(const std::shared_ptr<ui::ViewController>& parent, ConfigBlock config,
                                  PXMAlertShowType type) {
    controller_ = parent;
    // Kept apart from controller_, because a weak pointer that locks to null cannot tell "no
    // parent given" from "parent destroyed since". In the second case show() presents nothing.
    showsOnTopScreen_ = parent == nullptr;
    config_ = std::move(config);
    type_ = type;
    // Comes last, since add() may call show() at once and show() reads the fields set above.
    // shared_from_this() needs a pop-up owned by a shared_ptr, as create() makes it.
    PXMBaseAlertGroup::add(std::static_pointer_cast<PXMBaseAlertSTVW>(shared_from_this()));
}

std::shared_ptr<PXMAlertController> PXMBaseAlertSTVW::makePresenter() {
    const auto self = std::static_pointer_cast<PXMBaseAlertSTVW>(shared_from_this());
    if (type() == PXMAlertShowType::alert) {
        return std::make_shared<PXMAlertController>(self, ui::PopupStyle::alert, ui::PopupTransition::scaleFade);
    }
    // A sheet's height must be final before the presenter measures it.
    layoutIfNeeded();
    return std::make_shared<PXMAlertController>(self, ui::PopupStyle::sheet, ui::PopupTransition::fade);
}

void PXMBaseAlertSTVW::show() {
    if (isPresented_) return;
    // Without a parent the pop-up goes on the top-most visible screen, which
    // is the presenter of a pop-up on screen if there is one; with no screen
    // at all it waits in the list.
    const auto parent = showsOnTopScreen_ ? CommonKit::currentViewController() : controller_.lock();
    if (!parent) return;

    const auto presenter = makePresenter();
    const auto weakSelf = core::weakSelf(this);
    presenter->setHideHandler([weakSelf](ui::View&) {
        // The strong reference keeps the pop-up alive while remove() drops the one held by the
        // list.
        const auto self = weakSelf.lock();
        if (!self) return;
        // Gone: the pop-up may be handed in again.
        self->isPresented_ = false;
        PXMBaseAlertGroup::remove(self);
    });
    presenter->setDismissCompletion(onDismissBlock_);
    const double width = frame().width();
    // Half of the space left over goes on each side: a 354.9 wide pop-up on a 390 wide screen gets
    // 17.55.
    presenter->setAlertSideMargin((ui::Screen::main().bounds().width() - width) / 2);
    presenter->setSheetSideMargin((ui::Screen::main().shorterSide() - width) / 2);
    presenter->setDismissesOnBackgroundTap(backgoundTapDismissEnable());
    presenter->setDimColor(kDimColor);
    // Runs after the defaults above, so config can override them, and runs again for each new
    // attempt when an earlier one was refused.
    if (config_) config_(*presenter);

    // A parent busy presenting refuses; the pop-up then waits in the list
    // without a presenter.
    if (!presenter->presentFrom(*parent, true)) return;
    alertPresenter_ = presenter;
    isPresented_ = true;
}

void PXMBaseAlertSTVW::doDismissAlertAndSheetView() {
    const auto presenter = alertPresenter_.lock();
    if (!presenter) {
        ui::PopupController::hidePresenterOf(*this);
        return;
    }
    const auto self = std::static_pointer_cast<PXMBaseAlertSTVW>(shared_from_this());
    // Capturing self strongly keeps the pop-up alive until the completion has run.
    presenter->dismissPopup(true, [self] {
        self->alertPresenter_.reset();
        // The block is copied first, so it may replace onDismissBlock_ without destroying the
        // function being run.
        if (const auto block = self->onDismissBlock_) block();
    });
}

void PXMBaseAlertSTVW::doDismissAlertAndSheetView(DismissBlock block) {
    setOnDismissBlock(std::move(block));
    doDismissAlertAndSheetView();
}

void PXMBaseAlertSTVW::setOnDismissBlock(DismissBlock block) {
    onDismissBlock_ = std::move(block);
    if (const auto presenter = alertPresenter_.lock()) presenter->setDismissCompletion(onDismissBlock_);
}
