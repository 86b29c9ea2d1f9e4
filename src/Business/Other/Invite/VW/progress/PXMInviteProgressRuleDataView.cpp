/*
 * Shows two amounts side by side, each with a wrapping caption beneath it, and a divider between
 * them. Both columns share one width, derived from the panel's width, and text heights are
 * measured at that width in sizeThatFits and again in layoutSubviews. The holder is expected to
 * size the panel with sizeThatFits, since layout places the columns from the top and doesn't
 * stretch or shrink them to the given height.
 */
#include "Business/Other/Invite/VW/progress/PXMInviteProgressRuleDataView.h"

#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr const char* kRuleDataBackgroundRgb = "F3F7FF";
constexpr double kRuleDataCornerRadius = 6;
constexpr double kRuleDataColumnInset = 24;
constexpr double kRuleDataTop = 10;
constexpr double kRuleDataCaptionGap = 4;
constexpr double kRuleDataBottom = 10;
constexpr ui::Size kRuleDataLineSize{0.5, 44};
constexpr double kRuleDataLineAlpha = 0.1;

double ruleDataHeightOf(const ui::Label& label, double width) {
    return label.sizeThatFits({width, 0}).height;
}

}  // namespace

PXMInviteProgressRuleDataView::PXMInviteProgressRuleDataView() { p_setupViews(); }

void PXMInviteProgressRuleDataView::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(*ui::Color::fromHex(kRuleDataBackgroundRgb));
    layer()->setCornerRadius(kRuleDataCornerRadius);
    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(ui::Color::black(kRuleDataLineAlpha));
    addSubview(line_);
    // Both amounts start as "--", so the panel has its text height before real figures are
    // written.
    const auto amount = [&theme] {
        auto label = std::make_shared<ui::Label>();
        label->setText("--");
        label->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", 17));
        label->setTextColor(theme.titleColor);
        label->setTextAlignment(ui::TextAlignment::left);
        return label;
    };
    const auto caption = [&theme](const char* kind) {
        auto label = std::make_shared<ui::Label>();
        // Joins the shared "total" wording and the kind of reward, and ends with the currency sign
        // in brackets.
        label->setText(stringWithFormat("%@ %@($)", {BundleEx::localized("Invite_Friends_Cash_Progress_Total"),
                                                     BundleEx::localized(kind)}));
        label->setFont(ui::Font::system(13));
        label->setTextColor(theme.lightTitleColor);
        label->setTextAlignment(ui::TextAlignment::left);
        // Lets a long caption wrap instead of being cut, which is why heights depend on the column
        // width.
        label->setNumberOfLines(0);
        return label;
    };
    cashBonusLabel_ = amount();
    cashBonusTextLabel_ = caption("Bonus_Cash_Bonus");
    cashBackLabel_ = amount();
    cashBackTextLabel_ = caption("Bonus_CashBack");
    for (const auto& label : {cashBonusLabel_, cashBonusTextLabel_, cashBackLabel_, cashBackTextLabel_}) {
        addSubview(label);
    }
}

double PXMInviteProgressRuleDataView::columnWidth(double width) {
    // Each half keeps an inset of 24 on both its sides. A panel 327 wide gives 163.5 - 48 = 115.5;
    // under 96 the result is held at 0.
    return std::max(0.0, width / 2 - 2 * kRuleDataColumnInset);
}

ui::Size PXMInviteProgressRuleDataView::sizeThatFits(ui::Size size) const {
    const double column = columnWidth(size.width);
    const double left = ruleDataHeightOf(*cashBonusLabel_, column) + ruleDataHeightOf(*cashBonusTextLabel_, column);
    const double right = ruleDataHeightOf(*cashBackLabel_, column) + ruleDataHeightOf(*cashBackTextLabel_, column);
    // The divider's 44 is the least content height, so short texts can't make the panel too low
    // for it. Columns of 36 and 52 give 10 + 52 + 4 + 10 = 76; two of 36 give 68.
    const double content = std::max({left, right, kRuleDataLineSize.height});
    return {size.width, kRuleDataTop + content + kRuleDataCaptionGap + kRuleDataBottom};
}

void PXMInviteProgressRuleDataView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect area = bounds();
    line_->setFrame({(area.width() - kRuleDataLineSize.width) / 2, (area.height() - kRuleDataLineSize.height) / 2,
                     kRuleDataLineSize.width, kRuleDataLineSize.height});
    const double column = columnWidth(area.width());
    // The caption's position follows the measured amount: one 20 high puts its caption at 10 + 20
    // + 4 = 34. Each column is placed on its own, so captions line up only when the amounts are
    // equally high.
    const auto place = [column](ui::Label& amount, ui::Label& caption, double x) {
        const double amountHeight = ruleDataHeightOf(amount, column);
        amount.setFrame({x, kRuleDataTop, column, amountHeight});
        caption.setFrame({x, kRuleDataTop + amountHeight + kRuleDataCaptionGap, column, ruleDataHeightOf(caption, column)});
    };
    place(*cashBonusLabel_, *cashBonusTextLabel_, kRuleDataColumnInset);
    // Measured from the panel's middle, so the right column has the same inset from the divider as
    // the left one has from the edge.
    place(*cashBackLabel_, *cashBackTextLabel_, area.width() / 2 + kRuleDataColumnInset);
}
