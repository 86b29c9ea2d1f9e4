#include "Business/Other/Quel/VW/USDT/PXMUSDTUnAvaiableListTableViewCell.h"

#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kBadgeSide = 12;
constexpr double kBadgeFont = 14;
constexpr double kUsdtUnavailableBadgeCorner = 6;
constexpr double kBadgeGap = 10;
constexpr double kUSDTUnAvaiableListTableViewCellInset = 15;
constexpr double kUSDTUnAvaiableListTableViewCellLineGap = 5;
const ui::Color kSystemRed{1, 59 / 255.0, 48 / 255.0, 1};

}  // namespace

void PXMUSDTUnAvaiableListTableViewCell::placeMarkLabel() {
    ui::View& card = *bgView();
    badgeLabel_ = std::make_shared<ui::Label>();
    badgeLabel_->setText("!");
    badgeLabel_->setTextAlignment(ui::TextAlignment::center);
    badgeLabel_->setFont(ui::Font::system(kBadgeFont));
    badgeLabel_->setTextColor(ui::Color::white());
    badgeLabel_->setBackgroundColor(kSystemRed);
    badgeLabel_->layer()->setCornerRadius(kUsdtUnavailableBadgeCorner);
    badgeLabel_->setClipsToBounds(true);
    pxm_addChildView(card, badgeLabel_);
    markLabel()->setTextColor(kSystemRed);
    pxm_createMasonries(*badgeLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*titleLabel());
        make.centerY().equalTo(*markLabel());
        make.width().height().equalTo(kBadgeSide);
    });
    pxm_createMasonries(*markLabel(), [this, &card](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*badgeLabel_)).offset(kBadgeGap);
        make.top().equalTo(ui::bottomAnchor(*titleLabel())).offset(kUSDTUnAvaiableListTableViewCellLineGap);
        make.bottom().equalTo(card).offset(-kUSDTUnAvaiableListTableViewCellInset);
    });
    setUserInteractionEnabled(false);
}
