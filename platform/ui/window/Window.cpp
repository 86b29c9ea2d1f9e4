#include "ui/window/Window.h"

#include "ui/controller/ViewController.h"
#include "ui/event/FirstResponder.h"
#include "ui/event/Responder.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/view/Layer.h"
#include "ui/view/Renderer.h"
#include "ui/view/View.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace ui {

namespace {

// Orientations to fall back on, in the order a phone prefers them.
constexpr InterfaceOrientation kFallbackOrientations[] = {
    InterfaceOrientation::portrait, InterfaceOrientation::landscapeRight, InterfaceOrientation::landscapeLeft,
    InterfaceOrientation::portraitUpsideDown};

}  // namespace

Window::Window() : Window(Screen::main().bounds()) {}

Window::Window(const Rect& frame)
    : frame_(frame), view_(std::make_shared<View>(bounds())),
      dispatcher_(std::make_unique<TouchDispatcher>(view_)) {}

Window::~Window() = default;

std::shared_ptr<Window> Window::ofView(const View& view) {
    const View* top = &view;
    while (const auto superview = top->superview()) top = superview.get();
    return Application::shared().windowWithView(*top);
}

void Window::registerWithApplication() { Application::shared().registerWindow(shared_from_this()); }

// Geometry

void Window::setFrame(const Rect& frame) {
    frame_ = frame;
    view_->setFrame(bounds());
    resizeScreenViews();
}

void Window::resizeScreenViews() {
    for (const auto& subview : view_->subviews()) {
        if (ViewController::ofView(*subview)) subview->setFrame(bounds());
    }
}

EdgeInsets Window::safeAreaInsets() const {
    const Screen& screen = Screen::main();
    const Rect safe = screen.bounds().inset(screen.safeAreaInsets());
    return {std::max(0.0, safe.minY() - frame_.minY()), std::max(0.0, safe.minX() - frame_.minX()),
            std::max(0.0, frame_.maxY() - safe.maxY()), std::max(0.0, frame_.maxX() - safe.maxX())};
}

// The root screen

namespace {

// The root and the screens presented over it whose views are in view.
std::vector<std::shared_ptr<ViewController>> screensShownIn(const std::shared_ptr<ViewController>& root,
                                                            const View& view) {
    std::vector<std::shared_ptr<ViewController>> screens;
    for (auto screen = root; screen; screen = screen->presentedViewController()) {
        const auto screenView = screen->viewIfLoaded();
        if (screenView && screenView->isDescendantOf(&view)) screens.push_back(screen);
    }
    return screens;
}

}  // namespace

void Window::setRootViewController(std::shared_ptr<ViewController> root) {
    if (root == root_) return;
    registerWithApplication();
    if (root) root->loadViewIfNeeded();
    const auto leaving = root_ ? screensShownIn(root_, *view_) : std::vector<std::shared_ptr<ViewController>>{};
    if (!hidden_) {
        for (const auto& screen : leaving) screen->beginAppearanceTransition(false, false);
    }
    for (const auto& screen : leaving) screen->viewIfLoaded()->removeFromSuperview();
    root_ = std::move(root);
    if (root_) {
        updateInterfaceOrientation(root_.get());
        const auto& rootView = root_->view();
        view_->insertSubview(rootView, 0);
        rootView->setFrame(bounds());
        if (!hidden_) root_->beginAppearanceTransition(true, false);
    }
    if (!hidden_) {
        layoutIfNeeded();
        for (const auto& screen : leaving) screen->endAppearanceTransition();
        if (root_) root_->endAppearanceTransition();
    }
    updateStatusBarAppearance();
}

void Window::makeKeyAndVisible() {
    setHidden(false);
    makeKeyWindow();
}

void Window::makeKeyWindow() {
    registerWithApplication();
    Application::shared().makeKey(shared_from_this());
}

bool Window::isKeyWindow() const { return Application::shared().keyWindow().get() == this; }

void Window::setHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    registerWithApplication();
    if (!hidden) Application::shared().windowDidShow(shared_from_this());
    const auto screens = screensShownIn(root_, *view_);
    for (const auto& screen : screens) screen->beginAppearanceTransition(!hidden, false);
    if (!hidden) layoutIfNeeded();
    for (const auto& screen : screens) screen->endAppearanceTransition();
    if (!hidden) updateStatusBarAppearance();
}

// The screen on top

std::shared_ptr<ViewController> Window::topViewController() const {
    auto top = root_;
    while (top && top->presented_) top = top->presented_;
    return top;
}

void Window::updateStatusBarAppearance() {
    // Only a presentation that covers the whole window takes the status bar over.
    auto top = root_;
    while (top && top->presented_ && top->presented_->modalPresentationStyle() == ModalPresentationStyle::fullScreen) {
        top = top->presented_;
    }
    if (!top) return;
    // A screen that names itself as the child that decides ends the search.
    auto styleScreen = top;
    while (auto child = styleScreen->childViewControllerForStatusBarStyle()) {
        if (child == styleScreen) break;
        styleScreen = child;
    }
    auto hiddenScreen = top;
    while (auto child = hiddenScreen->childViewControllerForStatusBarHidden()) {
        if (child == hiddenScreen) break;
        hiddenScreen = child;
    }
    statusBarStyle_ = styleScreen->preferredStatusBarStyle();
    statusBarHidden_ = hiddenScreen->prefersStatusBarHidden();
}

// Orientation

void Window::updateInterfaceOrientation(const ViewController* top) {
    if (!top) return;
    const InterfaceOrientationMask supported = top->supportedInterfaceOrientations();
    if (supportsOrientation(supported, Screen::main().interfaceOrientation())) return;
    InterfaceOrientation target = top->preferredInterfaceOrientationForPresentation();
    if (!supportsOrientation(supported, target)) {
        const auto fallback = std::ranges::find_if(
            kFallbackOrientations, [&](InterfaceOrientation o) { return supportsOrientation(supported, o); });
        if (fallback == std::end(kFallbackOrientations)) return;
        target = *fallback;
    }
    Application::shared().setInterfaceOrientation(target);
    layoutIfNeeded();
}

void Window::deviceOrientationDidChange(InterfaceOrientation orientation) {
    const auto top = topViewController();
    if (!top || !top->shouldAutorotate() || !supportsOrientation(top->supportedInterfaceOrientations(), orientation)) {
        return;
    }
    Application::shared().setInterfaceOrientation(orientation);
    layoutIfNeeded();
}

// Input

void Window::sendTouches(const std::vector<TouchDispatcher::Input>& inputs) { dispatcher_->dispatch(inputs); }

bool Window::insertText(const std::string& text) {
    const auto responder = dispatcher_->firstResponder()->current();
    if (!responder) return false;
    responder->insertText(text);
    return true;
}

bool Window::deleteBackward() {
    const auto responder = dispatcher_->firstResponder()->current();
    if (!responder) return false;
    responder->deleteBackward();
    return true;
}

// Drawing

void Window::layoutIfNeeded() { view_->layoutIfNeeded(); }

void Window::render(GraphicsContext& context, double scale) {
    layoutIfNeeded();
    context.saveGState();
    context.scaleCTM(scale, scale);
    Renderer(context).drawLayerInOwnSpace(*view_->layer());
    context.restoreGState();
}

ImagePtr Window::snapshot(double scale) {
    layoutIfNeeded();
    return Renderer::snapshot(*view_, scale > 0 ? scale : Screen::main().scale());
}

bool Window::writePng(const std::filesystem::path& file, double scale) {
    layoutIfNeeded();
    return Renderer::writePng(*view_, file, scale > 0 ? scale : Screen::main().scale());
}

}  // namespace ui
