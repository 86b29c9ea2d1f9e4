#include "Util/Formview/PXMFormVW.h"

#include "Extension/NSString+TextSize.h"
#include "Info/PXMThemeManager.h"
#include "Util/Formview/PXMFormCell.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// A cell's text is measured within its width less the side margins, and the
// cell adds the top and bottom margins and a point for the line under it.
constexpr double kTextWidthInset = 2 * PXMFormCell::kHorizontalMargin;
constexpr double kTextHeightExtra = 2 * PXMFormCell::kVerticalMargin + 1;

}  // namespace

std::shared_ptr<PXMFormVW> PXMFormVW::initWithViewWidth(double viewWidth, std::vector<Row> datas) {
    auto view = std::make_shared<PXMFormVW>(Key{}, viewWidth, std::move(datas));
    view->measureRows();
    view->setupViews();
    view->drawRuling();
    return view;
}

PXMFormVW::PXMFormVW(Key, double viewWidth, std::vector<Row> datas)
    : datas_(std::move(datas)), viewWidth_(viewWidth) {}

void PXMFormVW::measureRows() {
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    rows_ = static_cast<int32_t>(datas_.size());
    for (const Row& row : datas_) columns_ = std::max(columns_, static_cast<int32_t>(row.size()));
    // A table without any text has no columns, so no width to share out.
    itemWidth_ = columns_ > 0 ? viewWidth_ / columns_ : 0;
    itemHeights_.clear();
    for (const Row& row : datas_) {
        double rowHeight = 0;
        for (const std::string& text : row) rowHeight = std::max(rowHeight, cellHeight(text, itemWidth_));
        itemHeights_.push_back(rowHeight);
    }
    const double height = std::accumulate(itemHeights_.begin(), itemHeights_.end(), 0.0);
    setFrame({0, 0, viewWidth_, height});
}

double PXMFormVW::cellHeight(const std::string& text, double itemWidth) {
    const double textWidth = std::max(0.0, itemWidth - kTextWidthInset);
    const ui::Size measured = boundingRectWithfont(text, ui::Font::system(PXMFormCell::kFontSize),
                                                   {textWidth, std::numeric_limits<double>::max()});
    return std::max(measured.height + kTextHeightExtra, kCellMinHeight);
}

void PXMFormVW::setupViews() {
    const ui::Color background = PXMThemeManager::sharedManager().backgroundColor;
    backgroundImageView_ = std::make_shared<ui::ImageView>(bounds());
    backgroundImageView_->setBackgroundColor(background);
    addSubview(backgroundImageView_);

    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::vertical);
    collection_ = std::make_shared<ui::CollectionView>(bounds(), layout);
    collection_->setBackgroundColor(ui::Color::clear());
    const auto self = std::static_pointer_cast<PXMFormVW>(shared_from_this());
    collection_->setDelegate(self);
    collection_->setDataSource(self);
    PXMBaseCVCL::registerCellClass<PXMFormCell>(*collection_);
    addSubview(collection_);
}

void PXMFormVW::drawRuling() {
    const ui::Rect area = bounds();
    if (area.width() <= 0 || area.height() <= 0) return;
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    backgroundImageView_->setImage(ui::BitmapContext::render(area.size, ui::Screen::main().scale(),
                                                             [&](ui::GraphicsContext& context) {
        context.setFillColor(theme.backgroundColor);
        context.fillRect(area);

        ui::BezierPath frame = ui::BezierPath::roundedRect(area, kCornerRadius);
        frame.setLineWidth(1);
        context.setStrokeColor(theme.titleColor);
        context.fill(frame);
        context.stroke(frame);

        ui::BezierPath ruling;
        double rowBottom = 0;
        for (std::size_t row = 0; row + 1 < itemHeights_.size(); ++row) {
            rowBottom += itemHeights_[row];
            ruling.moveTo({0, rowBottom});
            ruling.lineTo({area.width(), rowBottom});
        }
        for (int32_t column = 1; column < columns_; ++column) {
            ruling.moveTo({column * itemWidth_, 0});
            ruling.lineTo({column * itemWidth_, area.height()});
        }
        ruling.setLineWidth(theme.separatorHeight);
        context.stroke(ruling);
    }));
}

int PXMFormVW::numberOfSections(ui::CollectionView&) { return rows_; }

int PXMFormVW::numberOfItemsInSection(ui::CollectionView&, int section) {
    return static_cast<int>(datas_.at(static_cast<std::size_t>(section)).size());
}

std::shared_ptr<ui::CollectionViewCell> PXMFormVW::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                          const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMFormCell>(collectionView.dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMFormCell>(), indexPath));
    cell->setText(datas_.at(static_cast<std::size_t>(indexPath.section)).at(static_cast<std::size_t>(indexPath.item())));
    return cell;
}

std::optional<ui::Size> PXMFormVW::sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                          const ui::IndexPath& indexPath) {
    return ui::Size{itemWidth_, itemHeights_.at(static_cast<std::size_t>(indexPath.section))};
}

std::optional<ui::EdgeInsets> PXMFormVW::insetForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&,
                                                               int section) {
    const auto missing = columns_ - static_cast<int32_t>(datas_.at(static_cast<std::size_t>(section)).size());
    return ui::EdgeInsets{0, 0, 0, missing * itemWidth_};
}
