/*
 * Builds the code entry with its title, phone line and resend button, and runs the countdown that
 * holds the resend button back. create() builds the views, fits the frame to them and starts the
 * first countdown at once. When the count runs out, the timer is dropped and the button enabled; a
 * tap calls resendBlock, and the owner answers with requestCodeCompletion once a new code is out,
 * which starts the next round. Between rounds timer_ is null and count_ is back at its full value.
 */
#include "Business/Common/Code/PXMCommonCodeVW.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/BoxCodeInput.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr double kCodeSideInset = 15;
constexpr double kCodeTitleTop = 30;
constexpr double kCodeLineSpacing = 10;
constexpr double kCodeTopSpacing = 30;
constexpr double kCodeBottomSpacing = 20;
// On screens too narrow for six full boxes and their gaps, the boxes shrink
// to fit between the side insets with this gap.
constexpr double kNarrowGap = 5;
constexpr const char* kPhoneFormat = "To +%@";
constexpr const char* kPhoneFontName = "Roboto-Regular";

// The format with argument in place of its "%@".
std::string withArgument(std::string format, const std::string& argument) {
    // Only the first "%@" is replaced; a format without one comes back unchanged and the argument
    // is left out.
    const std::size_t placeholder = format.find("%@");
    if (placeholder != std::string::npos) format.replace(placeholder, 2, argument);
    return format;
}

// The signed-in user's own phone, region code kept and the number masked
// ("44 770****0123"): the code goes to that phone, whoever signed in with a
// phone last on this device. Empty when the user has no phone.
std::string maskedPhoneOfUser() {
    const auto& user = PXMUserManager::sharedManager().user();
    if (!user || !user->mobile || user->mobile->empty()) return {};
    const std::string& mobile = *user->mobile;
    // Everything before the last dash stays readable, and that dash becomes a space: a number
    // starting "1-242-" is shown starting "1-242 ". Without a dash the masked form stands alone.
    const std::size_t dash = mobile.rfind('-');
    const std::string masked = CommonKit::phoneMarkedFormatterWith(mobile);
    return dash == std::string::npos ? masked : mobile.substr(0, dash) + " " + masked;
}

// Pads to at least two digits: 5 gives "05", while 120 stays "120".
std::string twoDigits(long seconds) {
    char text[24];
    std::snprintf(text, sizeof text, "%02ld", seconds);
    return text;
}

std::shared_ptr<ui::Label> makeCodeLabel(const ui::Font& font, const ui::Color& color, ui::TextAlignment alignment) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

// Box side and gap: the boxes keep their side and share out the width left
// (a gap at each end counted twice), or shrink where that leaves no gap.
struct BoxMetrics {
    double side;
    double gap;
    double width(std::size_t count) const { return count * side + (count - 1) * gap; }
};

// For example, six boxes of side 44 on a width of 375 get a gap of (375 - 264) / 8 = 13.875 and a
// row 333.375 wide; once centred, one and a half gaps remain on each side. On a width of 250 the
// gap would be negative, so the side becomes (250 - 30 - 25) / 6 = 32.5 and the row is 220 wide,
// exactly the space between the insets. count must be at least 1.
BoxMetrics boxMetrics(std::size_t count, double side, double screenSide) {
    const double gap = (screenSide - count * side) / (count + 2);
    if (gap >= 0) return {side, gap};
    const double fittedSide = (screenSide - 2 * kCodeSideInset - (count - 1) * kNarrowGap) / count;
    return {fittedSide, kNarrowGap};
}

}  // namespace

std::shared_ptr<PXMCommonCodeVW> PXMCommonCodeVW::create() {
    // Set-up takes weak references to the view, which need a shared owner that does not exist yet
    // in the constructor. The timer comes last because its first tick already changes codeButton_.
    auto view = std::make_shared<PXMCommonCodeVW>(Key{});
    view->p_setupViews();
    view->p_setupTimer();
    return view;
}

PXMCommonCodeVW::PXMCommonCodeVW(Key) {}

PXMCommonCodeVW::~PXMCommonCodeVW() {
    if (timer_) timer_->invalidate();
}

void PXMCommonCodeVW::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const double textWidth = ui::Screen::main().shorterSide() - 2 * kCodeSideInset;
    // As wide as its content from the start, so that no layout pass fights it.
    setFrame({0, 0, ui::Screen::main().shorterSide(), 0});

    titleLabel_ = makeCodeLabel(ui::Font::system(20, ui::FontWeight::medium), theme.titleColor, ui::TextAlignment::center);
    titleLabel_->setText(BundleEx::localized("Setting_Write_Off_Code_Tip"));
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setPreferredMaxLayoutWidth(textWidth);
    addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kCodeSideInset);
        make.right().equalTo(*this).offset(-kCodeSideInset);
        // Together with the side insets this fixes the width of the whole view: on a shorter side
        // of 375 it is 345 + 15 + 15. The fitting at the end then has only the height to find.
        make.width().equalTo(textWidth);
        make.top().equalTo(*this).offset(kCodeTitleTop);
    });

    descLabel_ = makeCodeLabel(ui::Font::system(14), theme.subtitleColor, ui::TextAlignment::center);
    descLabel_->setText(BundleEx::localized("Setting_Write_Off_Code_Send_To"));
    descLabel_->setNumberOfLines(0);
    descLabel_->setPreferredMaxLayoutWidth(textWidth);
    addSubview(descLabel_);
    ui::ConstraintMaker::makeConstraints(*descLabel_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kCodeLineSpacing);
    });

    auto row = std::make_shared<ui::View>();
    addSubview(row);
    ui::ConstraintMaker::makeConstraints(*row, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        // The left inset and the centring together set the row's width; its height comes from the
        // phone label and the button stacked inside it.
        make.left().equalTo(*this).offset(kCodeSideInset);
        make.top().equalTo(ui::bottomAnchor(*descLabel_)).offset(kCodeLineSpacing);
    });

    phoneLabel_ = makeCodeLabel(CommonKit::numberFontWithFontName(kPhoneFontName, 16), theme.titleColor,
                            ui::TextAlignment::left);
    // A user without a phone sees no line rather than a bare "To +".
    const std::string phone = maskedPhoneOfUser();
    phoneLabel_->setText(phone.empty() ? std::string() : withArgument(kPhoneFormat, phone));
    row->addSubview(phoneLabel_);
    ui::ConstraintMaker::makeConstraints(*phoneLabel_, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*row);
        make.top().equalTo(*row);
    });

    codeButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    codeButton_->setTitle(BundleEx::localized("Pwd_Forget_Btn_RequestCode"), ui::ControlState::normal);
    codeButton_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    codeButton_->setTitleColor(theme.subtitleColor, ui::ControlState::disabled);
    codeButton_->titleLabel()->setFont(ui::Font::system(14));
    row->addSubview(codeButton_);
    ui::ConstraintMaker::makeConstraints(*codeButton_, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*row);
        make.top().equalTo(ui::bottomAnchor(*phoneLabel_)).offset(kCodeLineSpacing);
        make.bottom().equalTo(*row);
    });
    codeButton_->addTarget(core::weakCallback(this, [](PXMCommonCodeVW& self, ui::Control&) { self.p_requestCode(); }),
                           ui::ControlEvents::touchUpInside);

    p_setupCodeView(*row);

    // The constraints form an unbroken chain from the title's top to the code view's bottom, which
    // gives the height. This has to follow p_setupCodeView, which adds the last link.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*this, ui::kLayoutFittingCompressedSize,
                                                          ui::LayoutPriority::fittingSizeLevel,
                                                          ui::LayoutPriority::fittingSizeLevel);
    setFrame({0, 0, size.width, size.height});
}

void PXMCommonCodeVW::didMoveToSuperview() { codeView_->setNeedsLayout(); }

void PXMCommonCodeVW::p_setupCodeView(ui::View& row) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const BoxMetrics metrics = boxMetrics(kCodeLength, kBoxSide, ui::Screen::main().shorterSide());
    codeView_ = std::make_shared<ui::BoxCodeInput>(kCodeLength, ui::Size{metrics.side, metrics.side});
    // The size constraint below is read from this frame, so the frame has to be set first.
    codeView_->setFrame({0, 0, metrics.width(kCodeLength), metrics.side});
    codeView_->setBoxColor(theme.backgroundColor);
    codeView_->setTextColor(theme.titleColor);
    codeView_->setFont(ui::Font::system(20, ui::FontWeight::medium));
    codeView_->setCursorColor(theme.mainColor);
    codeView_->setUnderlineColors(theme.mainColor, ui::Color::black(0.2));
    codeView_->beginEditingWhenShown();
    addSubview(codeView_);
    const ui::Size size = codeView_->frame().size;
    ui::ConstraintMaker::makeConstraints(*codeView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(size);
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(row)).offset(kCodeTopSpacing);
        make.bottom().equalTo(*this).offset(-kCodeBottomSpacing);
    });
}

void PXMCommonCodeVW::p_setupTimer() {
    count_ = kCountdownSeconds;
    startTicking();
}

void PXMCommonCodeVW::startTicking() {
    if (timer_) timer_->invalidate();
    const auto weakSelf = core::weakSelf(this);
    timer_ = core::Timer::schedule(kTickMs, true, weakSelf, [weakSelf](core::Timer&) {
        if (const auto self = weakSelf.lock()) self->tick();
    });
    // Ticks once right away, so the button is disabled and retitled without waiting an interval.
    // It comes after the assignment because tick uses timer_.
    timer_->fire();
}

void PXMCommonCodeVW::tick() {
    // From a count of 3 the titles show 02, 01 and 00, and the fourth tick ends the round.
    if (count_ > 0) {
        if (codeButton_->isEnabled()) codeButton_->setEnabled(false);
        --count_;
        // Set for the disabled state alone, so the normal title returns by itself when the button
        // is enabled.
        codeButton_->setTitle(withArgument(BundleEx::localized("Register_Code_Btn_ResendAfter"), twoDigits(count_)),
                              ui::ControlState::disabled);
        return;
    }
    // Idle until the owner reports the next code sent.
    timer_->invalidate();
    timer_.reset();
    codeButton_->setEnabled(true);
    // requestCodeCompletion does not set the count, so it has to be made full here for the next
    // round.
    count_ = kCountdownSeconds;
}

void PXMCommonCodeVW::requestCodeCompletion() {
    codeButton_->setEnabled(false);
    startTicking();
}

// Leaves the button and the countdown alone, because whether a new code was sent is known only to
// the owner.
void PXMCommonCodeVW::p_requestCode() {
    if (resendBlock) resendBlock();
}
