#pragma once

#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegate.h"
#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace ui {
class CollectionView;
class Label;
}  // namespace ui

// The photos of an agent review or feedback: a titled row of three slots
// holding up to three photos, each a picked image not uploaded yet or the
// address of one uploaded earlier. The slot after the last photo adds
// photos through the picker (at most the slots left); a photo's delete
// button removes it and the later ones move up. More than three addresses
// handed in from an earlier review are all kept (and sent), the first
// three shown, and nothing can be added.
class PXMUserAgentImageVW : public ui::View, public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    using Photo = std::variant<ui::ImagePtr, std::string>;

    static constexpr std::size_t kMaxPhotos = 3;

    static std::shared_ptr<PXMUserAgentImageVW> create();
    PXMUserAgentImageVW() = default;

    const std::vector<Photo>& images() const { return images_; }
    void setImages(std::vector<Photo> images);
    // Appends picked images, as the picker hands them over.
    void appendPickedImages(const std::vector<ui::ImagePtr>& picked);
    void deletePhotoAt(std::size_t index);
    // How many more the picker may offer.
    std::size_t remainingCount() const { return images_.size() < kMaxPhotos ? kMaxPhotos - images_.size() : 0; }

    const std::shared_ptr<ui::Label>& imageNumLabel() const { return imageNumLabel_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

    // ui::CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // ui::CollectionViewDelegate overrides:
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void imagesChanged();

    std::vector<Photo> images_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> imageNumLabel_;
    std::shared_ptr<ui::CollectionView> collection_;
};
