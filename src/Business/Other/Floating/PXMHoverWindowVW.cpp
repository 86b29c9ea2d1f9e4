/*
 * Draws one floating quote window, a small round label with symbol and price, and handles its taps
 * and drags. The record in viewModel_ holds what is shown and where; quotes from the feed and
 * drags write into it, and the manager stores it when a drag ends in a snap. A tap makes this
 * window the manager's current one and pushes its page through the manager. A drag follows the
 * finger within the superview, then either deletes the window over the delete zone or snaps it to
 * its final frame.
 */
#include "Business/Other/Floating/PXMHoverWindowVW.h"

#include "Business/Other/Floating/PXMHoverWindowDTO.h"
#include "Business/Other/Floating/PXMHoverWindowManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+LSCore.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Label.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"

#include <algorithm>

namespace {

constexpr const char* kHoverBackgroundHex = "DDDEEF";
// Leaves a ring of background around the label: a window 55 wide gets a label 45 wide with a
// corner radius of 22.5.
constexpr double kHoverLabelInset = 5;
constexpr double kHoverFontSize = 9;
constexpr double kHoverSnapSeconds = 0.25;

}  // namespace

std::shared_ptr<PXMHoverWindowVW> PXMHoverWindowVW::initWithModel(std::shared_ptr<PXMHoverWindowDTO> model,
                                                                  std::weak_ptr<PXMHoverWindowManager> manager) {
    auto view = std::make_shared<PXMHoverWindowVW>(Key{}, std::move(model), std::move(manager));
    // The feed holds its listeners weakly: a deleted window simply drops out.
    PXMMarketSocket::sharedInstance().addDelegate(view);
    // Runs after construction because it calls shared_from_this, which doesn't work inside the
    // constructor.
    view->setupViews();
    return view;
}

// The model must not be null. symbolCode_ is read from viewModel_, since model has been moved from
// by then; viewModel_ must therefore stay declared before symbolCode_ in the class.
PXMHoverWindowVW::PXMHoverWindowVW(Key, std::shared_ptr<PXMHoverWindowDTO> model,
                                   std::weak_ptr<PXMHoverWindowManager> manager)
    : viewModel_(std::move(model)), manager_(std::move(manager)), symbolCode_(viewModel_->symbolCode) {
    setFrame(viewModel_->frame);
    originFrame_ = viewModel_->frame;
    symbolModel_ = std::make_shared<PXMSymbolDTO>();
    symbolModel_->symbolCode = viewModel_->symbolCode;
    symbolModel_->bid = viewModel_->price;
    symbolModel_->yc = viewModel_->yc;
}

void PXMHoverWindowVW::setupViews() {
    setBackgroundColor(*ui::Color::fromHex(kHoverBackgroundHex));
    maskForEdge();
    const ui::Size size = frame().size;
    contentL_ = std::make_shared<ui::Label>();
    contentL_->setFrame(ui::Rect(kHoverLabelInset, kHoverLabelInset, size.width - 2 * kHoverLabelInset,
                                 size.height - 2 * kHoverLabelInset));
    contentL_->layer()->setCornerRadius(contentL_->frame().width() / 2);
    contentL_->setClipsToBounds(true);
    contentL_->setNumberOfLines(2);
    contentL_->setFont(ui::Font::system(kHoverFontSize));
    contentL_->setTextColor(ui::Color::white());
    contentL_->setTextAlignment(ui::TextAlignment::center);
    contentL_->setBackgroundColor(PXMMarketUtil::colorWithRise(PXMMarketUtil::kRiseNone));
    addSubview(contentL_);
    // Needs contentL_, so it follows the label's set-up; it also replaces the neutral colour set
    // above.
    p_handleData();
    ui::ViewGestureRecognizers::add(
        shared_from_this(), std::make_shared<ui::TapGestureRecognizer>(core::weakCallback(
                                this, [](PXMHoverWindowVW& self, ui::GestureRecognizer&) { self.p_onTapAction(); })));
    // The callbacks hold the view weakly, as a strong reference from the view's own recognizer
    // would keep a deleted window alive. The cast holds because this callback is given to a pan
    // recognizer only.
    pan_ = std::make_shared<ui::PanGestureRecognizer>(
        core::weakCallback(this, [](PXMHoverWindowVW& self, ui::GestureRecognizer& recognizer) {
            self.p_handlePan(static_cast<ui::PanGestureRecognizer&>(recognizer));
        }));
    ui::ViewGestureRecognizers::add(shared_from_this(), pan_);
}

// Moves the view and its record together, so that the next persistence stores where the window
// really stands. It doesn't store anything itself.
void PXMHoverWindowVW::setWindowFrame(const ui::Rect& frame) {
    setFrame(frame);
    viewModel_->frame = frame;
}

// Takes over the text and colour only. The view's frame, symbolCode_ and symbolModel_ stay as they
// were, so the record should be one of the same symbol.
void PXMHoverWindowVW::update(std::shared_ptr<PXMHoverWindowDTO> model) {
    viewModel_ = std::move(model);
    p_handleData();
}

// An x of exactly 0 counts as the left edge and rounds the right corners; every other x rounds the
// left ones. Call it after the frame has settled, since both the side and the radii come from the
// frame.
void PXMHoverWindowVW::maskForEdge() {
    const ui::Size radii{frame().width() / 2, frame().height() / 2};
    // Round away from the edge the window stands on.
    const unsigned corners = frame().x() == 0 ? ui::Layer::maxXMinYCorner | ui::Layer::maxXMaxYCorner
                                              : ui::Layer::minXMinYCorner | ui::Layer::minXMaxYCorner;
    zt_addRoundedCorners(*this, corners, radii);
}

void PXMHoverWindowVW::maskAsDisc() {
    zt_addRoundedCorners(*this, ui::Layer::allCorners, ui::Size{frame().width() / 2, frame().height() / 2});
}

// A missing price leaves the second line empty. The colour follows the sign of comparing price
// with yc: below zero is down, above zero is up, and zero is the neutral colour.
void PXMHoverWindowVW::p_handleData() {
    contentL_->setText(viewModel_->symbolCode + "\n" + viewModel_->price.value_or(""));
    const int order = PXMMarketUtil::compare(viewModel_->price, viewModel_->yc);
    const int64_t rise = order < 0   ? PXMMarketUtil::kRiseDown
                         : order > 0 ? PXMMarketUtil::kRiseUp
                                     : PXMMarketUtil::kRiseNone;
    contentL_->setBackgroundColor(PXMMarketUtil::colorWithRise(rise));
}

void PXMHoverWindowVW::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (quote.s != symbolCode_) return;
    // A bid that is no number would turn the colour on nothing: keep the last one.
    if (!isPlainDecimalText(quote.b)) return;
    // Comes before the check for an unchanged bid, because the ask can change while the bid stays
    // the same.
    symbolModel_->syncAsk(quote.a, quote.b);
    if (viewModel_->price == quote.b) return;
    viewModel_->price = quote.b;
    p_handleData();
}

void PXMHoverWindowVW::p_onTapAction() {
    const auto manager = manager_.lock();
    if (!manager) return;
    // Set before the push, since the spread grows out of the manager's current window.
    manager->setCurrentFloatingWindowView(std::static_pointer_cast<PXMHoverWindowVW>(shared_from_this()));
    const auto current = PXMRouter::currentViewController();
    const auto navigation = current ? current->navigationController() : nullptr;
    if (!navigation) return;
    auto page = viewModel_->targetViewController;
    // A kept detail page may have moved on to another symbol; it is reset to this window's. A page
    // of another type is pushed as it is.
    if (const auto detail = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(page)) {
        if (detail->symbolModel()->symbolCode.value_or("") != symbolCode_) {
            PXMSymbolDTO symbol;
            symbol.symbolCode = symbolCode_;
            detail->reset(symbol);
        }
    }
    if (!page) {
        page = PXMMarketDetailPagerVC::instanceWithParms(
            {{"symbolCode", symbolModel_->symbolCode.value_or("")}, {"desc", symbolModel_->desc.value_or("")}});
        if (!page) return;
        // Kept in the record, so the next tap pushes the same page again.
        viewModel_->targetViewController = page;
    }
    // Must be set before the push: the transition takes the tab bar along only for a page that
    // hides it.
    page->setHidesBottomBarWhenPushed(true);
    manager->pushAnimation(*navigation, page);
    // The manager is the delegate for this push only, so later pushes and pops don't ask it for a
    // spread or shrink. Clearing it earlier would lose the spread.
    navigation->setDelegate(nullptr);
}

void PXMHoverWindowVW::p_handlePan(ui::PanGestureRecognizer& pan) {
    const auto manager = manager_.lock();
    if (!manager) return;
    switch (pan.state()) {
        case ui::GestureRecognizerState::began:
            manager->popFloatingWindowDeleteView();
            maskAsDisc();
            break;
        case ui::GestureRecognizerState::changed: {
            const ui::Point delta = pan.translationInView(this);
            // Zeroed so that each event brings only the movement since the last one. Without it, a
            // move of 10 and then 5 would be added as 10 and 15, and the window would run ahead of
            // the finger.
            pan.setTranslation(ui::Point{0, 0}, this);
            const auto parent = superview();
            const ui::Size room = parent ? parent->bounds().size : frame().size;
            // Keeps the window wholly inside its superview: with 390 of room and a width of 55, x
            // stays within 0 to 335, so 330 plus a move of 10 gives 335.
            const double x = std::min(std::max(frame().x() + delta.x, 0.0), room.width - frame().width());
            const double y = std::min(std::max(frame().y() + delta.y, 0.0), room.height - frame().height());
            setWindowFrame(ui::Rect(x, y, frame().width(), frame().height()));
            // Called for its effect on the delete zone, which lights up on touch; the answer
            // matters only at the drop.
            manager->handlePaningFloatingWindowViewFrame(frame());
            break;
        }
        // A cancelled or failed drag ends like a drop; otherwise the window would hang mid-screen
        // with the delete zone still showing.
        case ui::GestureRecognizerState::ended:
        case ui::GestureRecognizerState::cancelled:
        case ui::GestureRecognizerState::failed:
            if (isUserInteractionEnabled()) endDrag();
            break;
        default:
            break;
    }
}

void PXMHoverWindowVW::endDrag() {
    const auto manager = manager_.lock();
    if (manager->handlePaningFloatingWindowViewFrame(frame())) {
        // Deleting takes the window off the manager's list, which may hold the last reference.
        // This one keeps the view and the symbolCode_ passed to the call alive until the end.
        const auto keep = shared_from_this();
        manager->deleteFloatingWindow(symbolCode_);
        manager->dismissFloatingWindowDeleteView();
        return;
    }
    // Worked out before originFrame_ changes, because a drop onto another window goes back to
    // where the drag began.
    const ui::Rect target = manager->calculateFinalFrame(*this);
    ui::View::animate(
        kHoverSnapSeconds,
        [this, &manager, target] {
            setWindowFrame(target);
            originFrame_ = target;
            // Follows setWindowFrame, so the stored record already has the final frame and not the
            // dropped one.
            manager->persistence();
        },
        core::weakCallback(this, [](PXMHoverWindowVW& self, bool) { self.maskForEdge(); }));
    manager->dismissFloatingWindowDeleteView();
}
