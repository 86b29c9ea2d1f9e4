#pragma once

#include "ui/collection/CollectionReusableView.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class Button;
}  // namespace ui

// A collection header with the live lists' two tabs, the announced
// broadcasts and the replays, side by side from the left, and a short
// orange marker under the chosen one's right end. Choosing the other tab
// slides the marker there in a quarter of a second and reports the new
// index; choosing the chosen one does nothing. The first tab starts chosen.
class PXMLiveStreamListFilterHD : public ui::CollectionReusableView {
public:
    static constexpr int kButtonTagBase = 1000;
    static constexpr double kSlideSeconds = 0.25;

    explicit PXMLiveStreamListFilterHD(const ui::Rect& frame = {});

    int selectIndex() const { return selectIndex_; }
    const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }
    const std::shared_ptr<ui::View>& slider() const { return slider_; }
    void setSelectBlock(std::function<void(int index)> block) { selectBlock_ = std::move(block); }

    void layoutSubviews() override;

private:
    void p_setupViews();
    void p_setupButtonWithIndex(int index, const std::string& title);
    void p_selectIndex(int index);
    ui::Rect sliderFrame() const;

    int selectIndex_ = 0;
    std::vector<std::shared_ptr<ui::Button>> buttons_;
    std::shared_ptr<ui::View> slider_;
    std::function<void(int index)> selectBlock_;
};
