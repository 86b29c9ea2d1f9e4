/*
 * Builds a table row from constrained labels and images once, then fills it again for each friend
 * it is reused for. The views are chained from left to right, rank, avatar, texts and then
 * amounts, so they are created in that order. The setters share isCurrent_: it decides where the
 * avatar stands and makes setIndex leave the rank alone. setIsCurrent therefore has to run before
 * setIndex, which makes the final choice between badge and digits. The record is shared with its
 * owner, and filling the row can write a default volume into it.
 */
#include "Business/Other/Invite/VW/friends/PXMEnticeFriendsCashCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <cstdio>

namespace {

// In a row 68 high the avatar of 38 spans 15 to 53. The name starts 2 above it at 13 and ends at
// 31, and the phone line runs from 36 to 53, level with the avatar's foot. Changing one height or
// gap upsets that balance.
constexpr double kCashRowBadgeSide = 24;
constexpr double kCashRowBadgeLeft = 7;
constexpr double kCashRowAvatarSide = 38;
constexpr double kCashRowAvatarRadius = 6;
constexpr double kCashRowAvatarGap = 4;
constexpr double kCashRowCurrentAvatarLeft = 15;
constexpr double kCashRowNameGap = 8;
constexpr double kCashRowNameRise = 2;
constexpr double kCashRowNameHeight = 18;
constexpr double kCashRowPhoneGap = 5;
constexpr double kCashRowPhoneHeight = 17;
constexpr double kCashRowDaysGap = 4;
constexpr double kCashRowDaysHeight = 15;
constexpr double kCashRowDaysRadius = 4;
constexpr double kCashRowCoinsGap = 6;
constexpr ui::Size kCashRowCoinsSize{30, 15};
constexpr double kCashRowRight = 15;
// Positions 0 to 4 get a badge picture; a higher number here needs further icon_invite_index_
// images.
constexpr int64_t kCashRowBadgeCount = 5;
// The colour texts here go through ui::Color::fromHex and the result is dereferenced unchecked, so
// each has to stay readable hex.
constexpr const char* kCashRowGrayRgb = "fafafa";
constexpr const char* kCashRowDaysRgb = "006ce3";
constexpr const char* kCashRowDaysBackgroundRgb = "DCEDFF";
constexpr const char* kCashRowAmountRgb = "FF902A";
constexpr const char* kCashRowAvatarImage = "icon_default_profile_photo";

std::string rankBadgeName(int64_t rank) { return "icon_invite_index_" + std::to_string(rank); }

// Pads to at least two digits: 6 gives "06", 12 stays "12" and 100 keeps its three. The buffer of
// 24 holds the longest 64-bit value, 20 characters with its sign, plus the closing zero.
std::string rankNumber(int64_t rank) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(rank));
    return text;
}

// A missing amount counts as not above zero, and testing for it first guards the dereference.
bool isAboveZero(const std::optional<std::string>& amount) { return amount && isAboveZeroDecimalText(*amount); }

}  // namespace

// With inviterCash 12.5 and extraCash 2.5 the base is 10, giving "+", the money text of 10, "(+",
// the money text of 2.5 and ")". When both are equal the base is 0 and still printed, since the
// test against zero is on inviterCash, not on the base.
std::string PXMEnticeFriendsCashCL::cashText(const PXMEnticerDataMonthDTO& model) {
    if (!isAboveZero(model.inviterCash)) return "--";
    // inviterCash already holds the extra part; the line shows the two apart.
    const auto base = calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, model.inviterCash,
                                                         model.extraCash);
    // The subtraction can come back without a result or with text that is no plain decimal; both
    // are caught here before currencyString sees them.
    if (!base || !isPlainDecimalText(*base)) return "--";
    std::string text = "+" + PXMMarketUtil::currencyString(base);
    if (isAboveZero(model.extraCash)) text += "(+" + PXMMarketUtil::currencyString(model.extraCash) + ")";
    return text;
}

// The order matters: setupTexts hangs the name on the avatar from setupRank, and setupAmounts ties
// its labels to the name, phone and coins views from setupTexts. The constraint blocks dereference
// those pointers, so a view created later would still be null.
void PXMEnticeFriendsCashCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    ui::View& content = *contentView();
    setupRank(content);
    setupTexts(content);
    setupAmounts(content);
}

void PXMEnticeFriendsCashCL::setupRank(ui::View& content) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    indexImageView_ = std::make_shared<ui::ImageView>();
    pxm_addChildView(content, indexImageView_);
    pxm_createMasonries(*indexImageView_, [&content](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kCashRowBadgeSide);
        make.left().equalTo(content).offset(kCashRowBadgeLeft);
        make.centerY().equalTo(content);
    });

    indexLabel_ = createACustomStyleLabelWithText(std::nullopt,
                                                  CommonKit::numberFontWithFontName("Roboto-BoldItalic", 14),
                                                  theme.subtitleColor, ui::TextAlignment::center);
    indexLabel_->setAdjustsFontSizeToFitWidth(true);
    pxm_addChildView(content, indexLabel_);
    // The number lies exactly over the badge, with the same size and centre, so either can stand
    // for the rank in the same slot.
    pxm_createMasonries(*indexLabel_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(*indexImageView_);
        make.center().equalTo(*indexImageView_);
    });

    avatarImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(kCashRowAvatarImage));
    avatarImageView_->layer()->setCornerRadius(kCashRowAvatarRadius);
    avatarImageView_->setClipsToBounds(true);
    pxm_addChildView(content, avatarImageView_);
    // isCurrent_ is still false here, so a new row starts with the layout of a past month and a
    // first setIsCurrent(false) has nothing to move.
    placeAvatar();
}

void PXMEnticeFriendsCashCL::setupTexts(ui::View& content) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    nameLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(14), theme.titleColor,
                                                 ui::TextAlignment::left);
    pxm_addChildView(content, nameLabel_);
    pxm_createMasonries(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*avatarImageView_)).offset(kCashRowNameGap);
        make.top().equalTo(*avatarImageView_).offset(-kCashRowNameRise);
        make.height().equalTo(kCashRowNameHeight);
    });

    phoneLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13), theme.lightTitleColor,
                                                  ui::TextAlignment::left);
    pxm_addChildView(content, phoneLabel_);
    pxm_createMasonries(*phoneLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*nameLabel_);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kCashRowPhoneGap);
        make.height().equalTo(kCashRowPhoneHeight);
    });

    daysLabel_ = PXMLabel::labelWithInset({0, 4, 0, 4}, "", *ui::Color::fromHex(kCashRowDaysRgb),
                                          ui::Font::system(10, ui::FontWeight::medium), ui::TextAlignment::center);
    daysLabel_->setBackgroundColor(*ui::Color::fromHex(kCashRowDaysBackgroundRgb));
    daysLabel_->layer()->setCornerRadius(kCashRowDaysRadius);
    daysLabel_->setClipsToBounds(true);
    pxm_addChildView(content, daysLabel_);
    pxm_createMasonries(*daysLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*phoneLabel_)).offset(kCashRowDaysGap);
        make.centerY().equalTo(*phoneLabel_);
        make.height().equalTo(kCashRowDaysHeight);
    });

    coinsImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_invite_double_coins"));
    coinsImageView_->setHidden(true);
    pxm_addChildView(content, coinsImageView_);
    pxm_createMasonries(*coinsImageView_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kCashRowCoinsSize);
        make.left().equalTo(ui::rightAnchor(*daysLabel_)).offset(kCashRowCoinsGap);
        make.centerY().equalTo(*phoneLabel_);
    });
}

void PXMEnticeFriendsCashCL::setupAmounts(ui::View& content) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    amountLabel_ = createACustomStyleLabelWithText("--", CommonKit::numberFontWithFontName("Roboto-Medium", 15),
                                                   *ui::Color::fromHex(kCashRowAmountRgb), ui::TextAlignment::right);
    pxm_addChildView(content, amountLabel_);
    pxm_createMasonries(*amountLabel_, [this, &content](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kCashRowRight);
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*nameLabel_)).offset(kCashRowNameGap);
        make.centerY().equalTo(*nameLabel_);
    });

    lotsLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13), theme.lightTitleColor,
                                                 ui::TextAlignment::right);
    pxm_addChildView(content, lotsLabel_);
    pxm_createMasonries(*lotsLabel_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*amountLabel_);
        // The limit is taken from the coins view whether it is hidden or not, so the lots text has
        // the same room in both cases.
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*coinsImageView_)).offset(kCashRowNameGap);
        make.centerY().equalTo(*phoneLabel_);
    });
}

// The two left rules exclude each other, so a switch rebuilds the avatar's whole set of
// constraints. With a rank the left edge is 7 + 24 + 4 = 35, without one it is 15. The name,
// phone, days and coins hang on the avatar and move along.
void PXMEnticeFriendsCashCL::placeAvatar() {
    gpt_recreateMasonries(*avatarImageView_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kCashRowAvatarSide);
        make.centerY().equalTo(*contentView());
        if (isCurrent_) {
            make.left().equalTo(*contentView()).offset(kCashRowCurrentAvatarLeft);
        } else {
            make.left().equalTo(ui::rightAnchor(*indexImageView_)).offset(kCashRowAvatarGap);
        }
    });
}

// Fills only what comes from the record; rank, month kind and stripe belong to the other setters.
// A null record is stored and the views keep their last content.
void PXMEnticeFriendsCashCL::setModel(const std::shared_ptr<PXMEnticerDataMonthDTO>& model) {
    model_ = model;
    if (!model_) return;
    const std::string nickname = model_->nickname.value_or("");
    const std::string name = model_->name.value_or("");
    // Without a full name the nickname stands alone, with no empty brackets after it.
    nameLabel_->setText(name.empty() ? nickname
                                     : stringWithFormat("%@(%@)", {nickname, CommonKit::nameMarkedFormatterWith(name)}));
    // Another person's number: masked whatever its length.
    phoneLabel_->setText("(" + CommonKit::otherPhoneMarkedFormatterWith(model_->mobile.value_or("")) + ")");
    daysLabel_->setText(dayCountText(model_->registerDays));
    amountLabel_->setText(cashText(*model_));

    // This writes through the shared pointer, so other holders of the record see the "0" too. It
    // has to come before volume is dereferenced below.
    if (!model_->volume) model_->volume = "0";
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const ui::Font lotsFont = ui::Font::system(13);
    const std::string lots = zt_decimalNumberStringWithText(*model_->volume);
    ui::AttributedString line(lots + " " + BundleEx::localized("Deal_Lot"),
                              {.font = lotsFont, .foregroundColor = theme.lightTitleColor});
    changeWithText(line, lots, ui::TextAttributes{.font = lotsFont, .foregroundColor = theme.mainColor});
    lotsLabel_->setAttributedText(std::move(line));

    coinsImageView_->setHidden(!model_->doubleFlag);
    avatarImageView_->setImage(ui::Image::named(kCashRowAvatarImage));
}

// Passing false shows badge and number together for the moment; setIndex has to follow to hide one
// of them. Visibility is set ahead of the early return because setIndex may have changed it since
// the last call.
void PXMEnticeFriendsCashCL::setIsCurrent(bool isCurrent) {
    indexImageView_->setHidden(isCurrent);
    indexLabel_->setHidden(isCurrent);
    // Every reuse sets it again; the avatar moves only when it changes.
    if (isCurrent == isCurrent_) return;
    isCurrent_ = isCurrent;
    placeAvatar();
}

// The position is kept even in the current month, where the early return leaves the hidden rank
// views alone. Positions count from 0: 4 is rank 5 and shows a badge, 5 is rank 6 and shows "06".
void PXMEnticeFriendsCashCL::setIndex(int64_t index) {
    index_ = index;
    if (isCurrent_) return;
    const int64_t rank = index_ + 1;
    const bool badge = index_ < kCashRowBadgeCount;
    indexImageView_->setHidden(!badge);
    indexLabel_->setHidden(badge);
    // The view that is not used is emptied as well as hidden, so no earlier rank stays behind in a
    // reused row.
    indexImageView_->setImage(badge ? ui::Image::named(rankBadgeName(rank)) : nullptr);
    indexLabel_->setText(badge ? "" : rankNumber(rank));
}

void PXMEnticeFriendsCashCL::setIsGray(bool isGray) {
    contentView()->setBackgroundColor(isGray ? *ui::Color::fromHex(kCashRowGrayRgb)
                                             : PXMThemeManager::sharedManager().backgroundColor);
}
