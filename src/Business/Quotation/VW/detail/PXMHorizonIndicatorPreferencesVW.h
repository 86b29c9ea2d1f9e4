#pragma once

#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/event/Responder.h"
#include "ui/kit/CategoryViewDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

class KLineIndicators;
namespace ui {
class Button;
class CategoryTitleView;
class CollectionView;
class CollectionViewFlowLayout;
}  // namespace ui

// A panel that drops down over a landscape chart and edits one indicator's
// parameters: the indicator codes as tabs, a field per parameter, and
// default, cancel and confirm. Confirm checks every parameter against its
// bounds and commits the selected indicator only when all pass; default
// commits its defaults. Closing any other way puts every working value back
// to its saved one, so no entry typed here waits to be committed by another
// screen.
class PXMHorizonIndicatorPreferencesVW : public ui::View,
                                         public ui::Responder,
                                         public ui::CollectionViewDataSource,
                                         public ui::CollectionViewDelegateFlowLayout,
                                         public ui::CategoryViewDelegate {
    struct Key {};

public:
    static constexpr double kPanelHeight = 110;
    static constexpr double kSlideSeconds = 0.25;

    static std::shared_ptr<PXMHorizonIndicatorPreferencesVW> showHorizonIndicatorSettingOnView(
        const std::shared_ptr<ui::View>& parent, std::function<void()> onSettingUpdateBlock);
    PXMHorizonIndicatorPreferencesVW(Key, const ui::Rect& frame);

    void showOnView(const std::shared_ptr<ui::View>& parent);
    void onDismiss();

    std::function<void()> onUpdateBlock;
    const std::shared_ptr<KLineIndicators>& selectIndicator() const { return selectIndicator_; }
    const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    const std::shared_ptr<ui::CategoryTitleView>& pageTitleView() const { return pageTitleView_; }
    const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<ui::Button>& defaultButton() const { return defaultButton_; }
    const std::shared_ptr<ui::Button>& cancleButton() const { return cancleButton_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

    void p_onDefaultButtonAction();
    void p_onCancelButtonAction();
    void p_onConfirmButtonAction();

    // ui::Responder overrides: a touch ending outside the panel closes.
    void touchesEnded(const ui::TouchSet& touches, const ui::Event& event) override;
    // ui::CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // ui::CategoryViewDelegate overrides:
    void categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) override;

private:
    void setupView();
    void setupButtons();
    // Every working value back to its saved one.
    static void discardPendingValues();

    std::shared_ptr<KLineIndicators> selectIndicator_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::CategoryTitleView> pageTitleView_;
    std::shared_ptr<ui::CollectionView> collectionView_;
    std::shared_ptr<ui::CollectionViewFlowLayout> flowLayout_;
    std::shared_ptr<ui::Button> defaultButton_;
    std::shared_ptr<ui::Button> cancleButton_;
    std::shared_ptr<ui::Button> confirmButton_;
};
