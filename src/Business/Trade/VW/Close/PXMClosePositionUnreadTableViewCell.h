#pragma once

#include "Business/Trade/VW/Close/PXMClosePositionTVCL.h"

namespace ui {
class ImageView;
}

// A closed deal the server closed by itself that the user has not opened
// yet: the unread mark before the title, which moves right to make room.
class PXMClosePositionUnreadTableViewCell : public PXMClosePositionTVCL {
public:
    using PXMClosePositionTVCL::PXMClosePositionTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;

    const std::shared_ptr<ui::ImageView>& unreadImageView() const { return unreadImageView_; }

protected:
    double titleLeft() const override { return 42; }

private:
    std::shared_ptr<ui::ImageView> unreadImageView_;
};
