/*
 * Owns the floating quote windows as two lists, records and views, matched by symbol code. Adding,
 * deleting and fresh prices change them and rewrite the stored list, kept per user in the user
 * defaults; a change of login empties both and reloads them from there. New windows get their
 * place from nextFrame, dragged ones from calculateFinalFrame, and the delete zone reports whether
 * a dragged frame touches it. As delegate of a navigation controller the class also supplies the
 * transitions between a page and its window.
 */
#include "Business/Other/Floating/PXMHoverWindowManager.h"

#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Floating/PXMHoverWindowDTO.h"
#include "Business/Other/Floating/PXMHoverWindowDeleteVW.h"
#include "Business/Other/Floating/PXMHoverWindowTransition.h"
#include "Business/Other/Floating/PXMHoverWindowVW.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Common.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <algorithm>

namespace {

constexpr const char* kHoverLogTag = "floating";
constexpr double kHoverTopLine = 64;
// Room a right-edge slot needs under the last window, and a left-edge one.
constexpr double kHoverRightRoom = 80;
constexpr double kHoverLeftRoom = 40;
constexpr double kHoverDeleteZoneSeconds = 0.25;

// Same edge, one margin lower, and a square of kWidth whatever the size of the upper frame.
ui::Rect hoverSlotBelow(const ui::Rect& upper) {
    return ui::Rect(upper.x(), upper.maxY() + PXMHoverWindowManager::kMargin, PXMHoverWindowManager::kWidth,
                    PXMHoverWindowManager::kWidth);
}

// Touching the border still counts as inside, which the default slots need: they lie flush with a
// screen edge.
bool hoverInside(const ui::Rect& frame, const ui::Rect& area) {
    return frame.minX() >= area.minX() && frame.maxX() <= area.maxX() && frame.minY() >= area.minY() &&
           frame.maxY() <= area.maxY();
}

// Moves a frame into the area without resizing it: 80 points wide at x 350 in an area from 0 to
// 375 moves to 295. The inner max keeps the upper bound from falling below the lower one, which
// std::clamp forbids; a frame larger than the area lines up with its top left.
ui::Rect hoverClamped(const ui::Rect& frame, const ui::Rect& area) {
    const double x = std::clamp(frame.x(), area.minX(), std::max(area.minX(), area.maxX() - frame.width()));
    const double y = std::clamp(frame.y(), area.minY(), std::max(area.minY(), area.maxY() - frame.height()));
    return ui::Rect(x, y, frame.width(), frame.height());
}

// The first slot below a window of the edge whose next window leaves room for one more.
std::optional<ui::Rect> hoverGapSlot(const std::vector<ui::Rect>& edge) {
    // Measured from bottom to bottom, so it includes the next window. If kWidth were 80 and
    // kMargin 10, the gap would be 170: bottoms at 200 and 400 qualify, the new window takes 210
    // to 290 and the next one starts at 320.
    constexpr double kGap = 2 * PXMHoverWindowManager::kWidth + PXMHoverWindowManager::kMargin;
    // Expects the edge sorted from top to bottom. Adding to the index instead of subtracting from
    // size() keeps an empty edge from wrapping around.
    for (std::size_t index = 0; index + 1 < edge.size(); ++index) {
        if (edge[index + 1].maxY() - edge[index].maxY() > kGap) return hoverSlotBelow(edge[index]);
    }
    return std::nullopt;
}

}  // namespace

// The first call settles which window is used, so it has to come once the application has its key
// window; later calls do not look again.
PXMHoverWindowManager& PXMHoverWindowManager::sharedManager() {
    // Never destroyed: the pages its windows hold must not outlive, at exit,
    // the chart tables they reach while they are taken down.
    static const auto* const manager =
        new std::shared_ptr<PXMHoverWindowManager>(create(ui::Application::shared().keyWindow()));
    return **manager;
}

// Setup is a separate step because it registers a weak callback to the manager, and
// weak_from_this() yields nothing until a shared_ptr owns the object, which is not yet so in the
// constructor.
std::shared_ptr<PXMHoverWindowManager> PXMHoverWindowManager::create(std::shared_ptr<ui::Window> window) {
    auto manager = std::make_shared<PXMHoverWindowManager>(Key{}, std::move(window));
    manager->setup();
    return manager;
}

// The window is held weakly: each use locks it and has to cope with its being gone.
PXMHoverWindowManager::PXMHoverWindowManager(Key, std::shared_ptr<ui::Window> window) : window_(std::move(window)) {}

PXMHoverWindowManager::~PXMHoverWindowManager() {
    // The window's view holds its subviews too, so dropping the lists alone would leave them on
    // the screen.
    for (const auto& view : floatingWindowViews_) view->removeFromSuperview();
    if (floatingWindowDeleteView_) floatingWindowDeleteView_->removeFromSuperview();
}

void PXMHoverWindowManager::setup() {
    const double shorter = zt_shorterSide();
    const double top = PXMSystemProfile::safeAreaTopAdapter(kHoverTopLine) + kMargin;
    // Both default slots share one top line; the right one ends at the shorter side of the screen,
    // the left one starts at 0, the value nextFrame tells the edges apart by.
    defaultRightFloatingWindowFrame_ = ui::Rect(shorter - kWidth, top, kWidth, kWidth);
    defaultLeftFloatingWindowFrame_ = ui::Rect(0, top, kWidth, kWidth);
    floatingWindowDeleteView_ = std::make_shared<PXMHoverWindowDeleteVW>();
    // First on the window, so that every floating window is drawn above it.
    if (const auto window = window_.lock()) window->view()->addSubview(floatingWindowDeleteView_);
    // Parks the zone just under the window's bottom edge, ready to rise.
    placeDeleteZone(false, false);
    // Setup itself loads no stored windows; the handler of this notification does.
    userObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserInfoChangeNotification, nullptr,
        core::weakCallback(
            this, [](PXMHoverWindowManager& self, const core::Notification&) { self.p_hanleLoginStatusChanged(); }));
}

// In window coordinates: 375 by 812 with insets of 47 at the top and 34 at the bottom gives a
// height of 731 starting at y 47. Without a window it is the whole screen, with no insets taken
// off.
ui::Rect PXMHoverWindowManager::safeArea() const {
    const auto window = window_.lock();
    if (!window) return ui::Screen::main().bounds();
    const ui::EdgeInsets insets = window->safeAreaInsets();
    const ui::Rect bounds = window->bounds();
    return ui::Rect(insets.left, insets.top, bounds.width() - insets.left - insets.right,
                    bounds.height() - insets.top - insets.bottom);
}

// The longer side counts as the height, as the default slots count the shorter one as the width,
// so both assume portrait; safeArea follows the window's present bounds.
PXMHoverWindowManager::Slots PXMHoverWindowManager::slots() const {
    const ui::Size screen = ui::Screen::main().bounds().size;
    return {defaultRightFloatingWindowFrame_, defaultLeftFloatingWindowFrame_, safeArea(),
            std::max(screen.width, screen.height)};
}

// Picks a place for a new window from the taken frames and the slots alone. It tries the right
// edge first, then the left: the default slot if the edge is empty, a gap between two windows, the
// place below the lowest. A candidate outside the safe area is passed over. If all fail, the
// window goes above the topmost one.
ui::Rect PXMHoverWindowManager::nextFrame(const std::vector<ui::Rect>& taken, const Slots& slots) {
    std::vector<ui::Rect> left;
    std::vector<ui::Rect> right;
    // An exact comparison works because windows docked left get a literal 0. Any other x counts as
    // the right edge.
    for (const auto& frame : taken) (frame.x() == 0 ? left : right).push_back(frame);
    const auto byTop = [](const ui::Rect& one, const ui::Rect& two) { return one.y() < two.y(); };
    // From here on front() is an edge's topmost window and back() its lowest, which the gap search
    // and the steps below depend on.
    std::ranges::sort(left, byTop);
    std::ranges::sort(right, byTop);
    // Takes an optional so that a missing gap fails like one that does not fit, and *gap is read
    // only when it has a value.
    const auto fits = [&slots](const std::optional<ui::Rect>& frame) {
        return frame && hoverInside(*frame, slots.safeArea);
    };
    if (right.empty() && fits(slots.defaultRight)) return slots.defaultRight;
    if (const auto gap = hoverGapSlot(right); fits(gap)) return *gap;
    // The room under the last window is not enough by itself. With a width of 80 and a margin of
    // 10, a bottom at 700 on a height of 812 leaves 112, yet the slot would end at 790 and fail a
    // safe area ending at 778.
    if (!right.empty() && slots.screenHeight - right.back().maxY() > kHoverRightRoom &&
        fits(hoverSlotBelow(right.back()))) {
        return hoverSlotBelow(right.back());
    }
    if (left.empty() && fits(slots.defaultLeft)) return slots.defaultLeft;
    if (const auto gap = hoverGapSlot(left); fits(gap)) return *gap;
    if (!left.empty() && slots.screenHeight - left.back().maxY() > kHoverLeftRoom &&
        fits(hoverSlotBelow(left.back()))) {
        return hoverSlotBelow(left.back());
    }
    // Above the topmost window of either edge, kept on the screen.
    const ui::Rect* topmost = nullptr;
    // The edge whose first window stands higher wins; on a tie it is the right one.
    if (!left.empty() && (right.empty() || left.front().y() < right.front().y())) {
        topmost = &left.front();
    } else if (!right.empty()) {
        topmost = &right.front();
    }
    const ui::Rect above =
        topmost ? ui::Rect(topmost->x(), topmost->y() - kMargin - kWidth, kWidth, kWidth) : slots.defaultRight;
    // With too little space above, this pushes the frame back down, where it may cover part of the
    // topmost window.
    return hoverClamped(above, slots.safeArea);
}

void PXMHoverWindowManager::addFloatingWindow(const PXMSymbolDTO& symbol) { addFloatingWindow(symbol, nullptr); }

void PXMHoverWindowManager::addFloatingWindow(const PXMSymbolDTO& symbol,
                                              std::shared_ptr<ui::ViewController> targetVC) {
    // Tested before the symbol is looked at, so a full list shows the hint even for a symbol that
    // already has a window. The limit is the one the reader of the stored list applies.
    if (floatingWindowModels_.size() >= PXMHoverWindowDTO::kMaxCount) {
        if (const auto window = window_.lock())
            showHUDMessage(*window->view(), BundleEx::localized("Float_Window_Max_Tip"));
        return;
    }
    const std::string code = symbol.symbolCode.value_or("");
    // An empty code would make the whole stored list unreadable, and a second window with the same
    // code would be dropped on reading.
    if (code.empty() || judgeHasSymbolWithCode(code)) return;
    std::vector<ui::Rect> taken;
    // Places are judged by the records, not the views, so a moved window counts only once its
    // record's frame has been updated.
    for (const auto& record : floatingWindowModels_) taken.push_back(record->frame);
    auto record = std::make_shared<PXMHoverWindowDTO>();
    record->price = symbol.bid;
    record->yc = symbol.yc;
    record->symbolCode = code;
    record->frame = nextFrame(taken, slots());
    record->targetViewController = std::move(targetVC);
    // Has to precede the next line, which moves the record away and leaves the local pointer null.
    floatingWindowViews_.push_back(makeView(record));
    floatingWindowModels_.push_back(std::move(record));
    persistence();
}

std::shared_ptr<PXMHoverWindowVW> PXMHoverWindowManager::makeView(const std::shared_ptr<PXMHoverWindowDTO>& record) {
    // The view shares the record, so both see the same frame and prices. It gets the manager
    // weakly, since the manager owns the view.
    auto view = PXMHoverWindowVW::initWithModel(record, weak_from_this());
    if (const auto window = window_.lock()) window->view()->addSubview(view);
    return view;
}

void PXMHoverWindowManager::deleteFloatingWindow(const std::string& symbolCode) {
    // A pointer of its own keeps the view alive until the method ends, even after the list and the
    // window have let go of it.
    const auto view = floatingWindowViewWithSymbolCode(symbolCode);
    if (view) {
        view->removeFromSuperview();
        std::erase(floatingWindowViews_, view);
    }
    const auto record = std::ranges::find_if(
        floatingWindowModels_, [&symbolCode](const auto& model) { return model->symbolCode == symbolCode; });
    if (record != floatingWindowModels_.end()) floatingWindowModels_.erase(record);
    // Runs for an unknown code as well, which then stores the unchanged list again.
    persistence();
}

bool PXMHoverWindowManager::judgeHasSymbolWithCode(const std::string& symbolCode) const {
    return std::ranges::any_of(floatingWindowModels_,
                               [&symbolCode](const auto& model) { return model->symbolCode == symbolCode; });
}

std::shared_ptr<PXMHoverWindowVW> PXMHoverWindowManager::floatingWindowViewWithSymbolCode(
    const std::string& symbolCode) const {
    const auto found = std::ranges::find_if(
        floatingWindowViews_, [&symbolCode](const auto& view) { return view->symbolCode() == symbolCode; });
    return found == floatingWindowViews_.end() ? nullptr : *found;
}

// Brings back windows that were made transparent, except the one standing for the page now in
// front.
void PXMHoverWindowManager::showAllHiddenFloatingWindowViews() {
    const auto current = PXMRouter::currentViewController();
    for (const auto& view : floatingWindowViews_) {
        if (view->alpha() != 0 || !view->superview()) continue;
        const auto& page = view->viewModel()->targetViewController;
        // The test for a page matters: without it a window with no page would match an absent
        // current controller and stay hidden.
        if (page && page == current) continue;
        view->setAlpha(1);
    }
}

void PXMHoverWindowManager::popAnimation(ui::NavigationController& navigation) {
    // Must be set before the pop, because the navigation controller asks its delegate for the
    // animation while it starts. Nothing here resets it afterwards.
    navigation.setDelegate(shared_from_this());
    navigation.popViewController(true);
}

void PXMHoverWindowManager::pushAnimation(ui::NavigationController& navigation,
                                          std::shared_ptr<ui::ViewController> targetVC) {
    navigation.setDelegate(shared_from_this());
    navigation.pushViewController(targetVC, true);
}

void PXMHoverWindowManager::persistence() {
    // Rewrites the whole list under a key that includes the user's id, so it must run while the
    // records belong to the signed-in user.
    core::UserDefaults::standard().setString(PXMHoverWindowDTO::storedTextFromList(floatingWindowModels_),
                                             JoinUserIDAfterLastCharacter(kFloatingWindowCacheKey));
}

void PXMHoverWindowManager::getLocalData() {
    // Cleared first, so a missing or unreadable store ends in an empty list and not in the
    // previous one.
    floatingWindowModels_.clear();
    const auto stored =
        core::UserDefaults::standard().stringForKey(JoinUserIDAfterLastCharacter(kFloatingWindowCacheKey));
    if (!stored) return;
    std::string error;
    auto list = PXMHoverWindowDTO::listFromStoredText(*stored, error);
    if (!list) {
        // The stored value stays until the next store replaces it.
        core::Log::warning(kHoverLogTag, "unarchivedObjectOfClass PXMHoverWindowDTO class error: " + error);
        return;
    }
    // A list stored on a larger screen keeps its windows on this one.
    const auto window = window_.lock();
    const ui::Rect area = window ? window->bounds() : ui::Screen::main().bounds();
    for (auto& record : *list) {
        // Only the stored origin counts; the size becomes kWidth again. With a width of 80, a
        // window stored at x 688 lands at 295 on a screen 375 wide. The area is the full window,
        // insets included.
        record->frame = hoverClamped(ui::Rect(record->frame.origin, ui::Size{kWidth, kWidth}), area);
    }
    floatingWindowModels_ = std::move(*list);
}

void PXMHoverWindowManager::p_setupFloatingWindowModels() {
    getLocalData();
    // Only empties the list; the login handler has already taken the old views off the window.
    floatingWindowViews_.clear();
    for (const auto& record : floatingWindowModels_) floatingWindowViews_.push_back(makeView(record));
    p_getLatestPriceData();
}

void PXMHoverWindowManager::p_getLatestPriceData() {
    std::string codes;
    // Joins the codes with commas, as in "A,B,C", so one request covers all windows.
    for (const auto& record : floatingWindowModels_) codes += (codes.empty() ? "" : ",") + record->symbolCode;
    if (codes.empty()) return;
    PXMMarketNetwork::getSymbolsPriceWithSymbolsString(
        codes, PXMResponseResult::modelClass<PXMSymbolDTO>(),
        core::weakCallback(this, [](PXMHoverWindowManager& self, const PXMResponseResult& result) {
            // On failure the stored prices simply stay in view.
            if (!result.isSuccess()) return;
            for (const auto& symbol : result.records<PXMSymbolDTO>()) {
                // A price that is no number would colour the window on nothing.
                if (!isPlainDecimalText(symbol->bid.value_or(""))) continue;
                // Matched by code and not by position, since windows may have been added or
                // deleted while the request was under way.
                for (const auto& record : self.floatingWindowModels_) {
                    if (record->symbolCode != symbol->symbolCode.value_or("")) continue;
                    record->price = symbol->bid;
                    record->yc = symbol->yc;
                    self.persistence();
                    if (const auto view = self.floatingWindowViewWithSymbolCode(record->symbolCode))
                        view->update(record);
                }
            }
        }));
}

// Rebuilds everything from the store, even if the same user is still signed in; pages kept by the
// old records are lost, as stored records hold none.
void PXMHoverWindowManager::p_hanleLoginStatusChanged() {
    // Deliberately without persistence(): that would write an empty list over the one about to be
    // loaded.
    floatingWindowModels_.clear();
    for (const auto& view : floatingWindowViews_) view->removeFromSuperview();
    floatingWindowViews_.clear();
    // Without its window there is nothing to show the windows on.
    if (window_.expired()) return;
    if (PXMUserManager::sharedManager().isLogin()) p_setupFloatingWindowModels();
}

void PXMHoverWindowManager::placeDeleteZone(bool shown, bool animated) {
    const auto window = window_.lock();
    if (!window) return;
    const ui::Rect bounds = window->bounds();
    // In a window of 375 by 812 the zone stands at x 77.5, with its top at 712 when shown and at
    // 812 when hidden.
    const ui::Rect frame((bounds.width() - PXMHoverWindowDeleteVW::kWidth) / 2,
                         bounds.height() - (shown ? PXMHoverWindowDeleteVW::kHeight : 0),
                         PXMHoverWindowDeleteVW::kWidth, PXMHoverWindowDeleteVW::kHeight);
    if (!animated) {
        floatingWindowDeleteView_->setFrame(frame);
        return;
    }
    const auto zone = floatingWindowDeleteView_;
    ui::View::animate(kHoverDeleteZoneSeconds, [&zone, frame] { zone->setFrame(frame); });
}

void PXMHoverWindowManager::popFloatingWindowDeleteView() { placeDeleteZone(true, true); }

void PXMHoverWindowManager::dismissFloatingWindowDeleteView() {
    // Resets the colour, so the zone is dark when it next rises.
    floatingWindowDeleteView_->setHighlighted(false);
    placeDeleteZone(false, true);
}

// Compares the dragged frame with the zone's, both in the coordinates of the window's view, and
// returns the result so the caller can act on it when the drag ends.
bool PXMHoverWindowManager::handlePaningFloatingWindowViewFrame(const ui::Rect& frame) {
    const bool touches = frame.intersects(floatingWindowDeleteView_->frame());
    floatingWindowDeleteView_->setHighlighted(touches);
    return touches;
}

bool PXMHoverWindowManager::judgeHasConflict(const PXMHoverWindowVW& view, const ui::Rect& frame) const {
    return std::ranges::any_of(floatingWindowViews_, [&view, &frame](const auto& other) {
        // Leaves out the window itself, which would otherwise overlap its own old place.
        return other.get() != &view && other->frame().intersects(frame);
    });
}

ui::Rect PXMHoverWindowManager::calculateFinalFrame(const PXMHoverWindowVW& view) const {
    const double shorter = zt_shorterSide();
    const ui::Rect frame = view.frame();
    // Docks to the edge nearer to the window's centre. For 80 points on a width of 375 the limit
    // is 147.5: x 140 goes to 0, x 150 to 295, and the exact middle goes right.
    const double x = frame.x() < shorter / 2 - frame.width() / 2 ? 0 : shorter - frame.width();
    const ui::Rect candidate(x, frame.y(), frame.width(), frame.height());
    // The height of the drop is kept; if another window is in the way, the window returns to its
    // originFrame instead.
    return judgeHasConflict(view, candidate) ? view.originFrame() : candidate;
}

std::shared_ptr<ui::ViewControllerAnimatedTransitioning> PXMHoverWindowManager::animationController(
    ui::NavigationController& navigationController, ui::NavigationControllerOperation operation,
    ui::ViewController& fromController, ui::ViewController& toController) {
    (void)fromController;
    const auto windowView = currentFloatingWindowView();
    // Null for a page that is no PXMBaseVC, in which case the navigation bar is shown.
    const auto* base = dynamic_cast<PXMBaseVC*>(&toController);
    navigationController.setNavigationBarHidden(base && base->pxm_navigationBarHidden(), true);
    // Leaving a page shrinks it into the window; any other operation gets the opposite, spreading
    // animation.
    if (operation == ui::NavigationControllerOperation::pop) {
        return PXMHoverWindowTransition::shrinkTransitionWithFloatingWindowView(windowView, weak_from_this());
    }
    return PXMHoverWindowTransition::spreadTransitionWithFloatingWindowView(windowView, weak_from_this());
}
