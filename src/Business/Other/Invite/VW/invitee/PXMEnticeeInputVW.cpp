/*
 * Builds the code entry card, sizes it to its wrapped rules and sends the typed code to the
 * server. Edits of the field switch the submit button on and off through p_onFieldTextChanged, and
 * a tap runs p_submitAction, which covers the current screen with a loading indicator and sends
 * the request. The answer is handled without this view: success goes out as a notification,
 * failure as a message on the screen that was covered. fittedHeight and layoutSubviews add up the
 * same constants and have to be changed together.
 */
#include "Business/Other/Invite/VW/invitee/PXMEnticeeInputVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeHeaderCard.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/NotificationCenter.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <limits>

namespace {

constexpr double kEntryMargin = 12;
constexpr double kEntryFieldInset = 30;
constexpr double kEntryFieldHeight = 50;
constexpr double kEntryButtonGap = 20;
constexpr double kEntryButtonHeight = 40;
constexpr double kEntryRuleInset = 12;
constexpr uint32_t kEntryBlueRgb = 0x0057FF;
constexpr uint32_t kEntryGreyRgb = 0xD3D3D3;

}  // namespace

std::shared_ptr<PXMEnticeeInputVW> PXMEnticeeInputVW::create() {
    auto view = std::make_shared<PXMEnticeeInputVW>();
    view->p_setupViews();
    return view;
}

void PXMEnticeeInputVW::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    container_ = addEnticeeHeaderCard(*this);

    inputField_ = std::make_shared<ui::TextField>();
    inputField_->setBackgroundColor(ui::Color::fromRgbValue(0xF3F7FF));
    inputField_->layer()->setCornerRadius(4);
    inputField_->layer()->setBorderWidth(1);
    inputField_->layer()->setBorderColor(ui::Color::fromRgbValue(0x136ADB));
    // The placeholder brings its own font and colour, apart from the larger number font and title
    // colour set below for the typed code.
    inputField_->setAttributedPlaceholder(ui::AttributedString(
        BundleEx::localized("Invite_Friends_Cash_Bind_Fill_Code"),
        {.font = ui::Font::system(15), .foregroundColor = theme.lightTitleColor}));
    inputField_->setTextColor(theme.titleColor);
    inputField_->setFont(CommonKit::numberFontWithFontName("FZDHTJW--GB1-0", 18));
    inputField_->setTextAlignment(ui::TextAlignment::center);
    // The field belongs to this view and keeps the handler, so a strong capture of the view would
    // form a cycle and neither would be freed. The button's handler below captures weakly for the
    // same reason.
    inputField_->addTarget(
        [weak = core::weakSelf(this)](ui::Control&) {
            if (const auto self = weak.lock()) self->p_onFieldTextChanged();
        },
        ui::ControlEvents::editingChanged);
    container_->addSubview(inputField_);

    submitButton_ = std::make_shared<ui::Button>();
    submitButton_->setTitle(BundleEx::localized("Invite_Friends_Cash_Submit"), ui::ControlState::normal);
    submitButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    submitButton_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    submitButton_->setBackgroundImage(zt_imageWithPureColor(ui::Color::fromRgbValue(kEntryBlueRgb)),
                                      ui::ControlState::normal);
    // The grey look hangs on the disabled state alone, so p_onFieldTextChanged needs to change
    // nothing but the enabled flag.
    submitButton_->setBackgroundImage(zt_imageWithPureColor(ui::Color::fromRgbValue(kEntryGreyRgb)),
                                      ui::ControlState::disabled);
    submitButton_->layer()->setCornerRadius(4);
    submitButton_->setClipsToBounds(true);
    handleButtonSingleTapEvent(*submitButton_, ui::ControlEvents::touchUpInside,
                               [weak = core::weakSelf(this)](ui::Button&) {
                                   if (const auto self = weak.lock()) self->p_submitAction();
                               });
    container_->addSubview(submitButton_);

    const std::string rules = "*" + BundleEx::localized("Invite_Friends_Cash_Fill_Tip") + "\n*" +
                              BundleEx::localized("Invite_Friends_Cash_Bind_Tip");
    ruleLabel_ = PXMLabel::labelWithInset({kEntryRuleInset, kEntryRuleInset, kEntryRuleInset, kEntryRuleInset}, rules,
                                          theme.lightTitleColor, ui::Font::system(13), ui::TextAlignment::left);
    // Zero means no limit on lines. The rules can then wrap to the card's width, and fittedHeight
    // measures all of their lines.
    ruleLabel_->setNumberOfLines(0);
    ruleLabel_->setBackgroundColor(ui::Color::fromRgbValue(0xFAFAFA));
    ruleLabel_->layer()->setCornerRadius(4);
    ruleLabel_->setClipsToBounds(true);
    container_->addSubview(ruleLabel_);

    // Comes last because fittedHeight measures ruleLabel_, which has to exist with its text, font
    // and insets already set.
    setFrame({0, 0, width, fittedHeight(width)});
}

double PXMEnticeeInputVW::fittedHeight(double width) const {
    // Two margins lie outside the card and two inside it, beside the rules. A width of 375 leaves
    // 375 - 48 = 327, the same width layoutSubviews gives the label; if the two differed, the text
    // would wrap differently from what was measured.
    const double ruleWidth = width - 4 * kEntryMargin;
    const double ruleHeight = ruleLabel_->sizeThatFits({ruleWidth, std::numeric_limits<double>::max()}).height;
    // The fixed parts add up to 12 + 30 + 50 + 20 + 40 + 12 + 12 = 176, so rules 60 high make the
    // view 236 high.
    return kEntryMargin + kEntryFieldInset + kEntryFieldHeight + kEntryButtonGap + kEntryButtonHeight + kEntryMargin +
           ruleHeight + kEntryMargin;
}

void PXMEnticeeInputVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double cardWidth = bounds().width() - 2 * kEntryMargin;
    container_->setFrame({kEntryMargin, kEntryMargin, cardWidth, bounds().height() - kEntryMargin});
    const double fieldWidth = cardWidth - 2 * kEntryFieldInset;
    inputField_->setFrame({kEntryFieldInset, kEntryFieldInset, fieldWidth, kEntryFieldHeight});
    submitButton_->setFrame(
        {kEntryFieldInset, inputField_->frame().maxY() + kEntryButtonGap, fieldWidth, kEntryButtonHeight});
    const double ruleTop = submitButton_->frame().maxY() + kEntryMargin;
    // The rules take what is left of the card. At a view height of 236 the card is 224 high and
    // ruleTop is 30 + 50 + 20 + 40 + 12 = 152, which leaves 224 - 12 - 152 = 60, just the height
    // measured. In a view too low for them the height stops at zero instead of turning negative.
    ruleLabel_->setFrame({kEntryMargin, ruleTop, cardWidth - 2 * kEntryMargin,
                          std::max(0.0, container_->bounds().height() - kEntryMargin - ruleTop)});
}

void PXMEnticeeInputVW::p_onFieldTextChanged() { submitButton_->setEnabled(!inputField_->text().empty()); }

void PXMEnticeeInputVW::p_submitAction() {
    ui::FirstResponder::endEditing(*this, true);
    // Without a current controller the request is still sent; just the loading indicator and the
    // failure message are left out.
    const auto top = CommonKit::currentViewController();
    if (top) showHUDLoading(*top->view());
    // The screen the loading indicator covers is held until the answer comes.
    PXMEnticeNetwork::postToBindInviterWithInviteCode(inputField_->text(), [top](const PXMResponseResult& result) {
        // The indicator goes before the result is looked at, so both outcomes clear it. It is
        // taken from the captured controller, since another one may be current by the time the
        // answer arrives.
        if (top) dismissHUDLoading(*top->view());
        if (result.isSuccess()) {
            // Neither this call nor the rest of the handler uses the view, so an accepted code is
            // announced even if the card has been removed meanwhile.
            core::NotificationCenter::defaultCenter().post(kInviterBindStatusUpdateNotification);
            return;
        }
        if (top) showHUDMessage(*top->view(), result.responseMessage().value_or(""));
    });
}
