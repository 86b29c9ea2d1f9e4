/*
 * Extends the plain message card with a separator and a details line below the body. The base
 * class builds the card first, then the body's constraints are replaced so that the new views can
 * continue the vertical chain to the card's bottom. Filling the cell is inherited unchanged, as
 * the added text is the same for every message.
 */
#include "Business/Other/Message/VW/PXMMessageMoreListTableViewCell.h"

#include "Extension/NSString+Format.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kMoreDescTop = 10;
constexpr double kMoreLineTop = 10;
constexpr double kMoreDetailTop = 12;
constexpr double kMoreDetailBottom = 15;
constexpr double kMoreDetailFont = 14;
constexpr const char* kMoreDetailRgb = "000613";

}  // namespace

void PXMMessageMoreListTableViewCell::pxm_initUI() {
    // Must run first: the container and labels used below are created there.
    PXMCorrespondenceListTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& card = *container();
    // The body no longer closes the card: the details line does.
    gpt_recreateMasonries(*descLabel(), [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*nameLabel());
        make.top().equalTo(ui::bottomAnchor(*nameLabel())).offset(kMoreDescTop);
    });

    lineView_ = std::make_shared<ui::View>();
    lineView_->setBackgroundColor(theme.separatorColor);
    pxm_addChildView(card, lineView_);
    pxm_createMasonries(*lineView_, [this, &theme](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*nameLabel());
        make.top().equalTo(ui::bottomAnchor(*descLabel())).offset(kMoreLineTop);
        make.height().equalTo(theme.separatorHeight);
    });

    detailLabel_ = std::make_shared<ui::Label>();
    detailLabel_->setFont(ui::Font::system(kMoreDetailFont));
    detailLabel_->setTextColor(*ui::Color::fromHex(kMoreDetailRgb));
    detailLabel_->setText(stringWithFormat("%@ >", {BundleEx::localized("Message_SeaDetail")}));
    pxm_addChildView(card, detailLabel_);
    pxm_createMasonries(*detailLabel_, [this, &card](ui::ConstraintMaker& make) {
        make.left().equalTo(*nameLabel());
        make.top().equalTo(ui::bottomAnchor(*lineView_)).offset(kMoreDetailTop);
        // Takes over closing the card, so its height now includes the added views and the row
        // still sizes itself.
        make.bottom().equalTo(card).offset(-kMoreDetailBottom);
    });
}
