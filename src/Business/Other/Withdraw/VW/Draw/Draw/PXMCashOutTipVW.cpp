/*
 * Builds a withdrawal notice of three parts from the top down: the safe-service row, a heading and
 * the tip text. viewWithTip measures the tip, creates the view with that height and the screen's
 * shorter side as its width, and then p_setupViews adds the parts. The text has no bottom
 * constraint, so the height rests on heightForTip alone, and kTipViewFixedHeight has to follow any
 * change to the gaps or rows.
 */
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutTipVW.h"

#include "Business/Other/Withdraw/VW/Draw/Draw/PXMSafeServiceVW.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kTipViewInset = 15;
constexpr double kTipViewLineSpacing = 3;
// Below the measured text: a spare point, the safe-service row's 40, the
// heading with its gaps (58) and the bottom margin.
constexpr double kTipViewFixedHeight = 1 + 40 + 58 + 15;
constexpr uint32_t kTipViewTitleRgb = 0xFF1A1A;
constexpr uint32_t kTipViewContentRgb = 0x333333;

std::string tipViewHeading() {
    std::string heading = BundleEx::localized("Withdrawal_Tip_Title");
    // Drops each asterisk wherever it stands, so "*Note" becomes "Note". remove only moves the
    // kept characters forward; erase then cuts off the leftover end.
    heading.erase(std::remove(heading.begin(), heading.end(), '*'), heading.end());
    return heading;
}

}  // namespace

// The fixed part is 1 + 40 + 58 + 15 = 114, so a tip measured 45 high gives a view of 159. The
// text wraps at the shorter side less 30, which is 360 on a side of 390.
double PXMCashOutTipVW::heightForTip(const std::string& tip) {
    const ui::Size limit{zt_shorterSide() - 2 * kTipViewInset, std::numeric_limits<double>::max()};
    return boundingRectWithfont(tip, ui::Font::system(12, ui::FontWeight::medium), limit, kTipViewLineSpacing).height +
           kTipViewFixedHeight;
}

std::shared_ptr<PXMCashOutTipVW> PXMCashOutTipVW::viewWithTip(const std::string& tip,
                                                              std::function<void()> safeViewBlock) {
    auto view = std::make_shared<PXMCashOutTipVW>(Key{}, ui::Rect{0, 0, zt_shorterSide(), heightForTip(tip)});
    // Runs on the finished view because it reads the frame's width to wrap the text.
    view->p_setupViews(tip, std::move(safeViewBlock));
    return view;
}

PXMCashOutTipVW::PXMCashOutTipVW(Key, const ui::Rect& frame) : ui::View(frame) {}

void PXMCashOutTipVW::p_setupViews(const std::string& tip, std::function<void()> safeViewBlock) {
    safeView_ = PXMSafeServiceVW::create();
    safeView_->setBlock(std::move(safeViewBlock));
    pxm_addChildView(*this, safeView_);
    // No size is set here: the row brings its own, for which the view's height allows 40.
    pxm_createMasonries(*safeView_, [this](ui::ConstraintMaker& make) { make.left().top().equalTo(*this); });

    titleLabel_ = createACustomStyleLabelWithText(tipViewHeading(), ui::Font::system(14),
                                                  ui::Color::fromRgbValue(kTipViewTitleRgb), ui::TextAlignment::center);
    pxm_addChildView(*this, titleLabel_);
    // The gaps of 15 above and below the heading use 30 of the 58 allowed for it, which leaves 28
    // for the heading itself.
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*safeView_)).offset(kTipViewInset);
        make.left().equalTo(*this).offset(kTipViewInset);
        make.right().equalTo(*this).offset(-kTipViewInset);
    });

    contentLabel_ = createACustomStyleLabelWithText(std::string(), ui::Font::system(12),
                                                    ui::Color::fromRgbValue(kTipViewContentRgb), ui::TextAlignment::left);
    contentLabel_->setNumberOfLines(0);
    // Must equal the width heightForTip measures with, or the lines would break differently and
    // the view's height would no longer fit the text.
    contentLabel_->setPreferredMaxLayoutWidth(frame().width() - 2 * kTipViewInset);
    ui::ParagraphStyle paragraph;
    // The same spacing goes into the measured height, so the two have to change together.
    paragraph.lineSpacing = kTipViewLineSpacing;
    contentLabel_->setAttributedText(ui::AttributedString(
        tip, ui::TextAttributes{.font = ui::Font::system(12),
                                .foregroundColor = ui::Color::fromRgbValue(kTipViewContentRgb),
                                .paragraphStyle = paragraph}));
    pxm_addChildView(*this, contentLabel_);
    pxm_createMasonries(*contentLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kTipViewInset);
        make.left().equalTo(*this).offset(kTipViewInset);
        make.right().equalTo(*this).offset(-kTipViewInset);
    });
}
