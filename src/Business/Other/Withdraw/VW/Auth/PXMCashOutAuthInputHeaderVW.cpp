/*
 * Draws the top piece of a section card, with a ring beside a title and a smaller line under the
 * title. The card is a white view set 10 points down in the header, and the ring and both labels
 * are its children, so their offsets count from the card's top and not the header's. p_setupViews
 * creates the labels without text, and setTitle fills them afterwards.
 */
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputHeaderVW.h"

#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputNormalCL.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+LSCore.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

// The 10 points above the card and its height of 65 add up to the header height of 75 given by
// tableViewHeaderFooterViewHeight; a change to one must be matched in the other.
constexpr double kAuthHeaderCardTop = 10;
constexpr double kAuthHeaderCardHeight = 65;
constexpr double kAuthHeaderCorner = 16;
constexpr double kAuthHeaderRingSide = 14;
// The ring spans 17 to 31 across, so the title at 39 starts 8 points after it.
constexpr double kAuthHeaderRingLeft = 17;
// The ring ends at 31 + 14 = 45, level with the bottom of the title, which spans 17 to 45.
constexpr double kAuthHeaderRingTop = 31;
constexpr double kAuthHeaderRingBorder = 4;
constexpr double kAuthHeaderTitleFont = 20;
constexpr double kAuthHeaderTitleLeft = 39;
constexpr double kAuthHeaderTitleRight = 15;
constexpr double kAuthHeaderTitleTop = 17;
constexpr double kAuthHeaderTitleHeight = 28;
constexpr double kAuthHeaderDescFont = 10;
// The line spans 45 to 59, which leaves 6 points to the card's lower edge.
constexpr double kAuthHeaderDescHeight = 14;
constexpr double kAuthHeaderDescAlpha = 0.6;

}  // namespace

void PXMCashOutAuthInputHeaderVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = PXMCashOutAuthInputNormalCL::cardWidth();
    auto card = std::make_shared<ui::View>(ui::Rect{0, kAuthHeaderCardTop, width, kAuthHeaderCardHeight});
    card->setBackgroundColor(ui::Color::white());
    // The lower corners stay square so that the card runs on into the rows below without a notch.
    zt_addRoundedCorners(*card, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         {kAuthHeaderCorner, kAuthHeaderCorner});
    pxm_addChildView(*contentView(), card);

    auto ring = std::make_shared<ui::View>(
        ui::Rect{kAuthHeaderRingLeft, kAuthHeaderRingTop, kAuthHeaderRingSide, kAuthHeaderRingSide});
    ring->setBackgroundColor(theme.backgroundColor);
    // A border of 4 on a side of 14 leaves an inner disc 6 points wide in the background colour,
    // which makes the view look like a ring.
    ring->layer()->setBorderWidth(kAuthHeaderRingBorder);
    ring->layer()->setBorderColor(theme.mainColor);
    ring->layer()->setCornerRadius(kAuthHeaderRingSide / 2);
    pxm_addChildView(*card, ring);

    titleL_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(kAuthHeaderTitleFont), theme.titleColor,
                                              ui::TextAlignment::left);
    // The title's box has a fixed height and width, so a long title gets a smaller font.
    titleL_->setAdjustsFontSizeToFitWidth(true);
    descL_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(kAuthHeaderDescFont),
                                             theme.titleColor.withAlpha(kAuthHeaderDescAlpha), ui::TextAlignment::left);
    descL_->setNumberOfLines(2);
    descL_->setAdjustsFontSizeToFitWidth(true);
    pxm_addChildView(*card, titleL_);
    pxm_addChildView(*card, descL_);
    pxm_createMasonries(*titleL_, [&card](ui::ConstraintMaker& make) {
        make.left().equalTo(*card).offset(kAuthHeaderTitleLeft);
        make.right().equalTo(*card).offset(-kAuthHeaderTitleRight);
        make.top().equalTo(*card).offset(kAuthHeaderTitleTop);
        make.height().equalTo(kAuthHeaderTitleHeight);
    });
    // Placed against the title, so moving the title moves this line too.
    pxm_createMasonries(*descL_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleL_);
        make.top().equalTo(ui::bottomAnchor(*titleL_));
        make.height().equalTo(kAuthHeaderDescHeight);
    });
}

// Needs p_setupViews to have run, as the labels are created there. Both texts are replaced
// together, so a header used for another section keeps nothing of the former one.
void PXMCashOutAuthInputHeaderVW::setTitle(const std::string& title, const std::string& desc) {
    titleL_->setText(title);
    descL_->setText(desc);
}
