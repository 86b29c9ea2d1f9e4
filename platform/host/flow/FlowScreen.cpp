#include "host/flow/FlowScreen.h"

#include "host/HostSurface.h"
#include "host/WebView.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controls/Button.h"
#include "ui/controls/PickerView.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/kit/LineChartView.h"
#include "ui/view/View.h"

#include <algorithm>
#include <regex>

namespace host {

namespace {

// Below this alpha nothing shows (and hit testing passes through).
constexpr double kInvisibleAlpha = 0.01;
// At or above this alpha a view hides what lies under it.
constexpr double kOpaqueAlpha = 0.99;
// A chart point drawn without a dot is still tapped within this of it.
constexpr double kChartPointRadius = 4;

bool containsRect(const ui::Rect& outer, const ui::Rect& inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && outer.maxX() >= inner.maxX() &&
           outer.maxY() >= inner.maxY();
}

// The larger of the parts of a frame above and below a bar lying over it.
ui::Rect besideBar(const ui::Rect& part, const ui::Rect& bar) {
    if (part.intersection(bar).isEmpty()) return part;
    const double above = bar.minY() - part.minY();
    const double below = part.maxY() - bar.maxY();
    if (above <= 0 && below <= 0) return {};
    return above >= below ? ui::Rect{part.minX(), part.minY(), part.width(), above}
                          : ui::Rect{part.minX(), bar.maxY(), part.width(), below};
}

// A screen's own back or close button sits in this much of its top, in its
// left half; a plain button counts only this near the left edge.
constexpr double kFlowTopLeftHeight = 100;
constexpr double kFlowTopLeftWidth = 60;

// The buttons in view and below it, nearest first and in drawing order: a
// screen's left item may be a custom view that holds its back arrow beside
// other buttons (a symbol block), and a tap on its middle would reach those.
void addFlowButtonsOf(const ui::View& view, std::vector<const ui::View*>& choices) {
    std::vector<const ui::View*> pending = {&view};
    for (std::size_t next = 0; next < pending.size(); ++next) {
        const ui::View& each = *pending[next];
        if (dynamic_cast<const ui::Button*>(&each)) {
            choices.push_back(&each);
            continue;
        }
        for (const auto& subview : each.subviews()) pending.push_back(subview.get());
    }
}

bool isInsideBar(const ui::View& view) {
    for (auto parent = view.superview(); parent; parent = parent->superview()) {
        if (FlowElement::isBar(*parent)) return true;
    }
    return false;
}

// "icon_back", "icon_close_white", "nav_back": back or close as a word of
// the image's name, not inside one ("icon_agent_feedback").
bool showsBackOrCloseImage(const FlowElement& element) {
    static const std::regex word("(^|_)(back|close)(_|$)");
    return std::regex_search(element.image, word);
}

// A button a screen puts at the navigation bar's left in place of the back
// button: one showing a back or close image, or a written one (a title and
// no image, as "Close" or "Done"). A picture of something else there, as
// Home's logo, leads elsewhere.
bool isBackOrCloseItem(const FlowElement& element) {
    return showsBackOrCloseImage(element) || (element.text && element.image.empty());
}

std::optional<std::size_t> indexOfView(const std::vector<FlowElement>& elements, const ui::View* view) {
    for (std::size_t index = 0; index < elements.size(); ++index) {
        if (view && elements[index].view.get() == view) return index;
    }
    return std::nullopt;
}

// The back button of the navigation bar drawn on top, else the first back or
// close the screen put at that bar's left.
std::optional<std::size_t> navigationBackButton(const std::vector<FlowElement>& elements) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const auto* bar = dynamic_cast<const ui::NavigationBar*>(it->view.get());
        if (!bar) continue;
        if (const auto back = indexOfView(elements, bar->backButton().get())) return back;
        std::vector<const ui::View*> choices;
        for (const auto& view : bar->leftItemViews()) addFlowButtonsOf(*view, choices);
        for (const ui::View* choice : choices) {
            const auto index = indexOfView(elements, choice);
            if (index && isBackOrCloseItem(elements[*index])) return index;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// A back or close button a screen draws itself at its top left, without a
// navigation bar: a button showing a back or close image there, else the
// button nearest the left edge there. Of several, the one drawn last is on
// top.
std::optional<std::size_t> drawnBackButton(const std::vector<FlowElement>& elements, ui::Size screen) {
    std::optional<std::size_t> imageButton;
    std::optional<std::size_t> firstButton;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const FlowElement& element = elements[index];
        if (!element.enabled || !dynamic_cast<const ui::Button*>(element.view.get())) continue;
        const ui::Rect& frame = element.visibleFrame;
        if (frame.minY() >= kFlowTopLeftHeight || frame.midX() >= screen.width / 2) continue;
        if (isInsideBar(*element.view)) continue;
        if (showsBackOrCloseImage(element)) imageButton = index;
        if (frame.minX() < kFlowTopLeftWidth) firstButton = index;
    }
    return imageButton ? imageButton : firstButton;
}

}  // namespace

// One pass over the trees, keeping with each element whether it hides what
// lies under it.
struct FlowScreen::Walk {
    std::vector<FlowElement>& elements;
    std::vector<bool> opaque;

    void visit(const std::shared_ptr<ui::View>& view, ui::Point origin, const ui::Rect& clip, double alpha) {
        if (view->isHidden()) return;
        alpha *= view->alpha();
        if (alpha < kInvisibleAlpha) return;
        const ui::Rect frame = view->convertRectTo(view->bounds(), nullptr).offsetBy(origin.x, origin.y);
        const ui::Rect visible = frame.intersection(clip);
        if (!frame.isEmpty() && !visible.isEmpty() && !FlowElement::isPartOfButton(*view)) {
            elements.push_back(FlowElement::of(view, frame, visible, clip, origin));
            const auto background = view->backgroundColor();
            opaque.push_back(alpha >= kOpaqueAlpha && background && background->alpha >= kOpaqueAlpha);
            if (const auto* webView = dynamic_cast<const WebView*>(view.get())) {
                addPageTexts(view, *webView, frame, visible);
            }
            const auto* chart = dynamic_cast<const ui::LineChartView*>(view.get());
            if (chart && !chart->identifier().empty()) addChartPoints(view, *chart, origin, clip);
            if (const auto* segments = dynamic_cast<const ui::SegmentedControl*>(view.get())) {
                addSegmentTitles(view, *segments, origin, visible);
            }
            if (auto* picker = dynamic_cast<ui::PickerView*>(view.get())) addPickerRows(view, *picker, origin, visible);
        }
        const ui::Rect inner = view->clipsToBounds() ? visible : clip;
        for (const auto& subview : view->subviews()) visit(subview, origin, inner, alpha);
    }

    // What the page in a web view shows, as it last looked, over the web
    // view: a text is cut short where the web view does not show its box whole.
    void addPageTexts(const std::shared_ptr<ui::View>& view, const WebView& webView, const ui::Rect& frame,
                      const ui::Rect& visible) {
        for (const auto& text : webView.pageTexts()) {
            addDrawnText(view, "web page text", text.frame.offsetBy(frame.minX(), frame.minY()), visible, text.text,
                         false);
        }
    }

    // The points a chart with an identifier draws, which a person taps
    // though no view stands for them: each one the size of its dot, named
    // after its chart ("<chart>.point").
    void addChartPoints(const std::shared_ptr<ui::View>& view, const ui::LineChartView& chart, ui::Point origin,
                        const ui::Rect& clip) {
        if (!chart.dataSet()) return;
        const double radius = std::max(chart.dataSet()->circleRadius, kChartPointRadius);
        for (const ui::Point& point : chart.drawnPoints()) {
            const ui::Rect dot{point.x - radius, point.y - radius, 2 * radius, 2 * radius};
            const ui::Rect box = chart.convertRectTo(dot, nullptr).offsetBy(origin.x, origin.y);
            const ui::Rect shown = box.intersection(clip);
            if (shown.isEmpty()) continue;
            addDrawnPart(view, "chart point", box, shown).identifier = chart.identifier() + ".point";
        }
    }

    // The segments of a segmented control, which draws their titles itself:
    // each one found by its title and tapped in its middle.
    void addSegmentTitles(const std::shared_ptr<ui::View>& view, const ui::SegmentedControl& segments, ui::Point origin,
                          const ui::Rect& visible) {
        for (int i = 0; i < segments.numberOfSegments(); ++i) {
            const auto title = segments.titleForSegment(i);
            if (!title || title->empty()) continue;
            const ui::Rect box =
                segments.convertRectTo(segments.frameForSegment(i), nullptr).offsetBy(origin.x, origin.y);
            FlowElement* element = addDrawnText(view, "segment", box, visible, *title, segments.isTitleTruncated(i));
            if (element) element->enabled = segments.isEnabled() && segments.isEnabledForSegment(i);
        }
    }

    // The rows a picker's wheels draw themselves: each one found by its
    // title where it shows, and tapped there, as a person taps a row to
    // bring it into the band.
    void addPickerRows(const std::shared_ptr<ui::View>& view, ui::PickerView& picker, ui::Point origin,
                       const ui::Rect& visible) {
        for (const auto& row : picker.shownRows()) {
            if (row.title.empty()) continue;
            const ui::Rect box = picker.convertRectTo(row.frame, nullptr).offsetBy(origin.x, origin.y);
            addDrawnText(view, "picker row", box, visible, row.title, row.titleTruncated);
        }
    }

    // A text a view draws at box on the screen, shown where visible lets it:
    // cut short where the view's drawing cut it (truncated) or visible does
    // not hold its box. None where nothing of it shows.
    FlowElement* addDrawnText(const std::shared_ptr<ui::View>& view, std::string className, const ui::Rect& box,
                              const ui::Rect& visible, const std::string& text, bool truncated) {
        const ui::Rect shown = box.intersection(visible);
        if (box.isEmpty() || shown.isEmpty()) return nullptr;
        FlowElement& element = addDrawnPart(view, std::move(className), box, shown);
        element.text = text;
        element.textCutShort = truncated || !containsRect(visible, box);
        return &element;
    }

    // Something a view draws that no view of its own stands for, at box on
    // the screen (shown where nothing cuts it): it hides nothing under it.
    FlowElement& addDrawnPart(const std::shared_ptr<ui::View>& view, std::string className, const ui::Rect& box,
                              const ui::Rect& shown) {
        FlowElement& element = elements.emplace_back();
        element.view = view;
        element.className = std::move(className);
        element.frame = box;
        element.visibleFrame = shown;
        opaque.push_back(false);
        return element;
    }

    // What the bars drawn after the element leave of it; a bar it lies in,
    // or one inside it, covers none of it.
    ui::Rect uncoveredPart(std::size_t index) const {
        const FlowElement& element = elements[index];
        ui::Rect part = element.visibleFrame;
        for (std::size_t above = index + 1; above < elements.size() && !part.isEmpty(); ++above) {
            const FlowElement& bar = elements[above];
            if (!FlowElement::isBar(*bar.view)) continue;
            if (element.view->isDescendantOf(bar.view.get()) || bar.view->isDescendantOf(element.view.get())) continue;
            part = besideBar(part, bar.visibleFrame);
        }
        return part;
    }

    bool isCovered(std::size_t index) const {
        const FlowElement& element = elements[index];
        for (std::size_t above = index + 1; above < elements.size(); ++above) {
            if (!opaque[above] || !containsRect(elements[above].visibleFrame, element.visibleFrame)) continue;
            // A view's own subviews draw over it without hiding it.
            if (!elements[above].view->isDescendantOf(element.view.get())) return true;
        }
        return false;
    }
};

FlowScreen FlowScreen::of(HostSurface& surface) {
    surface.layoutIfNeeded();
    FlowScreen screen;
    screen.size_ = surface.size();
    std::vector<FlowElement> all;
    Walk walk{all, {}};
    const ui::Rect screenRect{{0, 0}, screen.size_};
    for (const auto& tree : surface.trees()) {
        const ui::Rect window = ui::Rect{tree.origin, tree.root->bounds().size}.intersection(screenRect);
        walk.visit(tree.root, tree.origin, window, 1);
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (walk.isCovered(i)) continue;
        all[i].uncoveredFrame = walk.uncoveredPart(i);
        screen.elements_.push_back(all[i]);
    }
    return screen;
}

std::vector<std::string> FlowScreen::visibleTexts() const {
    std::vector<const FlowElement*> shown;
    for (const auto& element : elements_) {
        if (element.text) shown.push_back(&element);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const FlowElement* a, const FlowElement* b) {
        if (a->visibleFrame.minY() != b->visibleFrame.minY()) return a->visibleFrame.minY() < b->visibleFrame.minY();
        return a->visibleFrame.minX() < b->visibleFrame.minX();
    });
    std::vector<std::string> texts;
    for (const auto* element : shown) texts.push_back(*element->text);
    return texts;
}

std::optional<FlowScreen::BackButton> FlowScreen::backButton() const {
    const auto barButton = navigationBackButton(elements_);
    const auto drawnButton = drawnBackButton(elements_, size_);
    // Of the two, the one drawn last is on top: a presented screen's own close
    // over the bar of the screen beneath it.
    if (drawnButton && (!barButton || *drawnButton > *barButton)) return BackButton{*drawnButton, false};
    if (barButton) return BackButton{*barButton, true};
    return std::nullopt;
}

}  // namespace host
