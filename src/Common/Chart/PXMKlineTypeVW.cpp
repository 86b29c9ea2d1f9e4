/*
 * Shows the time frames as a row of titles and reports a change of frame through clickCallBack.
 * Taps and selections made by code meet in pageTitleView, which moves the title view, then updates
 * selectIndex_ and selectedTimeViewModel_ together before calling out. Titles are matched to
 * frames by position alone, so both lists must keep the same order and length.
 */
#include "Common/Chart/PXMKlineTypeVW.h"

#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/kit/CategoryIndicatorLineView.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/layout/ConstraintMaker.h"

#include <optional>

namespace {

constexpr double kFrameBarTitleFontSize = 15;
constexpr double kFrameBarIndicatorWidth = 10;
constexpr double kFrameBarIndicatorHeight = 2;

}  // namespace

std::shared_ptr<PXMKlineTypeVW> PXMKlineTypeVW::create(const ui::Rect& frame, PXMKLineTypeDTO::List models) {
    auto bar = std::make_shared<PXMKlineTypeVW>(Key{}, frame, std::move(models));
    // The title view's delegate is a shared_ptr to this bar, which can be had only after
    // construction, hence the separate step.
    bar->setUp();
    return bar;
}

PXMKlineTypeVW::PXMKlineTypeVW(Key, const ui::Rect& frame, PXMKLineTypeDTO::List models)
    : ui::View(frame), timeModelArray_(std::move(models)) {}

void PXMKlineTypeVW::setUp() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    titleView_ = std::make_shared<ui::CategoryTitleView>(ui::Rect(0, 0, frame().width(), frame().height()));
    const ui::Font font = CommonKit::numberFontWithFontName("Roboto-Regular", kFrameBarTitleFontSize);
    titleView_->setTitleFont(font);
    titleView_->setTitleSelectedFont(font);
    titleView_->setTitleColor(theme.subtitleColor);
    titleView_->setTitleSelectedColor(theme.mainColor);
    auto indicator = std::make_shared<ui::CategoryIndicatorLineView>();
    indicator->setIndicatorColor(theme.mainColor);
    indicator->setIndicatorWidth(kFrameBarIndicatorWidth);
    indicator->setIndicatorHeight(kFrameBarIndicatorHeight);
    titleView_->setIndicators({indicator});
    std::vector<std::string> titles;
    for (const auto& frame : timeModelArray_) titles.push_back(frame->title);
    titleView_->setTitles(std::move(titles));
    titleView_->setDelegate(core::weakSelf(this).lock());
    titleView_->reloadData();
    addSubview(titleView_);
    ui::ConstraintMaker::makeConstraints(*titleView_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
    setBarBackgroundColor(theme.backgroundColor);
    // The first frame becomes current without a clickCallBack, so an owner that needs to act on it
    // must do so itself. An empty list leaves no selected frame.
    selectIndex_ = 0;
    if (!timeModelArray_.empty()) selectedTimeViewModel_ = timeModelArray_.front();
}

void PXMKlineTypeVW::setBarBackgroundColor(const ui::Color& color) {
    setBackgroundColor(color);
    titleView_->setBackgroundColor(color);
}

void PXMKlineTypeVW::categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) {
    (void)categoryView;
    pageTitleView(index);
}

void PXMKlineTypeVW::pageTitleView(int64_t index) {
    titleView_->selectItemAtIndex(static_cast<int>(index));
    // Choosing the current frame again stops here, so the owner is not called twice for one frame.
    if (index == selectIndex_) return;
    if (index < 0 || index >= static_cast<int64_t>(timeModelArray_.size())) return;
    selectIndex_ = index;
    selectedTimeViewModel_ = timeModelArray_[static_cast<std::size_t>(index)];
    // Both fields are already updated, so the callback can read the new selection from the bar.
    if (clickCallBack) clickCallBack(selectedTimeViewModel_, index);
}

// A bare code prefers the candle frame; the tick frame is taken only when no candle frame has that
// code.
void PXMKlineTypeVW::changeMftKLineViewsTimeModeOfTheCode(const std::string& code) { selectFrameOfCode(code, false); }

void PXMKlineTypeVW::selectTimeFrame(const PXMKLineTypeDTO& frame) { selectFrameOfCode(frame.code, frame.isTLine); }

// Looks for a frame matching both code and kind, and falls back to the first with the code alone.
// With a tick frame at 0 and M1 at 1, both "MINUTE1", a candle request remembers 0, goes on and
// selects 1. Without M1 it would select 0. An unknown code changes nothing.
void PXMKlineTypeVW::selectFrameOfCode(const std::string& code, bool tick) {
    std::optional<std::size_t> sameCode;
    for (std::size_t i = 0; i < timeModelArray_.size(); ++i) {
        const PXMKLineTypeDTO& frame = *timeModelArray_[i];
        if (frame.code != code) continue;
        if (frame.isTLine == tick) {
            updateMftKLineViewTimeModeOfLocationIndex(static_cast<int64_t>(i));
            return;
        }
        if (!sameCode) sameCode = i;
    }
    if (sameCode) updateMftKLineViewTimeModeOfLocationIndex(static_cast<int64_t>(*sameCode));
}

void PXMKlineTypeVW::updateMftKLineViewTimeModeOfLocationIndex(int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(timeModelArray_.size())) return;
    pageTitleView(index);
}
