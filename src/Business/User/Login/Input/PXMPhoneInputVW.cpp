/*
 * Puts a tappable dialling code, a triangle and a thin separator before the field of the basic
 * input. Region and phone are kept apart and joined with a dash for callers; changes to either go
 * through notifyInputValueChange. The region is also written to the user defaults, from which the
 * next input built takes its start value. Tapping left of the field pushes a country picker,
 * provided the owner has supplied a navigation controller.
 */
#include "Business/User/Login/Input/PXMPhoneInputVW.h"

#include "Business/User/Login/Region/PXMCountrySelectVC.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "core/UserDefaults.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/GestureRecognizer.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kRegionMaxWidth = 50;
constexpr double kRegionFontSize = 15;
constexpr double kTriangleGap = 2;
constexpr double kTriangleWidth = 7;
constexpr double kSeparatorGap = 8;
constexpr double kSeparatorHeightShare = 0.8;
constexpr double kFieldGap = 10;
constexpr double kPhoneInputPlaceholderFontSize = 13;
constexpr double kPhoneInputLoginInset = 15;
constexpr double kMinimumRegionScale = 0.5;

}  // namespace

void PXMPhoneInputVW::onInitView() {
    PXMNormalInputVW::onInitView();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    regionLabel_ = std::make_shared<ui::Label>();
    regionLabel_->setTextAlignment(ui::TextAlignment::center);
    regionLabel_->setFont(ui::Font::system(kRegionFontSize, ui::FontWeight::medium));
    regionLabel_->setTextColor(theme.titleColor);
    // A long code shrinks to fit the 50-point maximum width, down to half size, 7.5 points.
    regionLabel_->setAdjustsFontSizeToFitWidth(true);
    regionLabel_->setMinimumScaleFactor(kMinimumRegionScale);
    regionLabel_->setUserInteractionEnabled(true);
    addSubview(regionLabel_);
    angleImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_region_triangle"));
    addSubview(angleImageView_);
    phoneLineView_ = std::make_shared<ui::View>();
    phoneLineView_->setBackgroundColor(theme.separatorColor);
    addSubview(phoneLineView_);

    ui::ConstraintMaker::makeConstraints(*regionLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this);
        make.centerY().equalTo(*textField());
        make.width().lessThanOrEqualTo(kRegionMaxWidth);
    });
    ui::ConstraintMaker::makeConstraints(*angleImageView_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*regionLabel_);
        make.left().equalTo(ui::rightAnchor(*regionLabel_)).offset(kTriangleGap);
        make.width().equalTo(kTriangleWidth);
    });
    ui::ConstraintMaker::makeConstraints(*phoneLineView_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*textField());
        make.left().equalTo(ui::rightAnchor(*angleImageView_)).offset(kSeparatorGap);
        make.width().equalTo(1);
        // The height follows the field's: 20 points beside the usual 25-point field, and more when
        // loginStyle stretches the field.
        make.height().equalTo(*textField()).multipliedBy(kSeparatorHeightShare);
    });
    // Replaces the left edge set by the base build, and must wait until the separator is in the
    // view tree.
    remakeFieldConstraints(phoneLineView_.get(), kFieldGap);
    textField()->setKeyboardType(ui::KeyboardType::phonePad);

    // A stored choice wins over the region of the run info; if neither has a code, the region is
    // empty. setRegion stores the result again, default included. No owner can have set
    // inputValueChangeBlock yet, so the starting region is not reported and has to be read from
    // the input.
    std::string initial = selectRegion();
    if (initial.empty()) initial = PXMRunInfo::sharedManager().regionModel().phoneCode.value_or("");
    setRegion(initial);

    const std::weak_ptr<PXMPhoneInputVW> weakSelf = weakAs<PXMPhoneInputVW>();
    addAction(shared_from_this(), [weakSelf](ui::GestureRecognizer& recognizer) {
        if (const auto self = weakSelf.lock()) self->regionTapped(recognizer.locationInView(self.get()));
    });
    setPlaceHolder(BundleEx::localized("Register_Phone_PlaceHolder"));
    nameLabel()->setText(BundleEx::localized("Input_Phone_Title"));
}

// The triangle and separator need no change: they hang from the region label and move in with it.
void PXMPhoneInputVW::loginStyleDifferentiation() {
    ui::ConstraintMaker::remakeConstraints(*regionLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kPhoneInputLoginInset);
        make.centerY().equalTo(*textField());
        make.width().lessThanOrEqualTo(kRegionMaxWidth);
    });
    ui::ConstraintMaker::remakeConstraints(*textField(), [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*phoneLineView_)).offset(kFieldGap);
        make.right().equalTo(*this).offset(-kPhoneInputLoginInset);
        make.top().bottom().equalTo(*this);
    });
}

void PXMPhoneInputVW::regionTapped(ui::Point location) {
    // The tap recognizer covers the whole input, so taps on the field are sorted out here. With
    // the field at x 90, a tap at 89 opens the picker and one at 90 does not.
    if (location.x >= textField()->frame().x()) return;
    const auto navigation = weakNaigationController_.lock();
    if (!navigation) return;
    auto picker = std::make_shared<PXMCountrySelectVC>();
    // The picker may outlive this input, in which case the choice is dropped.
    const std::weak_ptr<PXMPhoneInputVW> weakSelf = weakAs<PXMPhoneInputVW>();
    picker->selectBlock = [weakSelf](const PXMCountrySelectVC::Text&, const PXMCountrySelectVC::Text&,
                                     const PXMCountrySelectVC::Text& phoneCode) {
        if (const auto self = weakSelf.lock()) self->setRegion(phoneCode.value_or(""));
    };
    picker->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(picker, true);
}

// The region is held and stored without the plus sign, which is added for display alone: "86"
// shows as "+86". An empty region is stored too, and makes the next input fall back to the run
// info.
void PXMPhoneInputVW::setRegion(const std::string& region) {
    region_ = region;
    saveRegion(region);
    regionLabel_->setText("+" + region);
    notifyInputValueChange();
}

void PXMPhoneInputVW::setPhone(const std::string& phone) {
    phone_ = phone;
    if (textField()->text() != phone) textField()->setText(phone);
    // Called for its effect on the caption and error marks; it does not give the field focus.
    onTextFieldBecomeFirstResponder();
    notifyInputValueChange();
}

// The dash is always present, so with nothing entered the result is "-" and not an empty string.
std::string PXMPhoneInputVW::regionPhone() const { return region_ + "-" + phone_; }

// Takes exactly one dash. "86-123" sets both parts, while "123" or "1-2-3" clears the phone and
// leaves the region alone. A valid value notifies twice: going from "1-555" to "86-123" reports
// "86-555" first.
void PXMPhoneInputVW::setRegionPhone(const std::string& regionPhone) {
    const std::size_t dash = regionPhone.find('-');
    if (dash == std::string::npos || regionPhone.find('-', dash + 1) != std::string::npos) {
        setPhone("");
        return;
    }
    setRegion(regionPhone.substr(0, dash));
    setPhone(regionPhone.substr(dash + 1));
}

void PXMPhoneInputVW::setPlaceHolder(const std::string& placeHolder) {
    placeHolder_ = placeHolder;
    textField()->setAttributedPlaceholder(ui::AttributedString(
        placeHolder, ui::TextAttributes{.font = ui::Font::system(kPhoneInputPlaceholderFontSize),
                                        .foregroundColor = PXMThemeManager::sharedManager().lightTitleColor}));
}

void PXMPhoneInputVW::saveRegion(const std::string& region) {
    core::UserDefaults::standard().setString(region, kRegionKey);
}

std::string PXMPhoneInputVW::selectRegion() {
    return core::UserDefaults::standard().stringForKey(kRegionKey).value_or("");
}

void PXMPhoneInputVW::textFieldDidTextValueChanged(ui::TextField& textField) {
    // Stored before either block runs, so a block that calls regionPhone() gets the new number.
    phone_ = textField.text();
    if (valueChangedBlock) valueChangedBlock(phone_);
    notifyInputValueChange();
}

void PXMPhoneInputVW::notifyInputValueChange() {
    if (inputValueChangeBlock) inputValueChangeBlock(regionPhone(), region_, phone_);
}
