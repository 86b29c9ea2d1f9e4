#pragma once

#include "ui/controls/TextInputTraits.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class Button;
class SearchBarDelegate;
class SearchController;
class TextField;

// A search field on a light bar, with a cancel button at its right while
// showsCancelButton is on. Everything that happens in it is told to its
// delegate (held weakly) and, when the bar belongs to a search controller,
// to that controller first: focusing the field activates the search, the
// cancel button ends it.
class SearchBar : public View {
    struct Key {};

public:
    static constexpr double kHeight = 56;
    static constexpr double kFieldHeight = 36;
    static constexpr double kInset = 8;
    static constexpr double kCancelWidth = 60;

    static std::shared_ptr<SearchBar> create();
    explicit SearchBar(Key);

    const std::string& text() const;
    // Tells the change as typing does.
    void setText(const std::string& text);
    std::optional<std::string> placeholder() const;
    void setPlaceholder(std::optional<std::string> placeholder);
    void setReturnKeyType(ReturnKeyType type);
    void setCancelButtonTitle(const std::string& title);

    bool showsCancelButton() const { return showsCancelButton_; }
    void setShowsCancelButton(bool shows);

    std::shared_ptr<SearchBarDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SearchBarDelegate>& delegate) { delegate_ = delegate; }

    const std::shared_ptr<TextField>& searchTextField() const { return searchTextField_; }
    const std::shared_ptr<Button>& cancelButton() const { return cancelButton_; }

    Size sizeThatFits(Size size) const override { return {size.width, kHeight}; }
    Size intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    friend class SearchController;

    void build();
    void didBeginEditing();
    void textChanged();
    void returnPressed();
    void cancelTapped();
    // Empties the field without telling anyone: the controller that ends the search.
    void clearSilently();

    std::shared_ptr<TextField> searchTextField_;
    std::shared_ptr<Button> cancelButton_;
    bool showsCancelButton_ = false;
    std::weak_ptr<SearchBarDelegate> delegate_;
    std::weak_ptr<SearchController> controller_;
};

}  // namespace ui
