#pragma once

#include "Common/Chart/PXMKLineTypeDTO.h"
#include "ui/kit/CategoryViewDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class CategoryTitleView;
}

// The row of time-frame tabs above (or below) a chart block. It keeps one
// frame selected, starting at the first, and reports a change of selection,
// by tap or by code alike; choosing the selected tab again reports nothing.
// The selection lives only here. Make one with create().
class PXMKlineTypeVW : public ui::View, public ui::CategoryViewDelegate {
    struct Key {};

public:
    using ClickCallBack = std::function<void(const std::shared_ptr<PXMKLineTypeDTO>& frame, int64_t index)>;

    static std::shared_ptr<PXMKlineTypeVW> create(const ui::Rect& frame, PXMKLineTypeDTO::List models);
    PXMKlineTypeVW(Key, const ui::Rect& frame, PXMKLineTypeDTO::List models);

    const std::shared_ptr<ui::CategoryTitleView>& titleView() const { return titleView_; }
    const PXMKLineTypeDTO::List& timeModelArray() const { return timeModelArray_; }
    const std::shared_ptr<PXMKLineTypeDTO>& selectedTimeViewModel() const { return selectedTimeViewModel_; }
    int64_t selectIndex() const { return selectIndex_; }
    ClickCallBack clickCallBack;

    // The bar's and the strip's background.
    void setBarBackgroundColor(const ui::Color& color);

    // The selection rule, for taps and selection by code.
    void pageTitleView(int64_t index);
    // Selects the candle frame of this period code. The tick frame carries
    // M1's code too, so a code alone selects it only where no candle frame
    // has that code; unknown codes do nothing.
    void changeMftKLineViewsTimeModeOfTheCode(const std::string& code);
    // Selects this bar's twin of another bar's frame: the frame of the same
    // code and kind (tick line or candles), or else the frame of its code. A
    // chart handed from one screen to another thus keeps M1 and the tick line
    // apart.
    void selectTimeFrame(const PXMKLineTypeDTO& frame);
    // Selects a tab as if it were tapped; an index past the end does nothing.
    void updateMftKLineViewTimeModeOfLocationIndex(int64_t index);

    void categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) override;

private:
    void setUp();
    // The first frame of the code whose kind is `tick`, else the first of the code.
    void selectFrameOfCode(const std::string& code, bool tick);

    std::shared_ptr<ui::CategoryTitleView> titleView_;
    PXMKLineTypeDTO::List timeModelArray_;
    std::shared_ptr<PXMKLineTypeDTO> selectedTimeViewModel_;
    int64_t selectIndex_ = 0;
};
