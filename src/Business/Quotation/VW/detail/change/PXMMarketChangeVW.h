#pragma once

#include "ui/event/GestureRecognizerDelegate.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class PXMMarketChangeSearchListView;
struct PXMSymbolDTO;
namespace ui {
class Label;
class LayoutConstraint;
}  // namespace ui

// The change-symbol sheet: a dimming overlay from which a panel with the
// title and the change-symbol list slides in from one edge. Choosing a row
// hands the record to block and closes the sheet; a tap on the dimmed part
// closes it without a choice. Made hidden: the owner gives it a frame, adds
// it to a window or view and opens it with show for the symbol it shows.
class PXMMarketChangeVW : public ui::View, public ui::GestureRecognizerDelegate {
    struct Key {};

public:
    using SelectBlock = std::function<void(const std::shared_ptr<PXMSymbolDTO>& symbol)>;

    static constexpr double kSlideSeconds = 0.25;
    static constexpr double kMaxPanelWidth = 320;

    static std::shared_ptr<PXMMarketChangeVW> viewWithSymbolCode(const std::string& code, bool isLandspace,
                                                                 bool showWatchList, uint64_t direction,
                                                                 SelectBlock selectBlock);
    PXMMarketChangeVW(Key, const std::string& code, bool isLandspace, bool showWatchList, uint64_t direction,
                      SelectBlock selectBlock);

    // The panel's width: 320 at most in portrait, narrower on small screens.
    static double panelWidth(bool isLandspace);

    // Opens the sheet on the symbol the owner now shows.
    void show(const std::string& code);
    // Closes the sheet, keyboard first.
    void hidden();

    const std::string& code() const { return code_; }
    bool isLandspace() const { return isLandspace_; }
    bool showWatchList() const { return showWatchList_; }
    uint64_t direction() const { return direction_; }
    double leftContainerWidth() const { return leftContainerWidth_; }
    SelectBlock block;
    const std::shared_ptr<ui::View>& leftContainer() const { return leftContainer_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMMarketChangeSearchListView>& searchListView() const { return searchListView_; }

    // ui::GestureRecognizerDelegate overrides:
    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;

private:
    void setupViews();
    // Places the panel inside the sheet or beyond its edge.
    void placePanel(bool inside);

    std::string code_;
    bool isLandspace_ = false;
    bool showWatchList_ = false;
    uint64_t direction_ = 0;
    double leftContainerWidth_ = 0;
    std::shared_ptr<ui::View> leftContainer_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMMarketChangeSearchListView> searchListView_;
};
