#pragma once

#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class CollectionView;
class ImageView;
}  // namespace ui

// A small table of texts drawn as a ruled grid with a rounded frame. It is
// given a width and the rows; every column is equally wide, every row as
// tall as its tallest text needs (at least 50 points), and the view takes
// the height of all rows: nothing scrolls. The ruling is drawn once into a
// picture behind a collection view of the texts, in the theme's colours of
// that moment; the table cannot change afterwards.
//
// The screen places the view by moving its frame and must not resize it.
class PXMFormVW : public ui::View,
                  public ui::CollectionViewDataSource,
                  public ui::CollectionViewDelegateFlowLayout {
    struct Key {};

public:
    using Row = std::vector<std::string>;

    static constexpr double kCellMinHeight = 50;
    static constexpr double kCornerRadius = 4;

    static std::shared_ptr<PXMFormVW> initWithViewWidth(double viewWidth, std::vector<Row> datas);

    PXMFormVW(Key, double viewWidth, std::vector<Row> datas);

    const std::vector<Row>& datas() const { return datas_; }
    int32_t rows() const { return rows_; }
    int32_t columns() const { return columns_; }
    double viewWidth() const { return viewWidth_; }
    double itemWidth() const { return itemWidth_; }
    const std::vector<double>& itemHeights() const { return itemHeights_; }
    const std::shared_ptr<ui::ImageView>& backgroundImageView() const { return backgroundImageView_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

    int numberOfSections(ui::CollectionView& collectionView) override;
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                   ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;
    // A short row ends early by the columns it lacks, so that its texts stay
    // in the first columns rather than being spread or centred along the line.
    std::optional<ui::EdgeInsets> insetForSectionAtIndex(ui::CollectionView& collectionView,
                                                        ui::CollectionViewLayout& layout, int section) override;

private:
    void measureRows();
    static double cellHeight(const std::string& text, double itemWidth);
    void setupViews();
    void drawRuling();

    std::vector<Row> datas_;
    int32_t rows_ = 0;
    int32_t columns_ = 0;
    double viewWidth_;
    double itemWidth_ = 0;
    std::vector<double> itemHeights_;
    std::shared_ptr<ui::ImageView> backgroundImageView_;
    std::shared_ptr<ui::CollectionView> collection_;
};
