/*
 * Lays out a name line above a tinted box holding a caption and a profit rate, all sized from the
 * screen's shorter side. The factory performs the setup once the view has a shared owner, since
 * the tap registration asks for one. After that, setModel writes the two changing texts and a tap
 * is passed on to the block.
 */
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderInfoVW.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

// The box sits at the bottom, from 64 - 40 = 24 down, which leaves 6 under the 18-high name.
// Inside it the caption takes 2 to 18 and the rate 20 to 37.
constexpr double kRankInfoHeight = 64;
constexpr double kRankInfoBoxHeight = 40;
constexpr double kRankInfoInset = 5;

std::shared_ptr<ui::Label> rankInfoLine(const ui::Font& font, const ui::Color& colour, const ui::Rect& frame) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setFrame(frame);
    return label;
}

}  // namespace

std::shared_ptr<PXMMasterRankHeaderInfoVW> PXMMasterRankHeaderInfoVW::create() {
    auto box = std::make_shared<PXMMasterRankHeaderInfoVW>();
    box->p_setupViews();
    return box;
}

void PXMMasterRankHeaderInfoVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    // The width scales with the screen: 94 on a width of 375, which leaves 84 for text after both
    // insets.
    const double width = zt_shorterSide() * 94 / 375;
    const double inner = std::max(0.0, width - 2 * kRankInfoInset);
    setFrame({0, 0, width, kRankInfoHeight});

    nickNameL_ = rankInfoLine(ui::Font::system(14, ui::FontWeight::bold), theme.titleColor,
                              {kRankInfoInset, 0, inner, 18});
    nickNameL_->setText("--");
    nickNameL_->setAdjustsFontSizeToFitWidth(true);
    // A long name may shrink to 0.75 of its size, from 14 to 10.5, and no further.
    nickNameL_->setMinimumScaleFactor(0.75);
    addSubview(nickNameL_);

    auto box = std::make_shared<ui::View>(ui::Rect{0, kRankInfoHeight - kRankInfoBoxHeight, width, kRankInfoBoxHeight});
    box->setBackgroundColor(ui::Color::fromHex("F4F7FF"));
    box->layer()->setCornerRadius(4);
    box->setClipsToBounds(true);
    addSubview(box);
    auto caption = rankInfoLine(ui::Font::system(12, ui::FontWeight::medium), theme.subtitleColor,
                                {kRankInfoInset, 2, inner, 16});
    caption->setText(BundleEx::localized("Home_Genius_Filter_Profit"));
    box->addSubview(caption);
    rateL_ = rankInfoLine(CommonKit::numberFontWithFontName("Roboto-Medium", 13), theme.titleColor,
                          {kRankInfoInset, caption->frame().maxY() + 2, inner, 17});
    rateL_->setText("--");
    box->addSubview(rateL_);

    addAction(shared_from_this(), core::weakCallback(this, [](PXMMasterRankHeaderInfoVW& info, ui::GestureRecognizer&) {
                  info.tapAction();
              }));
}

void PXMMasterRankHeaderInfoVW::setModel(std::shared_ptr<const PXMMasterRankInfoDTO> model) {
    model_ = std::move(model);
    // Stopping here leaves both labels as they are, so "--" remains if no entry has come yet.
    if (!model_) return;
    nickNameL_->setText(model_->nickname.value_or(""));
    // An entry without a name shows an empty line, but one without a profit shows "0%". The
    // percent sign is added here, so the entry's value is expected to come without one.
    rateL_->setText(model_->profitPercent.value_or("0") + "%");
}

void PXMMasterRankHeaderInfoVW::tapAction() {
    if (block_) block_();
}
