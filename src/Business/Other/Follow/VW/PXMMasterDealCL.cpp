/*
 * Fills one row of an open copyable order and keeps its prices live. setModel draws the whole row
 * from a record that it shares rather than copies; after that, a matching quote or rate changes
 * that record, and only the texts that depend on it are redrawn. The row joins the market socket's
 * delegates at the end of its setup and leaves them in its destructor. A quote or rate that comes
 * before a record is set is dropped.
 */
#include "Business/Other/Follow/VW/PXMMasterDealCL.h"

#include "Business/Other/Follow/VW/PXMMasterOrderTexts.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Init.h"
#include "Info/BundleEx.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kDealRowButtonGap = 10;
constexpr double kDealRowButtonWidth = 84;
constexpr double kDealRowButtonHeight = 32;
constexpr double kDealRowGapBelowButton = 15;

}  // namespace

// The same sum that layoutSubviews builds step by step: 10 + 32 + 15 puts the band 57 below the
// panel, and the band's own height ends the row. A change to one has to be made in the other.
double PXMMasterDealCL::tableViewRowHeight() {
    return kPanelBottom + kDealRowButtonGap + kDealRowButtonHeight + kDealRowGapBelowButton + kBand;
}

PXMMasterDealCL::~PXMMasterDealCL() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

void PXMMasterDealCL::pxm_initUI() {
    // The order of these titles fixes the indexes passed to valueLabel in setModel and in the
    // quote handler: 0 is the open price, 1 the current price, and so on up to 5, the take profit.
    addOrderViews({"Deal_Success_OpenPrice", "Position_CurrentPrice", "Capital_Margin", "Position_OpenTime",
                   "Position_SL", "Position_TP"});
    panel_->setValueShrinksToFit(3);
    followB_ = createANormalStyleButtonWithTitle(BundleEx::localized("Transcation_Message_Follow"));
    followB_->layer()->setCornerRadius(16);
    followB_->addTarget(core::weakCallback(this,
                                           [](PXMMasterDealCL& cell, ui::Control&) {
                                               if (cell.followBlock_) cell.followBlock_();
                                           }),
                        ui::ControlEvents::touchUpInside);
    contentView()->addSubview(followB_);
    // Done last, so that the button and the panel exist before a quote can reach the row.
    PXMMarketSocket::sharedInstance().addDelegate(std::static_pointer_cast<PXMMasterDealCL>(shared_from_this()));
}

void PXMMasterDealCL::setModel(const std::shared_ptr<PXMMasterFollowListDTO>& model) {
    showOrder(model);
    if (!model_) return;
    const auto& user = PXMUserManager::sharedManager().user();
    const bool ownOrder = user && user->userId && *user->userId == model_->userId;
    // followBlock_ is read at this moment, so setFollowBlock has to come before setModel;
    // otherwise the button stays hidden until the next setModel.
    followB_->setHidden(ownOrder || !followBlock_);
    panel_->valueLabel(0)->setText(model_->openPrice);
    panel_->valueLabel(1)->setText(model_->currentPrice);
    // A margin is held, not won or lost: it carries no sign.
    panel_->valueLabel(2)->setText(PXMMarketUtil::currencyString(
        model_->openMargin.empty() ? std::nullopt : std::optional(model_->openMargin)));
    panel_->valueLabel(3)->setText(masterOrderTimeText(model_->openTime));
    panel_->valueLabel(4)->setText(masterLevelText(model_->sl));
    panel_->valueLabel(5)->setText(masterLevelText(model_->tp));
    showLiveProfit();
}

void PXMMasterDealCL::showLiveProfit() {
    showProfit(model_->alreadyCloseAll ? model_->totalCloseProfit : model_->profit);
}

void PXMMasterDealCL::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!model_ || model_->alreadyCloseAll || quote.s != model_->symbol) return;
    model_->syncAsk(quote.a, quote.b);
    panel_->valueLabel(1)->setText(model_->currentPrice);
    showLiveProfit();
}

void PXMMasterDealCL::socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) {
    if (!model_ || model_->alreadyCloseAll || rate.c != model_->profitCurrency) return;
    model_->syncProfitRateWithAskRate(rate.a, rate.b);
    showLiveProfit();
}

void PXMMasterDealCL::layoutSubviews() {
    PXMMasterOrderCL::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    const double buttonTop = kPanelBottom + kDealRowButtonGap;
    const double buttonLeft = width - kSide - kDealRowButtonWidth;
    followB_->setFrame(ui::Rect{buttonLeft, buttonTop, kDealRowButtonWidth, kDealRowButtonHeight});
    // A hidden button gives its room to the followers, whose limit then moves from 10 left of the
    // button to the row's side margin.
    layoutFollowers(buttonTop + kDealRowButtonHeight / 2, followB_->isHidden() ? width - kSide : buttonLeft - 10);
    layoutBand(buttonTop + kDealRowButtonHeight + kDealRowGapBelowButton);
}
