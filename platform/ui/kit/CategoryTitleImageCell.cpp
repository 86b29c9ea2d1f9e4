/*
 * Moves the base cell's label into a stack and pairs it with a picture. When a picture item is
 * reloaded, the base fills in the title, then arrange rebuilds the stack for the item's type and
 * loadImage decides whether a new picture is needed. The remembered description, name and address
 * must be cleared together with the picture, as prepareForReuse does. Layout then centres the
 * stack at its fitted size.
 */
#include "ui/kit/CategoryTitleImageCell.h"

#include "ui/controls/Label.h"
#include "ui/controls/StackView.h"
#include "ui/graphics/Image.h"
#include "ui/kit/CategoryTitleImageCellModel.h"
#include "ui/kit/SizedImageView.h"

#include <algorithm>

namespace ui {

// The base adds the label to contentView, so it runs first and the label is taken out afterwards.
// Once the label has another superview, the base's layoutSubviews leaves placing it to the stack.
void CategoryTitleImageCell::initializeViews() {
    CategoryTitleCell::initializeViews();
    // The title lives in the stack, next to the picture.
    titleLabel()->removeFromSuperview();
    imageView_ = std::make_shared<SizedImageView>();
    imageView_->setContentMode(ContentMode::scaleAspectFit);
    stackView_ = std::make_shared<StackView>();
    stackView_->setAlignment(StackView::Alignment::center);
    contentView()->addSubview(stackView_);
}

void CategoryTitleImageCell::reloadData(const std::shared_ptr<CategoryTitleCellModel>& model) {
    CategoryTitleCell::reloadData(model);
    const auto item = std::dynamic_pointer_cast<CategoryTitleImageCellModel>(model);
    // A model of another kind gets only the base's title handling, and so does a reload before
    // initializeViews has made the stack.
    if (!item || !stackView_) return;
    arrange(*item);
    loadImage(*item);
    const double scale = item->imageZoomEnabled ? item->imageZoomScale : 1;
    imageView_->setTransform(AffineTransform::makeScale(scale, scale));
    setNeedsLayout();
}

void CategoryTitleImageCell::arrange(const CategoryTitleImageCellModel& model) {
    // Undoes the hiding that an earlier item of type onlyImage or onlyTitle left behind.
    titleLabel()->setHidden(false);
    imageView_->setHidden(false);
    // Both views come out first, so the cases below build the line from empty and the order of
    // adding is the order shown.
    stackView_->removeArrangedSubview(titleLabel().get());
    stackView_->removeArrangedSubview(imageView_.get());
    imageView_->setFixedSize(model.imageSize);
    stackView_->setSpacing(model.titleImageSpacing);

    using Type = CategoryTitleImageType;
    const auto vertical = StackView::Axis::vertical;
    const auto horizontal = StackView::Axis::horizontal;
    // An integer outside the enum matches no case, so the line stays empty and the loop at the end
    // hides both views: imageType 9 shows nothing.
    switch (static_cast<Type>(model.imageType)) {
    case Type::topImage:
        stackView_->setAxis(vertical);
        stackView_->addArrangedSubview(imageView_);
        stackView_->addArrangedSubview(titleLabel());
        break;
    case Type::leftImage:
        stackView_->setAxis(horizontal);
        stackView_->addArrangedSubview(imageView_);
        stackView_->addArrangedSubview(titleLabel());
        break;
    case Type::bottomImage:
        stackView_->setAxis(vertical);
        stackView_->addArrangedSubview(titleLabel());
        stackView_->addArrangedSubview(imageView_);
        break;
    case Type::rightImage:
        stackView_->setAxis(horizontal);
        stackView_->addArrangedSubview(titleLabel());
        stackView_->addArrangedSubview(imageView_);
        break;
    case Type::onlyImage:
        titleLabel()->setHidden(true);
        stackView_->addArrangedSubview(imageView_);
        break;
    case Type::onlyTitle:
        imageView_->setHidden(true);
        stackView_->addArrangedSubview(titleLabel());
        break;
    }
    // Views taken out of the line stay subviews; only those in it show.
    for (const auto& view : {std::static_pointer_cast<View>(titleLabel()), std::static_pointer_cast<View>(imageView_)}) {
        const auto& line = stackView_->arrangedSubviews();
        if (std::find(line.begin(), line.end(), view) == line.end()) view->setHidden(true);
    }
}

// The block, when set, is the sole source: a missing description ends the load without trying
// names or addresses.
void CategoryTitleImageCell::loadImage(const CategoryTitleImageCellModel& model) {
    if (!model.loadImageBlock) {
        loadImageByName(model);
        return;
    }
    const auto& wanted = model.selected ? model.selectedImageInfo : model.imageInfo;
    if (!wanted || wanted == currentImageInfo_) return;
    // Noted before the call, so a reload made from within the block finds the same description and
    // stops above.
    currentImageInfo_ = wanted;
    model.loadImageBlock(*imageView_, *wanted);
}

void CategoryTitleImageCell::loadImageByName(const CategoryTitleImageCellModel& model) {
    std::optional<std::string> name = model.imageName;
    // A normal-state name shuts out the normal-state address, so url starts empty whenever name is
    // set.
    std::optional<std::string> url = name ? std::nullopt : model.imageURL;
    if (model.selected) {
        if (model.selectedImageName) {
            name = model.selectedImageName;
        } else if (model.selectedImageURL) {
            url = model.selectedImageURL;
        }
    }
    if (name && name != currentImageName_) {
        currentImageName_ = name;
        imageView_->setImage(Image::named(*name));
        return;
    }
    if (!url || url == currentImageURL_) return;
    currentImageURL_ = url;
    if (model.loadImageURLCallback) model.loadImageURLCallback(*imageView_, *url);
}

void CategoryTitleImageCell::prepareForReuse() {
    CategoryTitleCell::prepareForReuse();
    // The next item must not find the picture of the one before.
    if (imageView_) imageView_->setImage(nullptr);
    // The picture is gone, so these must go too: if a name stayed, the next item wanting that same
    // name would count as loaded and show an empty view.
    currentImageInfo_.reset();
    currentImageName_.reset();
    currentImageURL_.reset();
}

void CategoryTitleImageCell::layoutSubviews() {
    CategoryTitleCell::layoutSubviews();
    if (!stackView_) return;
    const Size fitted = stackView_->intrinsicContentSize();
    const Rect content = contentView()->bounds();
    stackView_->setCenter({content.midX(), content.midY()});
    stackView_->setBounds({{0, 0}, fitted});
    // A new item can swap title and picture without changing the fitted size, so the stack is told
    // outright to lay out again.
    stackView_->setNeedsLayout();
}

}  // namespace ui
