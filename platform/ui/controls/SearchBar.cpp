/*
 * Wires a text field and a cancel button to a search controller and a delegate, both held weakly
 * and locked anew for each call, so either may be absent. Control events arrive through callbacks
 * that hold the bar weakly and end in one private method per event. Typing and setText share
 * textChanged, while clearSilently goes around it. A bar has to come from create, which builds the
 * subviews that the other methods use without a null check.
 */
#include "ui/controls/SearchBar.h"

#include "core/WeakSelf.h"
#include "ui/controller/SearchController.h"
#include "ui/controls/Button.h"
#include "ui/controls/SearchBarDelegate.h"
#include "ui/controls/TextField.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace ui {

namespace {

constexpr uint32_t kSearchBarRgb = 0xF7F7F7;
constexpr uint32_t kSearchFieldRgb = 0xE9E9EB;
constexpr uint32_t kSearchCancelRgb = 0x007AFF;
constexpr double kSearchFieldCorner = 10;
constexpr double kSearchFontSize = 15;
constexpr double kSearchTextInset = 10;

}  // namespace

std::shared_ptr<SearchBar> SearchBar::create() {
    auto bar = std::make_shared<SearchBar>(Key{});
    // A weak reference to the bar can be taken only once a shared_ptr owns it, so the callbacks
    // are registered here and not in the constructor.
    bar->build();
    return bar;
}

// Public because make_shared has to call it; the private Key type steers other code to create.
// Until build has run, both subviews are null.
SearchBar::SearchBar(Key) : View(Rect{0, 0, 0, kHeight}) {}

void SearchBar::build() {
    setBackgroundColor(Color::fromRgbValue(kSearchBarRgb));
    searchTextField_ = std::make_shared<TextField>();
    searchTextField_->setFont(Font::system(kSearchFontSize));
    searchTextField_->setBackgroundColor(Color::fromRgbValue(kSearchFieldRgb));
    searchTextField_->layer()->setCornerRadius(kSearchFieldCorner);
    searchTextField_->setClipsToBounds(true);
    searchTextField_->setClearButtonMode(TextField::ViewMode::whileEditing);
    // A blank of the text's inset at the left, so the text does not touch the rounded edge.
    searchTextField_->setLeftView(std::make_shared<View>(Rect{0, 0, kSearchTextInset, kFieldHeight}));
    searchTextField_->setLeftViewMode(TextField::ViewMode::always);
    searchTextField_->setPlaceholder("Search");
    searchTextField_->addTarget(core::weakCallback(this, [](SearchBar& self, Control&) { self.didBeginEditing(); }),
                                ControlEvents::editingDidBegin);
    searchTextField_->addTarget(core::weakCallback(this, [](SearchBar& self, Control&) { self.textChanged(); }),
                                ControlEvents::editingChanged);
    searchTextField_->addTarget(core::weakCallback(this, [](SearchBar& self, Control&) { self.returnPressed(); }),
                                ControlEvents::editingDidEndOnExit);
    addSubview(searchTextField_);

    cancelButton_ = std::make_shared<Button>();
    cancelButton_->setTitle("Cancel", ControlState::normal);
    cancelButton_->setTitleColor(Color::fromRgbValue(kSearchCancelRgb), ControlState::normal);
    cancelButton_->titleLabel()->setFont(Font::system(kSearchFontSize));
    // Has to agree with showsCancelButton_, which starts false: setShowsCancelButton returns early
    // when the flag is unchanged and would not correct a mismatch.
    cancelButton_->setHidden(true);
    cancelButton_->addTarget(core::weakCallback(this, [](SearchBar& self, Control&) { self.cancelTapped(); }),
                             ControlEvents::touchUpInside);
    addSubview(cancelButton_);
}

const std::string& SearchBar::text() const { return searchTextField_->text(); }

void SearchBar::setText(const std::string& text) {
    // Also ends the recursion when a delegate sets the text from its own change callback: once the
    // text is the same, nothing more is sent.
    if (text == searchTextField_->text()) return;
    searchTextField_->setText(text);
    textChanged();
}

std::optional<std::string> SearchBar::placeholder() const { return searchTextField_->placeholder(); }

void SearchBar::setPlaceholder(std::optional<std::string> placeholder) {
    searchTextField_->setPlaceholder(std::move(placeholder));
}

void SearchBar::setReturnKeyType(ReturnKeyType type) { searchTextField_->setReturnKeyType(type); }

void SearchBar::setCancelButtonTitle(const std::string& title) { cancelButton_->setTitle(title, ControlState::normal); }

void SearchBar::setShowsCancelButton(bool shows) {
    if (shows == showsCancelButton_) return;
    showsCancelButton_ = shows;
    cancelButton_->setHidden(!shows);
    // The field gives up or regains the button's room, so hiding the button alone is not enough.
    setNeedsLayout();
}

Size SearchBar::intrinsicContentSize() const { return {kNoIntrinsicMetric, kHeight}; }

void SearchBar::layoutSubviews() {
    View::layoutSubviews();
    const Rect area = bounds();
    const double cancelRoom = showsCancelButton_ ? kCancelWidth : 0;
    // A bar 320 wide has a field of 320 - 16 = 304, or 244 with the cancel button shown. A bar too
    // narrow for both gets a field of width 0, not a negative one.
    const double fieldWidth = std::max(0.0, area.width() - 2 * kInset - cancelRoom);
    const double fieldY = (area.height() - kFieldHeight) / 2;
    searchTextField_->setFrame({kInset, fieldY, fieldWidth, kFieldHeight});
    // The button takes over the right inset as well, so it ends at the bar's edge: 8 + 244 + 68 =
    // 320.
    cancelButton_->setFrame({kInset + fieldWidth, fieldY, cancelRoom + kInset, kFieldHeight});
}

void SearchBar::didBeginEditing() {
    if (const auto controller = controller_.lock()) controller->setActive(true);
    if (const auto delegate = delegate_.lock()) delegate->searchBarTextDidBeginEditing(*this);
}

void SearchBar::textChanged() {
    // The delegate goes first, so text it changes here is already in the field when the controller
    // updates its results.
    if (const auto delegate = delegate_.lock()) delegate->searchBarTextDidChange(*this, text());
    if (const auto controller = controller_.lock()) controller->updateResults();
}

void SearchBar::returnPressed() {
    if (const auto delegate = delegate_.lock()) delegate->searchBarSearchButtonClicked(*this);
}

void SearchBar::cancelTapped() {
    // With a live controller, ending the search is left to it; a bar on its own empties the field
    // and gives up focus. The delegate is told last in both cases, and on its own path the bar
    // reports the cancel but no text change.
    if (const auto controller = controller_.lock()) {
        controller->setActive(false);
    } else {
        clearSilently();
        searchTextField_->resignFirstResponder();
    }
    if (const auto delegate = delegate_.lock()) delegate->searchBarCancelButtonClicked(*this);
}

void SearchBar::clearSilently() { searchTextField_->setText(""); }

}  // namespace ui
