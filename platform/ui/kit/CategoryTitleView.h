#pragma once

#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/graphics/Color.h"
#include "ui/text/Font.h"
#include "ui/view/View.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

class CategoryIndicatorLineView;
class CategoryListContainer;
class CategoryTitleCell;
class CategoryViewDelegate;
class CollectionView;
struct CategoryTitleCellModel;

// A horizontal bar of titles, one per page of a list container, with a line
// under the selected one. A tap on a title selects it and pages the list
// container; paging the list container sideways moves the line along and
// selects the title of the page it comes to rest on. Each title is as wide
// as it shows, in the selected font once selected, plus cellWidthIncrement.
// Titles that together are narrower than the bar spread over it evenly;
// wider ones scroll, and the selected title is brought into the middle.
//
// Subclasses choose their cell (makeCell) and what each item carries
// (makeCellModel, refreshCellModel, contentWidthOfItem). Settings take
// effect at the next reloadData.
class CategoryTitleView : public View,
                          public CollectionViewDataSource,
                          public CollectionViewDelegateFlowLayout {
public:
    static constexpr const char* kCellIdentifier = "cell";

    explicit CategoryTitleView(const Rect& frame = {});

    const std::shared_ptr<CollectionView>& collectionView() const { return collectionView_; }

    const std::vector<std::string>& titles() const { return titles_; }
    void setTitles(std::vector<std::string> titles) { titles_ = std::move(titles); }
    const Color& titleColor() const { return titleColor_; }
    void setTitleColor(const Color& color) { titleColor_ = color; }
    const Color& titleSelectedColor() const { return titleSelectedColor_; }
    void setTitleSelectedColor(const Color& color) { titleSelectedColor_ = color; }
    const Font& titleFont() const { return titleFont_; }
    void setTitleFont(const Font& font) { titleFont_ = font; }
    const Font& titleSelectedFont() const { return titleSelectedFont_; }
    void setTitleSelectedFont(const Font& font) { titleSelectedFont_ = font; }
    bool isTitleLabelZoomEnabled() const { return titleLabelZoomEnabled_; }
    void setTitleLabelZoomEnabled(bool enabled) { titleLabelZoomEnabled_ = enabled; }
    double titleLabelZoomScale() const { return titleLabelZoomScale_; }
    void setTitleLabelZoomScale(double scale) { titleLabelZoomScale_ = scale; }
    // The least space between two titles and before the first and after the last.
    double cellSpacing() const { return cellSpacing_; }
    void setCellSpacing(double spacing) { cellSpacing_ = spacing; }
    // Whether titles narrower together than the bar spread over it (on by
    // default); off, they keep cellSpacing and stand from the left.
    bool isAverageCellSpacingEnabled() const { return averageCellSpacingEnabled_; }
    void setAverageCellSpacingEnabled(bool enabled) { averageCellSpacingEnabled_ = enabled; }
    // Added to every title's width.
    double cellWidthIncrement() const { return cellWidthIncrement_; }
    void setCellWidthIncrement(double increment) { cellWidthIncrement_ = increment; }

    const std::vector<std::shared_ptr<CategoryIndicatorLineView>>& indicators() const { return indicators_; }
    void setIndicators(std::vector<std::shared_ptr<CategoryIndicatorLineView>> indicators);

    // Held weakly; the bar follows its content scroll view from now on.
    std::shared_ptr<CategoryListContainer> listContainer() const { return listContainer_.lock(); }
    void setListContainer(const std::shared_ptr<CategoryListContainer>& container);
    std::shared_ptr<CategoryViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<CategoryViewDelegate>& delegate) { delegate_ = delegate; }

    int selectedIndex() const { return selectedIndex_; }
    // The selection before the first reload (0 unless set).
    void setDefaultSelectedIndex(int index) { selectedIndex_ = index; }
    // From code: selects the title and moves the line, without paging the
    // list container or telling the delegate. An index out of the titles
    // does nothing.
    void selectItemAtIndex(int index);
    // Builds the items again from the titles and settings.
    virtual void reloadData();
    const std::vector<std::shared_ptr<CategoryTitleCellModel>>& cellModels() const { return cellModels_; }

    void layoutSubviews() override;

    int numberOfItemsInSection(CollectionView& collectionView, int section) override;
    std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView& collectionView,
                                                               const IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) override;
    std::optional<Size> sizeForItemAtIndexPath(CollectionView& collectionView, CollectionViewLayout& layout,
                                               const IndexPath& indexPath) override;
    std::optional<EdgeInsets> insetForSectionAtIndex(CollectionView& collectionView, CollectionViewLayout& layout,
                                                     int section) override;
    std::optional<double> minimumLineSpacingForSectionAtIndex(CollectionView& collectionView,
                                                              CollectionViewLayout& layout, int section) override;
    std::optional<double> minimumInteritemSpacingForSectionAtIndex(CollectionView& collectionView,
                                                                   CollectionViewLayout& layout,
                                                                   int section) override;
    // The list container's scroll view reports here too (the bar observes it).
    void scrollViewDidScroll(ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(ScrollView& scrollView) override;

protected:
    // The cell every item uses.
    virtual std::shared_ptr<CategoryTitleCell> makeCell() const;
    virtual std::shared_ptr<CategoryTitleCellModel> makeCellModel() const;
    // Fills the item at index from the settings; subclasses add theirs after the base's.
    virtual void refreshCellModel(CategoryTitleCellModel& model, int index);
    // The width of the item's content: the title's, in the font it shows in.
    virtual double contentWidthOfItem(int index) const;

private:
    void connectCollectionView();
    void selectItem(int index);
    // Sets each item's width from what it shows now; answers whether any changed.
    bool measureItems();
    void refreshVisibleCells();
    bool isContentScrollView(const ScrollView& scrollView) const;
    // The page the content scroll view shows, as a fraction.
    double pagePosition(const ScrollView& scrollView) const;
    void selectByPaging(int index);
    double itemCenterX(int index);
    void placeIndicators(double centerX);
    double spreadSpacing() const;

    std::shared_ptr<CollectionView> collectionView_;
    std::vector<std::string> titles_;
    Color titleColor_;
    Color titleSelectedColor_;
    Font titleFont_ = Font::system(15);
    Font titleSelectedFont_ = Font::system(15);
    bool titleLabelZoomEnabled_ = false;
    double titleLabelZoomScale_ = 1.2;
    double cellSpacing_ = 20;
    bool averageCellSpacingEnabled_ = true;
    double cellWidthIncrement_ = 0;
    std::vector<std::shared_ptr<CategoryIndicatorLineView>> indicators_;
    std::weak_ptr<CategoryListContainer> listContainer_;
    std::weak_ptr<CategoryViewDelegate> delegate_;
    // The list container's scroll view the bar follows.
    std::weak_ptr<ScrollView> contentScrollView_;
    std::vector<std::shared_ptr<CategoryTitleCellModel>> cellModels_;
    int selectedIndex_ = 0;
    bool connected_ = false;
};

}  // namespace ui
