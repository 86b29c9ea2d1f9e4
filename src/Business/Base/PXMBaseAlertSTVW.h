#pragma once

#include "Business/Base/PXMAlertGroupEntry.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

class PXMAlertController;

namespace ui {
class ViewController;
}

// How a pop-up is presented.
enum class PXMAlertShowType : unsigned { alert = 0, sheet = 1 };

// The base of every pop-up: a view of a fixed width that builds its own
// content and is shown centred (alert) or along the bottom edge (sheet) over
// a dimmed screen, through the process-wide list of pop-ups, so that pop-ups
// handed in while their screen shows another one come one after another.
//
// Make pop-ups with create<T>(...): it constructs the view and then builds it
// (setupViews), which a constructor cannot do through the subclass's hooks.
// A pop-up that has gone may be handed in again: it comes back as it was
// left (its fields, its dismissal block), as a sheet set aside while
// another shows does.
class PXMBaseAlertSTVW : public ui::View, public PXMAlertGroupEntry {
public:
    using ConfigBlock = std::function<void(PXMAlertController& presenter)>;
    using DismissBlock = std::function<void()>;

    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto popup = std::make_shared<T>(std::forward<Args>(args)...);
        popup->setupViews();
        return popup;
    }

    explicit PXMBaseAlertSTVW(const ui::Rect& frame = {});

    // Hooks. setupViews turns the background tap on and sets the width to the
    // base width × widthAdaptePercent(); a subclass building its content here
    // calls the base first.
    virtual void setupViews();
    virtual double widthAdaptePercent() const;
    // When true the base width is the main screen's width, else its shorter side.
    virtual bool shouldAdapterLandscape() const;
    virtual bool backgoundTapDismissEnable() const { return backgoundTapDismissEnable_; }
    void setBackgoundTapDismissEnable(bool enable) { backgoundTapDismissEnable_ = enable; }
    virtual PXMAlertShowType type() const { return type_; }

    // Hands the pop-up to the list, centred over parent (or over the top-most
    // screen when parent is null); config sees the presenter before it shows.
    void showAlertViewStyleOnParentController(const std::shared_ptr<ui::ViewController>& parent,
                                              ConfigBlock config = {});
    void showSheetViewStyleOnParentController(const std::shared_ptr<ui::ViewController>& parent,
                                              ConfigBlock config = {});

    // Presents the pop-up now, outside the list's order (the list calls it).
    // A pop-up on screen is not presented a second time.
    void show() override;
    // Dismisses the pop-up; onDismissBlock runs once it has gone. A pop-up
    // that is not on screen is left alone and no block runs.
    void doDismissAlertAndSheetView();
    // The same after replacing onDismissBlock with block.
    void doDismissAlertAndSheetView(DismissBlock block);

    const DismissBlock& onDismissBlock() const { return onDismissBlock_; }
    // Also becomes the presenter's background-tap completion while on screen.
    void setOnDismissBlock(DismissBlock block);

    const ConfigBlock& config() const { return config_; }
    std::shared_ptr<ui::ViewController> controller() const { return controller_.lock(); }
    // The presenter while the pop-up is on screen.
    std::shared_ptr<PXMAlertController> alertPresenter() const { return alertPresenter_.lock(); }
    // Whether show() has put the pop-up on screen and it has not gone since.
    bool isPresented() const override { return isPresented_; }

private:
    void handToList(const std::shared_ptr<ui::ViewController>& parent, ConfigBlock config, PXMAlertShowType type);
    std::shared_ptr<PXMAlertController> makePresenter();

    double widthAdaptePercent_ = 0;
    bool backgoundTapDismissEnable_ = false;
    PXMAlertShowType type_ = PXMAlertShowType::alert;
    ConfigBlock config_;
    DismissBlock onDismissBlock_;
    std::weak_ptr<ui::ViewController> controller_;
    // Handed in without a parent: shown over whatever screen is on top.
    bool showsOnTopScreen_ = false;
    std::weak_ptr<PXMAlertController> alertPresenter_;
    bool isPresented_ = false;
};
