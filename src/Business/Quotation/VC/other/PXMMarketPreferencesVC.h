#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
class CollectionView;
}  // namespace ui

// The quotation settings: the rise/fall colour scheme of the whole
// application, the user's positions under list rows, the price flash, the
// row style of the symbol lists and, for the custom-columns style, its
// columns beside a live example row.
//
// The scheme, positions, flash and style are a working copy taken once when
// the view loads and written only by Save, which is enabled while the copy
// differs from what is stored; leaving without saving discards it. The
// column switches are outside the copy: each flip is saved at once. Saving
// a scheme rebuilds the application's root in the new colours (on the
// Markets tab when that is the selected tab); any other save pops to the
// root of the navigation stack.
class PXMMarketPreferencesVC : public PXMBaseVC,
                               public ui::CollectionViewDataSource,
                               public ui::CollectionViewDelegateFlowLayout {
public:
    // The sections, in display order.
    enum SectionKind : int { riseFall = 0, position = 1, shining = 2, style = 3, customStyle = 4 };
    static constexpr const char* kRiseFallEvent = "switchRiseFallColor";
    static constexpr double kHeaderHeight = 40;
    static constexpr double kSpacing = 10;
    // The list style each style card stands for, by card index.
    static int64_t listStyleForCard(int64_t card);
    static int64_t cardForListStyle(int64_t listStyle);

    void viewDidLoad() override;
    bool pxm_navigationShadowImageHidden() const override { return false; }

    int64_t riseFallIndex() const { return riseFallIndex_; }
    int64_t styleIndex() const { return styleIndex_; }
    bool isShining() const { return shining_; }
    bool showPosition() const { return showPosition_; }
    const std::shared_ptr<ui::Button>& saveButton() const { return saveButton_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

    // ui::CollectionViewDataSource overrides:
    int numberOfSections(ui::CollectionView& collectionView) override;
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(
        ui::CollectionView& collectionView, const std::string& kind, const ui::IndexPath& indexPath) override;

    // ui::CollectionViewDelegateFlowLayout overrides:
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                   ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;
    std::optional<ui::Size> referenceSizeForHeaderInSection(ui::CollectionView& collectionView,
                                                            ui::CollectionViewLayout& layout, int section) override;
    std::optional<ui::EdgeInsets> insetForSectionAtIndex(ui::CollectionView& collectionView,
                                                         ui::CollectionViewLayout& layout, int section) override;
    std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                              ui::CollectionViewLayout& layout, int section) override;
    std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                                   ui::CollectionViewLayout& layout,
                                                                   int section) override;
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    struct StyleCard {
        std::string title;
        std::string image;
    };

    void p_config();
    void p_setupViews();
    void p_setupNavigation();
    void p_setupCollectionView();
    void p_handleSaveEnabled();
    void p_saveAction();
    bool schemeChanged() const;
    bool listSettingsChanged() const;

    std::vector<SectionKind> dataSource_;
    int64_t riseFallIndex_ = 0;
    int64_t styleIndex_ = 0;
    bool shining_ = false;
    bool showPosition_ = false;
    std::vector<StyleCard> styleConfig_;
    std::shared_ptr<ui::Button> saveButton_;
    std::shared_ptr<ui::CollectionView> collection_;
};
