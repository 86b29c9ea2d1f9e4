/*
 * Builds a card for a received deposit by stacking a title, a subtitle and a main button with the
 * base class's build helpers. The base setup runs first, then the card's own, which takes the
 * subtitle text from the model and hangs each element below the one before it.
 */
#include "Business/Other/Account/VW/new/PXMArriveTopUpAT.h"

#include "Business/Other/Account/VW/new/PXMOpenACTFlowSuccessAT.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kArriveHeaderHeight = 144;
constexpr double kArriveTitleTop = 47;
constexpr double kArriveTitleFont = 21;
constexpr double kArriveSubtitleBelow = 38;
constexpr double kArriveSubtitleSide = 20;
constexpr double kArriveSubtitleFont = 15;
constexpr uint32_t kArriveSubtitleRgb = 0x001887;
constexpr double kArriveButtonBelow = 36;
constexpr double kArriveButtonBottom = 24;

}  // namespace

std::shared_ptr<PXMArriveTopUpAT> PXMArriveTopUpAT::viewWithModel(const PXMArriveDepositInfoModel& model) {
    return create<PXMArriveTopUpAT>(model);
}

void PXMArriveTopUpAT::setupViews() {
    PXMMilestoneCardAT::setupViews();
    p_setupViews();
}

// Order matters: each label or button must be built before its constraints dereference it, and the
// later ones anchor to those above.
void PXMArriveTopUpAT::p_setupViews() {
    buildCard("icon_open_account_success_bg", kArriveHeaderHeight, "icon_arrive_deposit_close");
    buildTitle(BundleEx::localized("Received_Deposit_Title"),
               ui::Font::system(kArriveTitleFont, ui::FontWeight::semibold), 0);
    pxm_createMasonries(*titleLabel(), [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*container()).offset(kArriveTitleTop);
    });
    buildSubtitle(ui::Font::system(kArriveSubtitleFont, ui::FontWeight::semibold),
                  ui::Color::fromRgbValue(kArriveSubtitleRgb), ui::TextAlignment::left);
    subtitleLabel()->setAttributedText(model_.u_attr());
    // As wide as its longest line, centred, at least 20 points in.
    pxm_createMasonries(*subtitleLabel(), [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*container());
        // A left bound is enough because the centre is fixed: in a container 300 wide the label
        // can grow to 260, leaving 20 on both sides.
        make.left().greaterThanOrEqualTo(*container()).offset(kArriveSubtitleSide);
        make.top().equalTo(ui::bottomAnchor(*titleLabel())).offset(kArriveSubtitleBelow);
    });
    // The action captures nothing, so it does not keep the card alive, and it asks for the link
    // only when tapped.
    buildMainButton(BundleEx::localized("Btn_Trade_Now"), kMainButtonWidth,
                    [] { PXMRouter::openURLString(PXMOpenACTFlowSuccessAT::marketsLink(), nullptr); });
    pxm_createMasonries(*mainButton(), [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*subtitleLabel())).offset(kArriveButtonBelow);
        // Completes the chain from the container's top to its bottom. The gaps are fixed, so a
        // subtitle 18 points taller needs a container 18 points taller.
        make.bottom().equalTo(*container()).offset(-kArriveButtonBottom);
    });
}
