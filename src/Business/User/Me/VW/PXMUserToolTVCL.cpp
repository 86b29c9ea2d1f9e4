/*
 * Lays out the title, the dot attached to it and the arrow at the right edge, all centred on one
 * line. The title's text and the dot's state are not set here, so the page must supply both each
 * time it fills the row.
 */
#include "Business/User/Me/VW/PXMUserToolTVCL.h"

#include "Extension/NSString+TextSize.h"
#include "Extension/UIImage+TintColor.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/DotBadge.h"

namespace {

constexpr double kToolInset = 15;
constexpr double kToolDotSize = 8;
constexpr double kToolDotShift = 10;
constexpr double kToolArrowSize = 14;

}  // namespace

void PXMUserToolTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(kTitleFontSize));
    titleLabel_->setTextColor(theme.titleColor);
    pxm_addChildView(*contentView(), titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(kToolInset);
        make.centerY().equalTo(*contentView());
        // Together with the vertical centring this top inset also fixes the space below, so the
        // row's height is the line plus 30 pt: 47 pt for a 17 pt line.
        make.top().equalTo(*contentView()).offset(kToolInset);
    });
    // Half a line down from the title's top puts the dot level with the middle of the text, 8.5 pt
    // for a 17 pt line.
    const double halfLine = zt_heightWithFont(ui::Font::system(kTitleFontSize), 1) / 2;
    dot_ = ui::DotBadge::attach(*titleLabel_, kToolDotSize, theme.redColor, ui::Point{kToolDotShift, halfLine});
    arrowImageView_ = std::make_shared<ui::ImageView>(
        zt_imageTintedWithColor(ui::Image::named("orvel_image_chat_arrow"), theme.subtitleColor));
    pxm_addChildView(*contentView(), arrowImageView_);
    pxm_createMasonries(*arrowImageView_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kToolArrowSize);
        make.right().equalTo(*contentView()).offset(-kToolInset);
        make.centerY().equalTo(*contentView());
    });
}
