/*
 * Builds the folding section and switches it between closed and open. The check box's selected
 * flag is the one record of the state: p_selectAction flips it and derives the height and the
 * panel's visibility from it, and isOpen reads it back. The panel and its field are built at once
 * and stay in place while closed, so the code can be read in either state. Setup has to run after
 * construction, because it needs shared ownership of the view.
 */
#include "Business/User/Register/PXMInvitationCodeVW.h"

#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/Pasteboard.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kInvitationSideInset = 20;
constexpr double kCheckBoxSize = 16;
constexpr double kCheckBoxGap = 6;
constexpr double kPanelTopGap = 12;
constexpr double kPanelHeight = 44;
constexpr double kInvitationPanelCornerRadius = 4;
// The panel is as wide as the shorter screen side less this.
constexpr double kPanelWidthInset = 48;
constexpr double kInvitationFieldInset = 15;
constexpr const char* kEnterCodeColor = "000613";
constexpr const char* kPanelColor = "F8F8F8";

// Text that does not parse as a colour falls back to black.
ui::Color invitationColor(const char* text) { return ui::Color::fromHex(text).value_or(ui::Color::black()); }

}  // namespace

std::shared_ptr<PXMInvitationCodeVW> PXMInvitationCodeVW::create() {
    auto view = std::make_shared<PXMInvitationCodeVW>(Key{});
    // Cannot move into the constructor: setupField calls shared_from_this, which throws until a
    // shared_ptr owns the object.
    view->p_setupViews();
    return view;
}

PXMInvitationCodeVW::PXMInvitationCodeVW(Key) : ui::View(ui::Rect{0, 0, zt_shorterSide(), selectedHeight}) {}

std::string PXMInvitationCodeVW::invitationCode() const { return textField_->text(); }

bool PXMInvitationCodeVW::isOpen() const { return selectButton_->isSelected(); }

void PXMInvitationCodeVW::p_setupViews() {
    // Both buttons share this one handler, so a tap on the text and a tap on the box do the same.
    // It is weak because the view owns the buttons.
    const auto toggle = core::weakCallback(this, [](PXMInvitationCodeVW& self, ui::Button&) { self.p_selectAction(); });

    enterCodeButton_ = createACustomStyleButtonWith(BundleEx::localized("Enter_Invitation_Code"), invitationColor(kEnterCodeColor),
                                                    ui::Font::system(14), toggle);
    pxm_addChildView(*this, enterCodeButton_);
    pxm_createMasonries(*enterCodeButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kInvitationSideInset);
        make.top().equalTo(*this);
        // The line is exactly as tall as the closed section, so it fills the section when the
        // panel is folded away.
        make.height().equalTo(normalHeight);
    });

    selectButton_ = createACustomStyleButtonWith(std::nullopt, invitationColor(kEnterCodeColor), ui::Font::system(14), toggle);
    selectButton_->setImage(ui::Image::named("icon_login_invitation_normal"), ui::ControlState::normal);
    // The image follows the selected flag by itself, so toggling needs no image change in code.
    selectButton_->setImage(ui::Image::named("icon_login_invitation_selected"), ui::ControlState::selected);
    pxm_addChildView(*this, selectButton_);
    pxm_createMasonries(*selectButton_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kCheckBoxSize, kCheckBoxSize});
        make.left().equalTo(ui::rightAnchor(*enterCodeButton_)).offset(kCheckBoxGap);
        make.centerY().equalTo(*enterCodeButton_);
    });

    bottomContentView_ = std::make_shared<ui::View>();
    bottomContentView_->setBackgroundColor(invitationColor(kPanelColor));
    bottomContentView_->layer()->setCornerRadius(kInvitationPanelCornerRadius);
    bottomContentView_->setClipsToBounds(true);
    // Matches the unselected check box, so the section starts closed. The panel is still laid out,
    // only invisible.
    bottomContentView_->setAlpha(0);
    pxm_addChildView(*this, bottomContentView_);
    pxm_createMasonries(*bottomContentView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kInvitationSideInset);
        // The panel starts at 16 + 12 = 28, below the 16 points of the closed section, so it is
        // the zero alpha that keeps it from showing there.
        make.top().equalTo(ui::bottomAnchor(*enterCodeButton_)).offset(kPanelTopGap);
        make.height().equalTo(kPanelHeight);
        // The width comes from the screen, not from this view: a shorter side of 375 gives 375 -
        // 48 = 327.
        make.width().equalTo(zt_shorterSide() - kPanelWidthInset);
    });
    setupField();
}

void PXMInvitationCodeVW::setupField() {
    const auto& theme = PXMThemeManager::sharedManager();
    textField_ = std::make_shared<ui::TextField>();
    textField_->setTextColor(theme.titleColor);
    textField_->setFont(ui::Font::system(13));
    textField_->setBorderStyle(ui::TextField::BorderStyle::none);
    textField_->setAttributedPlaceholder(ui::AttributedString(
        BundleEx::localized("Please_Enter_Invitation_Code"),
        {.font = ui::Font::system(13), .foregroundColor = theme.lightTitleColor}));
    textField_->setClearButtonMode(ui::TextField::ViewMode::never);
    // Two casts are needed because the view base and the delegate base are unrelated: first down
    // to this class, then up to the delegate.
    textField_->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(
        std::static_pointer_cast<PXMInvitationCodeVW>(shared_from_this())));

    pasteButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Btn_Paste"), theme.mainColor, ui::Font::system(14),
        core::weakCallback(this, [](PXMInvitationCodeVW& self, ui::Button&) { self.pasteAction(); }));
    // Gives the button a frame that fits its title before the field takes it as its right view.
    pasteButton_->sizeToFit();
    textField_->setRightView(pasteButton_);
    textField_->setRightViewMode(ui::TextField::ViewMode::always);

    pxm_addChildView(*bottomContentView_, textField_);
    pxm_createMasonries(*textField_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*bottomContentView_).offset(kInvitationFieldInset);
        make.right().equalTo(*bottomContentView_).offset(-kInvitationFieldInset);
        make.top().bottom().equalTo(*bottomContentView_);
    });
}

// The flag is changed first, and everything after it follows the new value. Editing ends in both
// directions, so no keyboard is left up for a field that is about to vanish.
void PXMInvitationCodeVW::p_selectAction() {
    const bool open = !selectButton_->isSelected();
    selectButton_->setSelected(open);
    ui::FirstResponder::endEditing(*this, true);
    gpt_adjustMasonries(*this, [open](ui::ConstraintMaker& make) {
        // Open, the 76 points hold the line, the gap and the panel, 16 + 12 + 44 = 72, with 4 to
        // spare below.
        make.height().equalTo(open ? selectedHeight : normalHeight);
    });
    bottomContentView_->setAlpha(open ? 1 : 0);
    ui::View* self = this;
    // The new height only takes effect at layout, so forcing layout inside the animation makes the
    // change glide. The alpha was set outside it and switches at once.
    ui::View::animate(kToggleSeconds, 0, {.curve = ui::AnimationCurve::linear}, [self] { self->layoutIfNeeded(); });
    if (toggledBlock) toggledBlock();
}

void PXMInvitationCodeVW::pasteAction() {
    textField_->setText(core::Pasteboard::general().string().value_or(""));
}
