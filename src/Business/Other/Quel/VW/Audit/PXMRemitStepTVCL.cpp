#include "Business/Other/Quel/VW/Audit/PXMRemitStepTVCL.h"

#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kContainerInset = 15;
constexpr double kDotSize = 10;
constexpr double kIconSize = 20;
constexpr double kIconLeft = 20;
constexpr double kTitleLeftOfIcon = 15;
constexpr double kTitleTop = 10;
constexpr double kInfoBelowTitle = 3;
constexpr double kInfoBottom = 30;
constexpr double kLineWidth = 1;
constexpr double kRemitStepTitleFont = 14;
constexpr double kInfoFont = 11;

}  // namespace

void PXMRemitStepTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.setBackgroundColor(theme.darkBackgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    circleImageView_ = std::make_shared<ui::ImageView>();
    circleImageView_->setBackgroundColor(theme.backgroundColor);
    circleView_ = std::make_shared<ui::View>();
    circleView_->layer()->setCornerRadius(kDotSize / 2);
    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setFont(ui::Font::system(kRemitStepTitleFont));
    nameLabel_->setTextAlignment(ui::TextAlignment::left);
    nameLabel_->setNumberOfLines(0);
    infoLabel_ = std::make_shared<ui::Label>();
    infoLabel_->setFont(ui::Font::system(kInfoFont));
    infoLabel_->setTextColor(theme.subtitleColor);
    infoLabel_->setTextAlignment(ui::TextAlignment::left);
    infoLabel_->setNumberOfLines(0);
    topLineView_ = std::make_shared<ui::View>();
    bottomLineView_ = std::make_shared<ui::View>();

    pxm_addChildView(content, container_);
    pxm_addChildView(*container_, topLineView_);
    pxm_addChildView(*container_, bottomLineView_);
    pxm_addChildView(*container_, circleImageView_);
    pxm_addChildView(*container_, circleView_);
    pxm_addChildView(*container_, nameLabel_);
    pxm_addChildView(*container_, infoLabel_);
    pxm_createMasonries(*container_, [&content](ui::ConstraintMaker& make) {
        make.edges().equalTo(content).insets({0, kContainerInset, 0, kContainerInset});
    });
    pxm_createMasonries(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kIconLeft + kIconSize + kTitleLeftOfIcon);
        make.right().equalTo(*container_);
        make.top().equalTo(*container_).offset(kTitleTop);
    });
    pxm_createMasonries(*infoLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*nameLabel_);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kInfoBelowTitle);
        make.bottom().equalTo(*container_).offset(-kInfoBottom);
    });
    pxm_createMasonries(*circleImageView_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kIconSize, kIconSize});
        make.left().equalTo(*container_).offset(kIconLeft);
        make.centerY().equalTo(*nameLabel_);
    });
    pxm_createMasonries(*circleView_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kDotSize, kDotSize});
        make.center().equalTo(*circleImageView_);
    });
    pxm_createMasonries(*topLineView_, [this](ui::ConstraintMaker& make) {
        make.width().equalTo(kLineWidth);
        make.centerX().equalTo(*circleView_);
        make.top().equalTo(*container_);
        make.bottom().equalTo(ui::topAnchor(*circleView_));
    });
    pxm_createMasonries(*bottomLineView_, [this](ui::ConstraintMaker& make) {
        make.width().equalTo(kLineWidth);
        make.centerX().equalTo(*circleView_);
        make.top().equalTo(ui::bottomAnchor(*circleView_));
        make.bottom().equalTo(*container_);
    });
}

void PXMRemitStepTVCL::updateStepModelWithindex(std::size_t index, const std::vector<PXMAuditStepModel>& totalSteps) {
    if (index >= totalSteps.size()) return;
    const PXMAuditStepModel& step = totalSteps[index];
    const bool isLast = index + 1 == totalSteps.size();
    topLineView_->setHidden(index == 0);
    bottomLineView_->setHidden(index > 0 && isLast);

    nameLabel_->setText(step.title);
    infoLabel_->setText(step.content);
    const bool hasIcon = !step.imageName.empty();
    circleImageView_->setImage(hasIcon ? ui::Image::named(step.imageName) : nullptr);
    circleImageView_->setHidden(!hasIcon);
    circleView_->setHidden(hasIcon);

    const ui::Color dot = PXMAuditStepModel::dotColorForStatus(step.status);
    circleView_->setBackgroundColor(dot);
    topLineView_->setBackgroundColor(dot);
    bottomLineView_->setBackgroundColor(isLast ? PXMAuditStepModel::lineColorLeadingTo(PXMAuditStepStatusWaiting)
                                               : PXMAuditStepModel::lineColorLeadingTo(totalSteps[index + 1].status));
    nameLabel_->setTextColor(step.textColor.value_or(PXMThemeManager::sharedManager().titleColor));
}
