/*
 * Shows two star rows and keeps a score text beside each. A change on a row arrives through its
 * scoreChangedBlock at scoreChanged, which finds the matching label and writes the score there.
 * The stars work in fractions from 0 to 1 and the texts in stars from 0 to 5; fractionOfRating and
 * scoreChanged convert between them. Setup has to create both rows before setCanTouch, which uses
 * them without a check.
 */
#include "Business/User/Agent/VW/PXMUserAgentRatingVW.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/kit/StarRatingView.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr double kRatingCaptionTop = 20;
constexpr double kRatingCaptionHeight = 17;
constexpr double kRatingStarsHeight = 16;
constexpr double kRatingStarsWidth = 144;
constexpr double kRatingNarrowScreen = 375;
constexpr double kRatingStarsGap = 25;
constexpr double kRatingScoreGap = 15;
constexpr double kRatingScoreWidth = 40;
constexpr uint32_t kRatingScoreRgb = 0x9296B9;
constexpr const char* kRatingFullScore = "5.0";

// One decimal is enough for half steps: 3.5 gives "3.5" and 4 gives "4.0".
std::string ratingText(double stars) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", stars);
    return text;
}
}  // namespace

std::shared_ptr<PXMUserAgentRatingVW> PXMUserAgentRatingVW::create() {
    auto panel = std::make_shared<PXMUserAgentRatingVW>();
    panel->p_setupViews();
    return panel;
}

double PXMUserAgentRatingVW::fractionOfRating(const std::optional<std::string>& rating) {
    if (!rating || rating->empty()) return 0;
    char* end = nullptr;
    const double value = std::strtod(rating->c_str(), &end);
    // strtod leaves end at the start when it finds no number; the finite test also turns away
    // "nan", "inf" and values too large for a double. Text after a leading number is ignored.
    if (end == rating->c_str() || !std::isfinite(value)) return 0;
    // "3.5" gives 0.7, "7" is held to 1 and "-1" to 0.
    return std::clamp(value / kStarCount, 0.0, 1.0);
}

void PXMUserAgentRatingVW::setCanTouch(bool canTouch) {
    canTouch_ = canTouch;
    speedRateView_->setUserInteractionEnabled(canTouch);
    attitudeRateView_->setUserInteractionEnabled(canTouch);
}

void PXMUserAgentRatingVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(6);
    const auto captionFont = ui::Font::system(13);
    speedTextLabel_ = createACustomStyleLabelWithText(BundleEx::localized("User_Agent_Speed"), captionFont,
                                                      theme.titleColor, ui::TextAlignment::left);
    attitudeTextLabel_ = createACustomStyleLabelWithText(BundleEx::localized("User_Agent_Attitude"), captionFont,
                                                         theme.titleColor, ui::TextAlignment::left);
    // This starting text must agree with the full score that makeRow sets, as nothing here derives
    // one from the other.
    speedScoreLabel_ = createACustomStyleLabelWithText(kRatingFullScore, captionFont,
                                                       ui::Color::fromRgbValue(kRatingScoreRgb),
                                                       ui::TextAlignment::left);
    attitudeScoreLabel_ = createACustomStyleLabelWithText(kRatingFullScore, captionFont,
                                                          ui::Color::fromRgbValue(kRatingScoreRgb),
                                                          ui::TextAlignment::left);
    speedScoreLabel_->setIdentifier("agent.rating.speed.score");
    attitudeScoreLabel_->setIdentifier("agent.rating.attitude.score");
    speedRateView_ = makeRow();
    speedRateView_->setIdentifier("agent.rating.speed");
    attitudeRateView_ = makeRow();
    attitudeRateView_->setIdentifier("agent.rating.attitude");
    for (const auto& view : {speedTextLabel_, attitudeTextLabel_, speedScoreLabel_, attitudeScoreLabel_}) {
        addSubview(view);
    }
    setFrame({0, 0, zt_shorterSide() - 2 * theme.xPadding, kHeight});
    setCanTouch(true);
}

std::shared_ptr<ui::StarRatingView> PXMUserAgentRatingVW::makeRow() {
    auto row = std::make_shared<ui::StarRatingView>(kStarCount, kStarSize, ui::Image::named("icon_star_empty"),
                                                    ui::Image::named("icon_star_fill"));
    row->setHalfSteps(true);
    // The score is set before the block is attached, so it cannot reach scoreChanged while the
    // row's member is still unassigned.
    row->setScore(1);
    // The panel owns the row and the row owns this block; a strong reference back to the panel
    // would keep both alive for good.
    row->scoreChangedBlock = core::weakCallback(
        this, [](PXMUserAgentRatingVW& self, ui::StarRatingView& view, double fraction) {
            self.scoreChanged(view, fraction);
        });
    addSubview(row);
    return row;
}

void PXMUserAgentRatingVW::scoreChanged(const ui::StarRatingView& row, double fraction) {
    if (!canTouch_) return;
    // Rows are told apart by address, and whatever is not the speed row counts as attitude; a
    // third row would need its own case. The label is a reference to the member, so no pointer is
    // copied.
    auto& label = &row == speedRateView_.get() ? speedScoreLabel_ : attitudeScoreLabel_;
    // A fraction of 0.7 on five stars gives 3.5 and the text "3.5".
    label->setText(ratingText(fraction * row.numberOfStars()));
}

void PXMUserAgentRatingVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double xPadding = PXMThemeManager::sharedManager().xPadding;
    const double side = zt_shorterSide();
    // Up to a side of 375 the stars shrink in proportion: 320 gives 320 * 144 / 375 = 122.88. At
    // 375 the formula gives exactly 144, so the width does not jump between the two cases.
    const double starsWidth = side > kRatingNarrowScreen ? kRatingStarsWidth
                                                         : side * kRatingStarsWidth / kRatingNarrowScreen;
    // The wider caption sets the column for both rows, so the stars line up whatever the language.
    const double captionWidth = std::max(speedTextLabel_->intrinsicContentSize().width,
                                         attitudeTextLabel_->intrinsicContentSize().width);
    const double starsLeft = xPadding + captionWidth + kRatingStarsGap;
    // The second row is measured from the bottom, which mirrors the top margin: at a height of 95
    // the rows start at 20 and 58.
    const double rowTops[2] = {kRatingCaptionTop, bounds().height() - kRatingCaptionTop - kRatingCaptionHeight};
    const std::shared_ptr<ui::Label> captions[2] = {speedTextLabel_, attitudeTextLabel_};
    const std::shared_ptr<ui::StarRatingView> rows[2] = {speedRateView_, attitudeRateView_};
    const std::shared_ptr<ui::Label> scores[2] = {speedScoreLabel_, attitudeScoreLabel_};
    for (int index = 0; index < 2; ++index) {
        const double top = rowTops[index];
        captions[index]->setFrame({xPadding, top, captionWidth, kRatingCaptionHeight});
        const double centerY = top + kRatingCaptionHeight / 2;
        // The stars sit one point above the caption's centre: for the first row 28.5 - 1 - 8 =
        // 19.5.
        rows[index]->setFrame({starsLeft, centerY - 1 - kRatingStarsHeight / 2, starsWidth, kRatingStarsHeight});
        scores[index]->setFrame({starsLeft + starsWidth + kRatingScoreGap, top, kRatingScoreWidth,
                                 kRatingCaptionHeight});
    }
}
