/*
 * Builds the small fixed-size tab with an arrow and a gift icon, and passes a tap on it to
 * foldBlock_. Instances come from create, which first makes the object and then sets up its views.
 */
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerFoldVW.h"

#include "Extension/UIView+Kelvaro.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"

namespace {

constexpr double kFoldArrowSide = 20;
constexpr double kFoldArrowLeft = 6;
constexpr double kFoldGiftSide = 27;

}  // namespace

std::shared_ptr<PXMLiveStreamAnswerFoldVW> PXMLiveStreamAnswerFoldVW::create() {
    auto fold = std::make_shared<PXMLiveStreamAnswerFoldVW>(Key{});
    // Kept out of the constructor because p_setupViews calls shared_from_this(), which needs a
    // shared_ptr that already owns the object.
    fold->p_setupViews();
    return fold;
}

PXMLiveStreamAnswerFoldVW::PXMLiveStreamAnswerFoldVW(Key) {}

void PXMLiveStreamAnswerFoldVW::p_setupViews() {
    setFrame(ui::Rect{0, 0, kWidth, kHeight});
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    setCorner(*this, 15);
    makeShadowWithColor(*this, ui::Color::black(0.08), 15, ui::Size{0, 0}, 1);
    arrowImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_answer_unfold"));
    arrowImageView_->setFrame(ui::Rect{kFoldArrowLeft, (kHeight - kFoldArrowSide) / 2, kFoldArrowSide, kFoldArrowSide});
    addSubview(arrowImageView_);
    giftImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_answer_gift"));
    // The arrow spans 6 to 26 across, so the gift starts at 27, one point further, and ends at 54.
    giftImageView_->setFrame(
        ui::Rect{kFoldArrowLeft + kFoldArrowSide + 1, (kHeight - kFoldGiftSide) / 2, kFoldGiftSide, kFoldGiftSide});
    addSubview(giftImageView_);
    setIdentifier("rewardFold");
    addTapAction(shared_from_this(), core::weakCallback(this, [](PXMLiveStreamAnswerFoldVW& fold) {
                     // Read at the time of the tap, so the block may be set or replaced after
                     // create, and a tap without one does nothing.
                     if (fold.foldBlock_) fold.foldBlock_();
                 }));
}
