#include "Business/Other/Account/VW/new/PXMOpenACTFlowTopUpVW.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"

namespace {

constexpr double kDepositStepSideInset = 20;
constexpr double kDepositStepTitleHeight = 27;
constexpr double kDepositStepTextBelowTitle = 15;
constexpr double kDepositStepButtonBelowText = 35;
constexpr double kDepositStepButtonHeight = 44;

}  // namespace

std::shared_ptr<PXMOpenACTFlowTopUpVW> PXMOpenACTFlowTopUpVW::init() {
    // Built once a shared pointer owns the view: constraints hold their views weakly.
    auto view = std::make_shared<PXMOpenACTFlowTopUpVW>(Key{});
    view->p_setupViews();
    return view;
}

PXMOpenACTFlowTopUpVW::PXMOpenACTFlowTopUpVW(Key) {}

void PXMOpenACTFlowTopUpVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Capital_Deposit"));
    titleLabel_->setFont(CommonKit::numberFontWithFontName("FZDHTJW--GB1-0", 23));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::left);

    descLabel_ = std::make_shared<ui::Label>();
    descLabel_->setFont(ui::Font::system(14));
    descLabel_->setTextColor(theme.titleColor);
    descLabel_->setTextAlignment(ui::TextAlignment::left);
    descLabel_->setNumberOfLines(0);
    descLabel_->setPreferredMaxLayoutWidth(zt_shorterSide() - 2 * kDepositStepSideInset);
    descLabel_->setAttributedText(ui::AttributedString(
        BundleEx::localized("Live_Account_Ready_Tip"), {.font = ui::Font::system(14), .foregroundColor = theme.titleColor}));

    nextButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Capital_Deposit"));
    // The route opens on top of whatever screen shows; the wizard stays beneath.
    handleButtonSingleTapEvent(*nextButton_, ui::ControlEvents::touchUpInside, [](ui::Button&) {
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kDepositPath), nullptr);
    });

    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*this);
        make.left().equalTo(*this).offset(kDepositStepSideInset);
        make.height().equalTo(kDepositStepTitleHeight);
    });
    pxm_addChildView(*this, descLabel_);
    pxm_createMasonries(*descLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kDepositStepSideInset);
        make.right().equalTo(*this).offset(-kDepositStepSideInset);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kDepositStepTextBelowTitle);
    });
    pxm_addChildView(*this, nextButton_);
    pxm_createMasonries(*nextButton_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*descLabel_);
        make.top().equalTo(ui::bottomAnchor(*descLabel_)).offset(kDepositStepButtonBelowText);
        make.height().equalTo(kDepositStepButtonHeight);
    });
}
