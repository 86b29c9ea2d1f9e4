/*
 * Builds and fills one cell of the task list: an icon, the name under it and a rounded status pill
 * at the bottom, all centred. pxm_initUI makes the views, layoutSubviews places them from the
 * content view's width, and setModel writes in the task's content. The pill's text and both its
 * colours are asked of the task, so the cell itself decides nothing about statuses.
 */
#include "Business/User/Bonus/VW/PXMUserBonusTaskGridVW.h"

#include "Business/User/Bonus/DTO/PXMBonusTaskDTO.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

// The column adds up to 15 + 35 + 15 + 16 + 8 + 28 = 117, which leaves 23 of the cell's 140 below
// the pill.
constexpr double kTaskIconSide = 35;
constexpr double kTaskIconTop = 15;
constexpr double kTaskNameGap = 15;
constexpr double kTaskNameHeight = 16;
constexpr double kTaskNameInset = 5;
constexpr double kTaskPillGap = 8;
constexpr ui::Size kTaskPillSize{75, 28};
constexpr uint32_t kTaskPillRgb = 0xE1E9FF;

}  // namespace

// The 30 matches the margins of 15 on both sides of the task block, so three cells fill it
// exactly: a shorter side of 375 gives (375 - 30) / 3 = 115.
ui::Size PXMUserBonusTaskGridVW::collectionViewCellItemSize() { return {(zt_shorterSide() - 30) / 3, kHeight}; }

void PXMUserBonusTaskGridVW::pxm_initUI() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_bonus_task_account"));
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    titleL_ = std::make_shared<ui::Label>();
    titleL_->setFont(ui::Font::system(12, ui::FontWeight::medium));
    titleL_->setTextColor(theme.titleColor);
    titleL_->setTextAlignment(ui::TextAlignment::center);
    titleL_->setAdjustsFontSizeToFitWidth(true);
    statusL_ = std::make_shared<ui::Label>();
    statusL_->setFont(ui::Font::system(12, ui::FontWeight::medium));
    statusL_->setTextAlignment(ui::TextAlignment::center);
    statusL_->setAdjustsFontSizeToFitWidth(true);
    statusL_->setTextColor(theme.mainColor);
    statusL_->setBackgroundColor(ui::Color::fromRgbValue(kTaskPillRgb));
    statusL_->layer()->setCornerRadius(kTaskPillSize.height / 2);
    statusL_->setClipsToBounds(true);
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{imageView_, titleL_, statusL_}) {
        contentView()->addSubview(view);
    }
}

void PXMUserBonusTaskGridVW::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    const double width = contentView()->bounds().width();
    imageView_->setFrame({(width - kTaskIconSide) / 2, kTaskIconTop, kTaskIconSide, kTaskIconSide});
    const double nameTop = imageView_->frame().maxY() + kTaskNameGap;
    // The clamp keeps the width from going negative while the cell has no size yet: a width of 0
    // would give -10.
    titleL_->setFrame({kTaskNameInset, nameTop, std::max(0.0, width - 2 * kTaskNameInset), kTaskNameHeight});
    statusL_->setFrame({(width - kTaskPillSize.width) / 2, titleL_->frame().maxY() + kTaskPillGap, kTaskPillSize.width,
                        kTaskPillSize.height});
}

void PXMUserBonusTaskGridVW::setModel(const std::shared_ptr<const PXMBonusTaskDTO>& model) {
    model_ = model;
    // A null task leaves the views as they are, so a reused cell goes on showing its previous
    // task.
    if (!model) return;
    ui::setRemoteImage(imageView_, model->icon, nullptr);
    titleL_->setText(model->name.value_or(""));
    statusL_->setText(model->statusText());
    statusL_->setTextColor(model->statusTextColor());
    statusL_->setBackgroundColor(model->statusBackgroudColor());
}
