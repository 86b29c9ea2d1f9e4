#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegate.h"
#include "ui/graphics/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class CollectionView;
}

// The screenshot form of a guide: a full-screen horizontal pager of pages,
// each a screenshot of the bundle with its overlay on top, presented over
// the current screen without animation. A tap on a page that no button
// takes goes on to the next page at once; on the last page it does nothing.
// The screenshots are "<prefix>2208-N.jpg" or "<prefix>2688-N.jpg" by the
// screen's style, read once per guide screen; the overlays are built once
// per guide screen and move into whichever cell shows their page.
class PXMNewbieGuidePagerVC : public PXMBaseVC,
                              public ui::CollectionViewDataSource,
                              public ui::CollectionViewDelegate {
public:
    using Block = std::function<void()>;

    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }
    const std::vector<ui::ImagePtr>& images();
    const std::vector<std::shared_ptr<ui::View>>& covers();
    // Dismisses the guide without animation; holds it weakly.
    const Block& skipBlock();
    // The page on show, from 0.
    int currentPage() const;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // CollectionViewDelegate overrides:
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

protected:
    PXMNewbieGuidePagerVC(std::string screenshotPrefix, int pageCount);
    // The overlays of the pages, first page first, one per screenshot.
    virtual std::vector<std::shared_ptr<ui::View>> makeCovers() = 0;
    void scrollToPage(int page);

private:
    void p_setupViews();

    std::string screenshotPrefix_;
    int pageCount_;
    std::shared_ptr<ui::CollectionView> collection_;
    std::vector<ui::ImagePtr> images_;
    bool imagesLoaded_ = false;
    std::vector<std::shared_ptr<ui::View>> covers_;
    Block skipBlock_;
};
