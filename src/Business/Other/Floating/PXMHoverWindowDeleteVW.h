#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Button;
}

// The delete zone that rises from the bottom of the app window while a
// floating window is dragged: the top of a dark disc of 220 points with the
// delete icon and its title, turning red while the window touches it.
class PXMHoverWindowDeleteVW : public ui::View {
public:
    static constexpr double kWidth = 220;
    static constexpr double kHeight = 100;

    PXMHoverWindowDeleteVW();

    bool highlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    const std::shared_ptr<ui::View>& circleView() const { return circleView_; }
    const std::shared_ptr<ui::Button>& deleteB() const { return deleteB_; }

private:
    bool highlighted_ = false;
    std::shared_ptr<ui::View> circleView_;
    std::shared_ptr<ui::Button> deleteB_;
};
