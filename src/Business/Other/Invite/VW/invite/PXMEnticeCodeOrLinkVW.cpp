/*
 * Shows two rows of the same kind, one for a link and one for a code, in a rounded box under a
 * title. create builds the views with their fixed captions, and setValues later hands each row its
 * value. height() and layoutSubviews use the same constants: a view given exactly height() has a
 * box that ends with the second row, so a change to one of them must be made in the other.
 */
#include "Business/Other/Invite/VW/invite/PXMEnticeCodeOrLinkVW.h"

#include "Business/Other/Invite/VW/invite/PXMInviteCodeOrLinkItemView.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kCardSide = 15;
constexpr double kCardTitleTop = 10;
constexpr double kCardTitleHeight = 19;
constexpr double kCardGap = 10;
constexpr double kCardSeparatorInset = 12;

}  // namespace

std::shared_ptr<PXMEnticeCodeOrLinkVW> PXMEnticeCodeOrLinkVW::create() {
    auto view = std::make_shared<PXMEnticeCodeOrLinkVW>();
    view->p_setupViews();
    return view;
}

// Static, so the owner can reserve the space before a view exists. With a separator of 0.5 the
// result is 10 + 19 + 10 + 90 + 0.5 = 129.5.
double PXMEnticeCodeOrLinkVW::height() {
    return kCardTitleTop + kCardTitleHeight + kCardGap + 2 * kRowHeight +
           PXMThemeManager::sharedManager().separatorHeight;
}

void PXMEnticeCodeOrLinkVW::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Invite_Friends_Cash_Share"));
    titleLabel_->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    addSubview(titleLabel_);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.darkBackgroundColor);
    container_->layer()->setCornerRadius(6);
    // The rows lie flush with the box's edges, so clipping is what keeps them inside its rounded
    // corners.
    container_->setClipsToBounds(true);
    addSubview(container_);
    linkItemView_ = PXMInviteCodeOrLinkItemView::create();
    linkItemView_->titleLabel()->setText(BundleEx::localized("Invite_Friends_Cash_Share_Link"));
    // Both rows are of one class, so the identifiers are what tells their copy buttons apart.
    linkItemView_->ccopyButton()->setIdentifier("inviteLinkCopy");
    container_->addSubview(linkItemView_);
    seperator_ = std::make_shared<ui::View>();
    seperator_->setBackgroundColor(ui::Color::fromRgbValue(0xD9D9D9));
    container_->addSubview(seperator_);
    codeItemView_ = PXMInviteCodeOrLinkItemView::create();
    codeItemView_->titleLabel()->setText(BundleEx::localized("Invite_Friends_Cash_Share_Code"));
    codeItemView_->ccopyButton()->setIdentifier("inviteCodeCopy");
    container_->addSubview(codeItemView_);
}

void PXMEnticeCodeOrLinkVW::setValues(const std::optional<std::string>& inviteAddress,
                                      const std::optional<std::string>& inviteCode) {
    // The values are independent: a link without a code fills the first row and leaves the second
    // on its placeholder.
    linkItemView_->setValue(inviteAddress);
    codeItemView_->setValue(inviteCode);
}

void PXMEnticeCodeOrLinkVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width() - 2 * kCardSide;
    titleLabel_->setFrame({kCardSide, kCardTitleTop, width, kCardTitleHeight});
    // The box starts at 10 + 19 + 10 = 39 and takes all the height that is left. In a view lower
    // than height() the second row is cut off at the bottom.
    const double top = titleLabel_->frame().maxY() + kCardGap;
    container_->setFrame({kCardSide, top, width, bounds().height() - top});
    linkItemView_->setFrame({0, 0, width, kRowHeight});
    const double line = PXMThemeManager::sharedManager().separatorHeight;
    // From here on positions are relative to the box, not the view. The line lies at 45, directly
    // under the first row, and the second row starts below it, so the two never overlap.
    seperator_->setFrame({kCardSeparatorInset, kRowHeight, width - 2 * kCardSeparatorInset, line});
    codeItemView_->setFrame({0, kRowHeight + line, width, kRowHeight});
}
