#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}

// The column header of an event's history: a caption with its icon, then
// the titles of the time, actual, forecast and previous columns, lined up
// with the rows under it. It stays pinned while the rows scroll, so its
// background covers them.
class PXMEconomicCalendarDetailSNHD : public ui::View {
public:
    static double viewHeight() { return 64; }

    static std::shared_ptr<PXMEconomicCalendarDetailSNHD> create();

private:
    void p_setupViews();

    std::shared_ptr<ui::ImageView> arrowImageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::Label> actualLabel_;
    std::shared_ptr<ui::Label> forecastLabel_;
    std::shared_ptr<ui::Label> previousLabel_;
};
