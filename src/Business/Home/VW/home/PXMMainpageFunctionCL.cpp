/*
 * Lays out a grid of menu entries and works out the row height that the grid needs. pxm_initUI()
 * puts placeholders in the content view, and setDatas() later replaces everything there with one
 * entry view per menu item. The height function and the placing of entries share kColumns and
 * kRowHeight, so they have to change together.
 */
#include "Business/Home/VW/home/PXMMainpageFunctionCL.h"

#include "Business/Home/VW/home/PXMMainpageFunctionVW.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "ui/view/Layer.h"

#include <cstdint>

namespace {

constexpr double kPlaceholderGap = 15;
constexpr double kPlaceholderHeight = 80;
constexpr double kPlaceholderTop = 10;
constexpr double kPlaceholderRadius = 4;

}  // namespace

double PXMMainpageFunctionCL::rowHeightWithItemsCount(int count) {
    // 32-bit division truncating towards zero: no entries still make one row.
    const int32_t rows = static_cast<int32_t>(count - 1) / kColumns + 1;
    // For 4 entries 3 / 4 + 1 gives 1 row, for 5 entries 4 / 4 + 1 gives 2 rows, a height of 200.
    return rows * kRowHeight;
}

void PXMMainpageFunctionCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    const double side = zt_shorterSide();
    // Four boxes have five gaps around them. On a side of 375 each is (375 - 75) / 4 = 75 wide,
    // and the last one ends at 360, leaving the same 15 as on the left.
    const double width = (side - 5 * kPlaceholderGap) / kColumns;
    for (int index = 0; index < kColumns; ++index) {
        auto placeholder = std::make_shared<ui::View>(
            ui::Rect{kPlaceholderGap + index * (width + kPlaceholderGap), kPlaceholderTop, width, kPlaceholderHeight});
        placeholder->setBackgroundColor(theme.darkBackgroundColor);
        placeholder->layer()->setCornerRadius(kPlaceholderRadius);
        contentView()->addSubview(placeholder);
    }
}

void PXMMainpageFunctionCL::setDatas(std::vector<PXMCommonMenuDTO> datas) {
    datas_ = std::move(datas);
    // The loop runs over a copy, because removing a view changes the list being walked. An empty
    // menu clears the placeholders too.
    for (const auto& subview : std::vector(contentView()->subviews())) subview->removeFromSuperview();
    const double width = zt_shorterSide() / kColumns;
    for (std::size_t index = 0; index < datas_.size(); ++index) {
        const auto column = static_cast<double>(index % kColumns);
        const auto row = static_cast<double>(index / kColumns);
        auto entry = PXMMainpageFunctionVW::create(ui::Rect{column * width, row * kRowHeight, width, kRowHeight});
        entry->setImageUrl(datas_[index].icon, datas_[index].menuName);
        // The link is copied into the block, so a later setDatas() cannot change or invalidate it,
        // while the current screen is looked up only on the tap.
        entry->setBlock([link = datas_[index].link] {
            PXMRouter::openURLString(link, PXMRouter::currentViewController());
        });
        contentView()->addSubview(entry);
    }
}
