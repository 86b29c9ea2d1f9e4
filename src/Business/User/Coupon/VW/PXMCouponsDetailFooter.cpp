/*
 * Lays out the rules text and the action button of one coupon, sizes itself to fit, and carries
 * out the button's tap. The factory stores the record before building the views, because the
 * texts, the button's state and the measured height all come from it. A tap either opens the
 * coupon's address or sends a claim; the claim's answer comes back in a callback that updates the
 * shared record and then tells the owner through reloadBlock_. The views are not refreshed from
 * the record afterwards, so showing a changed coupon takes a new footer.
 */
#include "Business/User/Coupon/VW/PXMCouponsDetailFooter.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/VC/PXMCouponsActions.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kDetailFooterSeparatorTop = 15;
constexpr double kDetailFooterSeparatorHeight = 8;
constexpr double kDetailFooterInset = 15;
constexpr double kDetailFooterTitleGap = 20;
constexpr double kDetailFooterContentGap = 18;
constexpr double kDetailFooterButtonGap = 36;
constexpr double kDetailFooterButtonHeight = 42;
constexpr double kDetailFooterLineSpacing = 4;
constexpr double kDetailFooterParagraphSpacing = 12;

}  // namespace

std::shared_ptr<PXMCouponsDetailFooter> PXMCouponsDetailFooter::initWithModel(std::shared_ptr<PXMCouponsDTO> model) {
    auto footer = std::make_shared<PXMCouponsDetailFooter>();
    footer->model_ = std::move(model);
    footer->setupViews();
    return footer;
}

void PXMCouponsDetailFooter::setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(theme.separatorColor);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Bonus_Rules") + ": ");
    titleLabel_->setFont(ui::Font::system(14, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setNumberOfLines(0);
    // A wrapping label needs a known width to report its height, which the fitting at the end of
    // this method depends on. On a screen 375 wide this is 375 - 2 * 15 = 345, the same width the
    // constraints give it.
    contentLabel_->setPreferredMaxLayoutWidth(width - 2 * kDetailFooterInset);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(14);
    attributes.foregroundColor = theme.subtitleColor;
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kDetailFooterLineSpacing;
    paragraph.paragraphSpacing = kDetailFooterParagraphSpacing;
    attributes.paragraphStyle = paragraph;
    contentLabel_->setAttributedText(ui::AttributedString(model_ ? model_->u_conditionText() : "", attributes));
    button_ = createANormalStyleButtonWithTitle(model_ ? model_->u_titleForStatus() : "");
    // The claim check covers a footer built while a claim for the same coupon is still out: its
    // button starts disabled too. The null test comes first because the later tests read the
    // record.
    button_->setEnabled(model_ && model_->u_isEnabled() && !PXMCouponsActions::isClaiming(model_->redPackageId));
    button_->addTarget(core::weakCallback(this, [](PXMCouponsDetailFooter& footer, auto&&...) {
                           footer.handleButtonTapped();
                       }),
                       ui::ControlEvents::touchUpInside);

    pxm_addChildView(*this, separator);
    pxm_createMasonries(*separator, [this, width](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kDetailFooterSeparatorTop);
        make.left().equalTo(*this);
        make.width().equalTo(width);
        make.height().equalTo(kDetailFooterSeparatorHeight);
    });
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this, &separator](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kDetailFooterInset);
        make.right().equalTo(*this).offset(-kDetailFooterInset);
        make.top().equalTo(ui::bottomAnchor(*separator)).offset(kDetailFooterTitleGap);
    });
    pxm_addChildView(*this, contentLabel_);
    pxm_createMasonries(*contentLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kDetailFooterContentGap);
    });
    pxm_addChildView(*this, button_);
    pxm_createMasonries(*button_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.height().equalTo(kDetailFooterButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*contentLabel_)).offset(kDetailFooterButtonGap);
        // This bottom constraint closes the chain from the footer's top to its bottom; without it
        // the fitting below would have no height to solve for. The fixed parts add up to 15 + 8 +
        // 20 + 18 + 36 + 42 + 36 = 175, and the two labels' heights come on top.
        make.bottom().equalTo(*this).offset(-kDetailFooterButtonGap);
    });
    // Must come after the constraints above: the width is required, and the height is whatever the
    // content then needs.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*this, {width, 0}, ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    setFrame({0, 0, width, size.height});
}

void PXMCouponsDetailFooter::handleButtonTapped() {
    if (!model_) return;
    // Opening is tested before claiming, so a coupon for which both hold opens its address and
    // sends no claim.
    if (model_->opensAction()) {
        const auto top = CommonKit::currentViewController();
        PXMCouponsActions::openAction(*model_, nullptr, top);
        return;
    }
    if (!model_->isClaimable()) return;
    const auto top = CommonKit::currentViewController();
    // The view that shows the spinner is remembered, so the answer removes it from that same view
    // even if another page is on top by then. With no current controller the claim still goes out,
    // just without a spinner or message.
    std::weak_ptr<ui::View> hudView = top ? top->view() : nullptr;
    const bool sent = PXMCouponsActions::claim(
        model_->redPackageId, [weakFooter = std::weak_ptr<PXMCouponsDetailFooter>(
                                   std::static_pointer_cast<PXMCouponsDetailFooter>(shared_from_this())),
                               model = model_, hudView](const PXMResponseResult& result) {
            const auto view = hudView.lock();
            if (view) dismissHUDLoading(*view);
            const auto footer = weakFooter.lock();
            if (!result.isSuccess()) {
                // A failed claim may be tried again, so the button returns to what the record
                // allows. On success it is left disabled, and the reload is what brings a new one.
                if (footer) footer->button_->setEnabled(model->u_isEnabled());
                if (view) showHUDMessage(*view, result.responseMessage().value_or(""));
                return;
            }
            model->status = "RECEIVED";
            if (footer && footer->reloadBlock_) footer->reloadBlock_();
        });
    // When no claim was sent, the button and the spinner must stay untouched, as no answer would
    // come to undo them.
    if (!sent) return;
    button_->setEnabled(false);
    if (const auto view = hudView.lock()) showHUDLoading(*view);
}
