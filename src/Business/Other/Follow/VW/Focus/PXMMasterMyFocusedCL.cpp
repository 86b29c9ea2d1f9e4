/*
 * Builds a master row once, refills it from each record and lays it out with plain frames. Both
 * capsules exist from the start and share one frame; the record's follow flag hides one of them,
 * so a tap asks for the opposite of what is shown. Taps go through one private method to the block
 * the screen has set. The name and rate texts are set before the layout pass, which measures the
 * name to place the badge.
 */
#include "Business/Other/Follow/VW/Focus/PXMMasterMyFocusedCL.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIImage+PureColor.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kFocusRowAvatar = 35;
constexpr double kFocusRowLeft = 15;
constexpr double kFocusRowNameGap = 13;
constexpr double kFocusRowNameHeight = 17;
constexpr double kFocusRowRateHeight = 16;
constexpr double kFocusRowBadgeWidth = 20;
constexpr double kFocusRowBadgeHeight = 11.5;
constexpr double kFocusButtonWidth = 58;
constexpr double kFocusButtonHeight = 19;
constexpr double kFocusButtonRight = 9.5;
constexpr const char* kFocusRowPlaceholder = "icon_default_profile_photo";

// Sets up what both capsules share and leaves the background to the caller. The width is fixed, so
// a long translated title shrinks its font instead of widening the button. Clipping is what makes
// a background image follow the rounded corners.
std::shared_ptr<ui::Button> focusCapsule(const std::string& title, const ui::Color& titleColor) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title, ui::ControlState::normal);
    button->setTitleColor(titleColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(11, ui::FontWeight::medium));
    button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    button->layer()->setCornerRadius(kFocusButtonHeight / 2);
    button->setClipsToBounds(true);
    return button;
}

}  // namespace

void PXMMasterMyFocusedCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    avatar_ = std::make_shared<ui::ImageView>(ui::Image::named(kFocusRowPlaceholder));
    avatar_->layer()->setCornerRadius(kFocusRowAvatar / 2);
    avatar_->setClipsToBounds(true);
    nickNameL_ = std::make_shared<ui::Label>();
    nickNameL_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    nickNameL_->setTextColor(theme.titleColor);
    statusImageV_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_master_status_normal"));
    rateL_ = std::make_shared<ui::Label>();
    rateL_->setFont(ui::Font::system(12, ui::FontWeight::medium));
    rateL_->setTextColor(theme.subtitleColor);
    watchB_ = focusCapsule(BundleEx::localized("Genius_Info_FocusOn"), ui::Color::white());
    watchB_->setImage(ui::Image::named("icon_add_white"), ui::ControlState::normal);
    watchB_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::normal);
    // Keeps the title 4 points clear of the plus icon.
    watchB_->setTitleEdgeInsets({0, 4, 0, 0});
    watchedB_ = focusCapsule(BundleEx::localized("Genius_Info_Focused"), *ui::Color::fromHex("B4B4B4"));
    watchedB_->setBackgroundColor(*ui::Color::fromHex("F2F2F2"));
    // Until a record arrives only the follow capsule shows, since both occupy the same place.
    watchedB_->setHidden(true);
    // The row owns the capsule and the capsule keeps this handler, so the handler refers to the
    // row weakly; a strong reference would keep both alive for good.
    handleButtonSingleTapEvent(*watchB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterMyFocusedCL& row, ui::Button&) { row.askFor(true); }));
    handleButtonSingleTapEvent(*watchedB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterMyFocusedCL& row, ui::Button&) { row.askFor(false); }));
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             avatar_, nickNameL_, statusImageV_, rateL_, watchB_, watchedB_}) {
        contentView()->addSubview(view);
    }
}

void PXMMasterMyFocusedCL::setModel(const std::shared_ptr<PXMMasterFocusListDTO>& model) {
    // After nil the labels still show the previous record, but askFor finds no model and drops the
    // taps.
    model_ = model;
    if (!model_) return;
    nickNameL_->setText(model_->nickname.value_or(""));
    ui::setRemoteImage(avatar_, model_->profilePhoto, ui::Image::named(kFocusRowPlaceholder));
    statusImageV_->setImage(
        ui::Image::named(model_->master ? "icon_master_status_highlighted" : "icon_master_status_normal"));
    // The two flags are opposites, so exactly one capsule is visible after each fill.
    watchB_->setHidden(model_->followFlag);
    watchedB_->setHidden(!model_->followFlag);
    fillRate();
    setNeedsLayout();
}

void PXMMasterMyFocusedCL::fillRate() {
    const auto& theme = PXMThemeManager::sharedManager();
    // A master with a percentage of "12.5" reads "12.5%"; the percentage of anyone else is
    // ignored, even if the record has one.
    const std::string value = model_->master ? model_->profitPercent.value_or("") + "%" : "--";
    ui::AttributedString text(BundleEx::localized("Home_Genius_Profit_Week") + " " + value,
                              ui::TextAttributes{.font = ui::Font::system(12, ui::FontWeight::medium),
                                                 .foregroundColor = theme.subtitleColor});
    // The value, after the title and its space, reads in the title colour.
    const auto title = text.rangeOf(BundleEx::localized("Home_Genius_Profit_Week"));
    // The search for the value starts behind the title, because a title that itself contained "--"
    // would otherwise be coloured in its place. A title of 6 characters at the start gives 6 here.
    const std::size_t from = title ? title->location + title->length : 0;
    if (const auto range = text.rangeOf(value, from)) {
        text.addAttributes(ui::TextAttributes{.foregroundColor = theme.titleColor}, *range);
    }
    rateL_->setAttributedText(text);
}

// Without a block or a record the tap does nothing. A record without an id still reaches the
// block, with an empty string, so the receiver has to expect that.
void PXMMasterMyFocusedCL::askFor(bool followFlag) {
    if (!followBlock_ || !model_) return;
    followBlock_(followFlag, model_->masterId.value_or(""));
}

void PXMMasterMyFocusedCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    // In a content view 54 high the photo runs from 9.5 to 44.5, the name from 9 to 26 and the
    // rate from 28 to 44, so the two lines together match the photo.
    const double avatarTop = (bounds.height() - kFocusRowAvatar) / 2;
    avatar_->setFrame({kFocusRowLeft, avatarTop, kFocusRowAvatar, kFocusRowAvatar});
    const double buttonX = bounds.width() - kFocusButtonRight - kFocusButtonWidth;
    const ui::Rect button{buttonX, (bounds.height() - kFocusButtonHeight) / 2, kFocusButtonWidth, kFocusButtonHeight};
    watchB_->setFrame(button);
    watchedB_->setFrame(button);
    const double textX = avatar_->frame().maxX() + kFocusRowNameGap;
    // The name leaves room for its badge before the capsule.
    const double nameRoom = std::max(0.0, buttonX - 8 - kFocusRowBadgeWidth - 7 - textX);
    // At width 320 the capsule starts at 252.5 and the text at 63, which leaves the name 154.5. A
    // name that long puts the badge at 224.5 to 244.5, still 8 short of the capsule; a shorter
    // name draws the badge in after it.
    const double nameWidth = std::min(nameRoom, nickNameL_->sizeThatFits({nameRoom, kFocusRowNameHeight}).width);
    nickNameL_->setFrame({textX, avatarTop - 0.5, nameWidth, kFocusRowNameHeight});
    statusImageV_->setFrame({nickNameL_->frame().maxX() + 7,
                             nickNameL_->frame().midY() - kFocusRowBadgeHeight / 2, kFocusRowBadgeWidth,
                             kFocusRowBadgeHeight});
    // The badge is on the line above, so the rate may run on to 8 before the capsule.
    rateL_->setFrame({textX, nickNameL_->frame().maxY() + 2, std::max(0.0, buttonX - 8 - textX), kFocusRowRateHeight});
}
