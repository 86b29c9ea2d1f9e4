/*
 * Keeps a dialling code and a number as two separate halves and joins them on demand. Every change
 * ends in setRegion or setPhone, which store their half and then notify: typing comes through
 * editChanged, a picked code through the picker's selectBlock, and a whole "code-number" string
 * through setRegionPhone, which calls both. setLeftView has to run before setRegion, because
 * setRegion titles and measures the button built there. Each new code also resizes the part left
 * of the number and moves the warning to match.
 */
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"

#include "Business/User/Login/Region/PXMCountrySelectVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/UserDefaults.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"

namespace {

constexpr double kButtonLeft = 15;
constexpr double kButtonExtraWidth = 4;
constexpr double kPhoneBoxButtonFontSize = 16;
constexpr double kSeparatorWidth = 0.5;
constexpr double kSeparatorHeight = 26;
constexpr double kPhoneBoxSeparatorGap = 5;
constexpr double kPartTrailing = 17;
constexpr const char* kSeparatorColor = "CFCFCF";
constexpr const char* kUnsetRegionTitle = "+000";

}  // namespace

void PXMPhoneTextFieldVW::setupViews() {
    PXMTextFieldVW::setupViews();
    field()->setKeyboardType(ui::KeyboardType::phonePad);
}

void PXMPhoneTextFieldVW::setLeftView() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // Weak, because the box owns the button: a strong reference in the button's handler would keep
    // the box alive through itself.
    const std::weak_ptr<PXMPhoneTextFieldVW> weakSelf = weakAs<PXMPhoneTextFieldVW>();
    regionButton_ = createACustomStyleButtonWith(kUnsetRegionTitle, theme.titleColor,
                                                 ui::Font::system(kPhoneBoxButtonFontSize), [weakSelf](ui::Button&) {
                                                     if (const auto self = weakSelf.lock()) self->openRegionPicker();
                                                 });
    regionButton_->setImage(ui::Image::named("icon_region_triangle_new"), ui::ControlState::normal);
    separator_ = std::make_shared<ui::View>();
    separator_->setBackgroundColor(ui::Color::fromHex(kSeparatorColor).value_or(theme.separatorColor));
    regionPart_ = std::make_shared<ui::View>();
    regionPart_->addSubview(regionButton_);
    regionPart_->addSubview(separator_);
    field()->setLeftView(regionPart_);
    field()->setLeftViewMode(ui::TextField::ViewMode::always);

    std::string initial = selectRegion();
    // An empty kept code counts as none. setRegion then saves whichever code was chosen, so the
    // fallback becomes the kept region as well.
    if (initial.empty()) initial = PXMRunInfo::sharedManager().regionModel().phoneCode.value_or("");
    setRegion(initial);
}

void PXMPhoneTextFieldVW::layoutSubviews() {
    PXMTextFieldVW::layoutSubviews();
    adjustAt(*regionButton_, KelvaroTitlePosition::left, kRegionSpacing);
}

// The part sizes itself from the button's fitted width: button, gap,
// separator, then room before the number.
void PXMPhoneTextFieldVW::arrangeRegionButton() {
    // The field's height, which a wrapped warning below it leaves alone.
    const double height = field()->frame().height();
    // For example, a fitted width of 50 gives a button of 54, a separator at 15 + 54 + 5 = 74 and
    // a part 74 + 0.5 + 17 = 91.5 wide. In a field 50 high the separator starts at (50 - 26) / 2 =
    // 12.
    const double buttonWidth = regionButton_->sizeThatFits({0, 0}).width + kButtonExtraWidth;
    regionButton_->setFrame({kButtonLeft, 0, buttonWidth, height});
    adjustAt(*regionButton_, KelvaroTitlePosition::left, kRegionSpacing);
    const double separatorX = kButtonLeft + buttonWidth + kPhoneBoxSeparatorGap;
    separator_->setFrame({separatorX, (height - kSeparatorHeight) / 2, kSeparatorWidth, kSeparatorHeight});
    const double partWidth = separatorX + kSeparatorWidth + kPartTrailing;
    regionPart_->setFrame({0, 0, partWidth, height});
    field()->setNeedsLayout();
    // The warning starts where the number does, so it has to move whenever a longer or shorter
    // code changes the part's width.
    setWarningLeft(partWidth);
}

void PXMPhoneTextFieldVW::openRegionPicker() {
    const auto navigation = CommonKit::currentNavigationViewController();
    if (!navigation) return;
    auto picker = std::make_shared<PXMCountrySelectVC>();
    const std::weak_ptr<PXMPhoneTextFieldVW> weakSelf = weakAs<PXMPhoneTextFieldVW>();
    // Just the third value, the dialling code, is used; a country without one sets an empty
    // region.
    picker->selectBlock = [weakSelf](const PXMCountrySelectVC::Text&, const PXMCountrySelectVC::Text&,
                                     const PXMCountrySelectVC::Text& phoneCode) {
        if (const auto self = weakSelf.lock()) self->setRegion(phoneCode.value_or(""));
    };
    picker->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(picker, true);
}

void PXMPhoneTextFieldVW::setRegion(const std::string& region) {
    // Stored before the notification below, since regionPhone joins the members and not what the
    // button shows.
    region_ = region;
    saveRegion(region);
    regionButton_->setTitle("+" + region, ui::ControlState::normal);
    arrangeRegionButton();
    notifyInputValueChange();
}

void PXMPhoneTextFieldVW::setPhone(const std::string& phone) {
    phone_ = phone;
    // Typing already put the text there; writing it again would end a composition.
    if (field()->text() != phone) field()->setText(phone);
    notifyInputValueChange();
}

void PXMPhoneTextFieldVW::setIsLogin(bool isLogin) {
    // Setting the same value again does nothing, so a second true does not replace what was typed
    // meanwhile with the remembered phone.
    if (isLogin == isLogin_) return;
    isLogin_ = isLogin;
    if (isLogin) setRegionPhone(PXMUserManager::sharedManager().loginMobile());
}

std::string PXMPhoneTextFieldVW::regionPhone() const {
    // The dash is there even when both halves are empty, which gives "-". The code box's checkDest
    // relies on it to tell the number from the code.
    std::string joined = region_ + "-" + phone_;
    if (isLogin_) PXMUserManager::sharedManager().setLoginMobile(joined);
    return joined;
}

void PXMPhoneTextFieldVW::setRegionPhone(const std::string& regionPhone) {
    const std::size_t dash = regionPhone.find('-');
    // "86-12345" has one dash and splits into "86" and "12345"; "12345" and "86-1-2" do not count
    // as two parts. "86-" does, with an empty number, because the second search starts at the end
    // of the string and finds nothing.
    const bool twoParts = dash != std::string::npos && regionPhone.find('-', dash + 1) == std::string::npos;
    if (!twoParts) {
        setPhone("");
        return;
    }
    setRegion(regionPhone.substr(0, dash));
    setPhone(regionPhone.substr(dash + 1));
}

void PXMPhoneTextFieldVW::saveRegion(const std::string& region) {
    core::UserDefaults::standard().setString(region, kRegionKey);
}

std::string PXMPhoneTextFieldVW::selectRegion() {
    return core::UserDefaults::standard().stringForKey(kRegionKey).value_or("");
}

void PXMPhoneTextFieldVW::editChanged(ui::TextField& textField) {
    // phone_ is updated before the base reports the text, so a valueChangedBlock that reads phone
    // or regionPhone gets the new number. The base's clearAction comes through here too.
    setPhone(textField.text());
    PXMTextFieldVW::editChanged(textField);
}

void PXMPhoneTextFieldVW::notifyInputValueChange() {
    // Without a listener regionPhone is not read here, so in that case a sign-in box remembers
    // nothing on a change.
    if (inputValueChangeBlock) inputValueChangeBlock(regionPhone(), region_, phone_);
}
