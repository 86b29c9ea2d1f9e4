/*
 * Builds and runs the photo row from one list, images_. Setting, appending and deleting change
 * that list and then go through imagesChanged, which rewrites the counter and reloads the slots,
 * so the screen is redrawn from the list after each change. The reload brings the collection back
 * to cellForItemAtIndexPath, which draws a slot from the list and gives it a delete action. A tap
 * on the first free slot opens the picker, whose result returns through appendPickedImages. The
 * views exist only after create, so the other methods need an object made by it.
 */
#include "Business/User/Agent/VW/PXMUserAgentImageVW.h"

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/User/Me/VW/PXMFeedbackImagCL.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Upload/PXMImageUploadHelper.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <cctype>
#include <cmath>

namespace {
constexpr double kPhotoTitleTop = 12;
constexpr double kPhotoTitleHeight = 17;
constexpr double kPhotoSide = 15;
constexpr double kPhotoSlotsGap = 8;
constexpr double kPhotoSlotsInset = 7.5;
constexpr uint32_t kPhotoCounterRgb = 0x9296B9;

// Each word with its first letter in capitals.
std::string capitalizedWords(std::string text) {
    bool wordStart = true;
    for (char& letter : text) {
        const auto unit = static_cast<unsigned char>(letter);
        // Only ASCII letters are changed; the bytes of a longer UTF-8 character pass through
        // untouched. Going through unsigned char matters because std::toupper is undefined for
        // negative values.
        if (wordStart && unit < 0x80) letter = static_cast<char>(std::toupper(unit));
        // A non-ASCII byte counts as part of a word, so an ASCII letter right after an accented
        // one keeps its case.
        wordStart = unit < 0x80 && std::isspace(unit);
    }
    return text;
}

// Three slots and both side insets fit the row, which is 30 narrower than the screen's shorter
// side. For 375: floor(285 / 3) + 15 = 110, and 3 * 110 + 2 * 7.5 = 345, the full row. For 320 the
// floor gives 91, leaving 2 points unused.
ui::Size agentPhotoSlotSize() {
    const double side = std::floor((zt_shorterSide() - 90) / 3) + 15;
    return {side, side};
}
}  // namespace

std::shared_ptr<PXMUserAgentImageVW> PXMUserAgentImageVW::create() {
    // The object must belong to a shared_ptr before p_setupViews runs, since that calls
    // shared_from_this; doing this work in the constructor would throw.
    auto input = std::make_shared<PXMUserAgentImageVW>();
    input->p_setupViews();
    return input;
}

void PXMUserAgentImageVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide() - 2 * kPhotoSide;
    setBackgroundColor(theme.backgroundColor);

    const std::string photo = capitalizedWords(BundleEx::localized("User_Agent_Photo"));
    ui::AttributedString title(photo, {.font = ui::Font::system(13), .foregroundColor = theme.titleColor});
    title.append(ui::AttributedString(" (" + BundleEx::localized("User_Agent_Optional") + ")",
                                      {.font = ui::Font::system(12),
                                       .foregroundColor = ui::Color::fromRgbValue(kPhotoCounterRgb)}));
    titleLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(12), ui::TextAlignment::left);
    titleLabel_->setAttributedText(title);
    titleLabel_->setFrame({kPhotoSide, kPhotoTitleTop, width - 2 * kPhotoSide, kPhotoTitleHeight});
    addSubview(titleLabel_);
    imageNumLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(12),
                                                     ui::Color::fromRgbValue(kPhotoCounterRgb),
                                                     ui::TextAlignment::right);
    // Same frame as the title: the title is aligned left and the counter right, so they share one
    // line.
    imageNumLabel_->setFrame({kPhotoSide, kPhotoTitleTop, width - 2 * kPhotoSide, kPhotoTitleHeight});
    imageNumLabel_->setIdentifier("agent.photos.count");
    addSubview(imageNumLabel_);

    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    layout->setItemSize(agentPhotoSlotSize());
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    const double slotsTop = kPhotoTitleTop + kPhotoTitleHeight + kPhotoSlotsGap;
    // The collection is exactly one slot high, so the horizontal layout has room for a single row.
    collection_ = std::make_shared<ui::CollectionView>(
        ui::Rect{0, slotsTop, width, agentPhotoSlotSize().height}, layout);
    collection_->setBackgroundColor(theme.backgroundColor);
    collection_->layer()->setCornerRadius(6);
    collection_->setClipsToBounds(true);
    collection_->setContentInset({0, kPhotoSlotsInset, 0, kPhotoSlotsInset});
    collection_->setIdentifier("agent.photos");
    PXMBaseCVCL::registerCellClass<PXMFeedbackImagCL>(*collection_);
    const auto self = std::static_pointer_cast<PXMUserAgentImageVW>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    addSubview(collection_);
    setFrame({0, 0, width, slotsTop + agentPhotoSlotSize().height});
    // Comes last because it uses both the counter label and the collection; it shows "0/3" at the
    // start.
    imagesChanged();
}

// Replaces the whole list without cutting it to kMaxPhotos, so five addresses make the counter
// read "5/3".
void PXMUserAgentImageVW::setImages(std::vector<Photo> images) {
    images_ = std::move(images);
    imagesChanged();
}

void PXMUserAgentImageVW::appendPickedImages(const std::vector<ui::ImagePtr>& picked) {
    for (const auto& image : picked) {
        // The limit is tested for each image, not once for the batch: with two photos present and
        // three picked, the first is added and the other two are dropped. Null images are skipped
        // and take no place.
        if (image && images_.size() < kMaxPhotos) images_.emplace_back(image);
    }
    imagesChanged();
}

void PXMUserAgentImageVW::deletePhotoAt(std::size_t index) {
    // Empty slots also get a delete action, so an index past the end is expected here and does
    // nothing.
    if (index >= images_.size()) return;
    images_.erase(images_.begin() + static_cast<std::ptrdiff_t>(index));
    imagesChanged();
}

void PXMUserAgentImageVW::imagesChanged() {
    imageNumLabel_->setText(std::to_string(images_.size()) + "/" + std::to_string(kMaxPhotos));
    collection_->reloadData();
}

// The number of cells is fixed, whatever the list holds; cellForItemAtIndexPath therefore has to
// handle slots without a photo.
int PXMUserAgentImageVW::numberOfItemsInSection(ui::CollectionView&, int) { return static_cast<int>(kMaxPhotos); }

std::shared_ptr<ui::CollectionViewCell> PXMUserAgentImageVW::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMFeedbackImagCL>(
        collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMFeedbackImagCL>(), indexPath));
    const auto slot = static_cast<std::size_t>(indexPath.item());
    // The slot shows picked images itself; an earlier photo's address is
    // loaded into it after.
    std::vector<ui::ImagePtr> pictures;
    for (const auto& photo : images_) {
        const auto* picked = std::get_if<ui::ImagePtr>(&photo);
        // An address leaves a null in its place, so that positions in pictures still match those
        // in images_ and slot means the same in both.
        pictures.push_back(picked ? *picked : nullptr);
    }
    // A reused cell may still be loading the photo of its former slot; without this, that late
    // result could replace the new picture.
    ui::cancelRemoteImage(*cell->imageView());
    cell->handleWithImages(pictures, slot);
    if (slot < images_.size()) {
        if (const auto* address = std::get_if<std::string>(&images_[slot])) {
            ui::setRemoteImage(cell->imageView(), *address);
        }
    }
    // Set again on every pass, as a reused cell may carry the action of another slot. The weak
    // reference avoids a cycle: this view owns the collection, which holds the cells.
    cell->setDeleteBlock(core::weakCallback(this, [slot](PXMUserAgentImageVW& input) { input.deletePhotoAt(slot); }));
    return cell;
}

void PXMUserAgentImageVW::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
    const auto slot = static_cast<std::size_t>(indexPath.item());
    // With two photos only slot 2 opens the picker, which may then offer one image; filled slots
    // and the empty ones further on ignore taps.
    if (slot != images_.size() || remainingCount() == 0) return;
    const auto screen = PXMRouter::currentViewController();
    if (!screen) return;
    PXMImageUploadHelper::doImageSelectOnSender(
        screen, static_cast<int>(remainingCount()), false,
        core::weakCallback(this, [](PXMUserAgentImageVW& input, const std::vector<ui::ImagePtr>& picked) {
            input.appendPickedImages(picked);
        }));
}
