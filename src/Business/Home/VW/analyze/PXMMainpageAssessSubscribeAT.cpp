/*
 * Builds the subscription confirmation from top to bottom and runs the steps that follow its
 * closing. setupViews places each view under the one before it and takes the alert's height from
 * the last button. Whether the user has an e-mail address decides the extra text, the buttons and
 * the handler of the first one. The follow-up steps are static and look up the current screen when
 * they run, so they do not depend on the alert still existing.
 */
#include "Business/Home/VW/analyze/PXMMainpageAssessSubscribeAT.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Me/VC/PXMEmailEditVC.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/text/AttributedString.h"

namespace {

constexpr double kAssessCornerRadius = 10;
constexpr ui::Size kAssessPictureSize{70, 60};
constexpr double kAssessPictureTop = 18;
constexpr double kAssessSide = 20;
constexpr double kAssessContentTop = 10;
constexpr double kAssessLineTop = 10;
constexpr double kAssessButtonGap = 5;
constexpr double kAssessButtonHeight = 30;
constexpr double kAssessLineSpacing = 3;
constexpr const char* kAssessActionColor = "0046F5";

// Shared by the message and the mail hint, so that the two parts of the one label differ in font
// and colour but not in alignment, spacing or wrapping.
ui::TextAttributes assessText(const ui::Font& font, const ui::Color& color) {
    ui::ParagraphStyle paragraph;
    paragraph.alignment = ui::TextAlignment::justified;
    paragraph.lineSpacing = kAssessLineSpacing;
    paragraph.lineBreakMode = ui::LineBreakMode::charWrap;
    return ui::TextAttributes{.font = font, .foregroundColor = color, .paragraphStyle = paragraph};
}

}  // namespace

// Delegates with the localized default message. setupViews later puts the symbol code into it, so
// a custom content passed to the other constructor is treated as a format as well.
PXMMainpageAssessSubscribeAT::PXMMainpageAssessSubscribeAT(std::string symbolCode)
    : PXMMainpageAssessSubscribeAT(std::move(symbolCode), BundleEx::localized("Market_Analysize_Subscribe_Tip")) {}

PXMMainpageAssessSubscribeAT::PXMMainpageAssessSubscribeAT(std::string symbolCode, std::string content)
    : symbolCode_(std::move(symbolCode)), content_(std::move(content)) {}

// A share of the screen's shorter side, not a width in points: at 375 it is 282 / 375 = 0.752. The
// share shrinks as the screen grows, which keeps the product at 282.
double PXMMainpageAssessSubscribeAT::widthAdaptePercent() const { return kWidth / zt_shorterSide(); }

void PXMMainpageAssessSubscribeAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    setBackgoundTapDismissEnable(true);
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setCorner(*this, kAssessCornerRadius);
    setClipsToBounds(true);
    // Read after the base class's setupViews, since all the frames below depend on this width. At
    // 282 the text gets 282 - 2 * 20 = 242, and the picture starts at (282 - 70) / 2 = 106.
    const double width = frame().size.width;
    const double textWidth = width - 2 * kAssessSide;

    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_analyze_subscribe"));
    imageView_->setFrame(ui::Rect((width - kAssessPictureSize.width) / 2, kAssessPictureTop, kAssessPictureSize.width,
                                  kAssessPictureSize.height));
    addSubview(imageView_);

    titleL_ = createACustomStyleLabelWithText(BundleEx::localized("Market_Analysize_Subscribe_Success"),
                                              ui::Font::system(16, ui::FontWeight::bold), theme.titleColor,
                                              ui::TextAlignment::center);
    // The height limit is only room to measure in; the label gets the height its text needs at
    // this width. The title starts right at the picture's lower edge, 18 + 60 = 78.
    const double titleHeight = titleL_->sizeThatFits({textWidth, 1000}).height;
    titleL_->setFrame(ui::Rect(kAssessSide, imageView_->frame().maxY(), textWidth, titleHeight));
    addSubview(titleL_);

    contentL_ = std::make_shared<ui::Label>();
    // Zero lifts the line limit, so the message can wrap onto as many lines as it needs.
    contentL_->setNumberOfLines(0);
    ui::AttributedString text(stringWithFormat(content_, {symbolCode_}),
                              assessText(ui::Font::system(14, ui::FontWeight::medium), theme.titleColor));
    // Asked once and kept, so that the hint, the button titles and the handlers agree with each
    // other throughout the setup.
    const bool offersMail = !p_hasEmail();
    if (offersMail) {
        // The hint joins the same label after a blank line, so a single measurement covers both
        // texts.
        text.append(ui::AttributedString("\n\n" + BundleEx::localized("Market_Analysize_Subscribe_Mail_Tip"),
                                         assessText(ui::Font::system(12, ui::FontWeight::medium), theme.subtitleColor)));
    }
    contentL_->setAttributedText(text);
    // Must follow setAttributedText, because the height depends on the final text including the
    // hint. The line, the buttons and the alert's own height all build on it.
    const double contentHeight = contentL_->sizeThatFits({textWidth, 10000}).height;
    contentL_->setFrame(ui::Rect(kAssessSide, titleL_->frame().maxY() + kAssessContentTop, textWidth, contentHeight));
    addSubview(contentL_);

    auto line = std::make_shared<ui::View>(ui::Rect(kAssessSide, contentL_->frame().maxY() + kAssessLineTop, textWidth,
                                                    theme.separatorHeight));
    line->setBackgroundColor(theme.separatorColor);
    addSubview(line);

    const ui::Color action = ui::Color::fromHex(kAssessActionColor).value_or(theme.mainColor);
    // The alert holds its buttons, so a handler that held the alert strongly would form a cycle;
    // the weak callback avoids that. It passes no follow-up of its own and leaves the next step to
    // the dismiss block set at the end.
    const auto closeWithPushCheck = core::weakCallback(this, [](PXMMainpageAssessSubscribeAT& self, ui::Control&) {
        self.doDismissAlertAndSheetView();
    });
    firstButton_ = makeButton(offersMail ? "Market_Analysize_Subscribe_Bind_Mail" : "Btn_Confirm", action,
                              line->frame().maxY() + kAssessButtonGap);
    // Tracks the lowest button, which sets the alert's height further down.
    ui::Button* last = firstButton_.get();
    if (offersMail) {
        firstButton_->addTarget(core::weakCallback(this, [](PXMMainpageAssessSubscribeAT& self, ui::Control&) {
                                    // Binding hands its own follow-up to the dismissal, so that
                                    // the e-mail screen is pushed onto the page below and not
                                    // while the alert is still up.
                                    self.doDismissAlertAndSheetView(&PXMMainpageAssessSubscribeAT::p_bindMail);
                                }),
                                ui::ControlEvents::touchUpInside);
        giveUpButton_ = makeButton("Market_Analysize_Subscribe_Give_Up", theme.subtitleColor, firstButton_->frame().maxY());
        giveUpButton_->addTarget(closeWithPushCheck, ui::ControlEvents::touchUpInside);
        last = giveUpButton_.get();
    } else {
        firstButton_->addTarget(closeWithPushCheck, ui::ControlEvents::touchUpInside);
    }
    ui::Rect frame = this->frame();
    // The height is known only now. With the separator ending at 200, the first button spans 205
    // to 235 and the alert is 240 high; a second button spans 235 to 265 and makes it 270.
    frame.size.height = last->frame().maxY() + kAssessButtonGap;
    setFrame(frame);
    setOnDismissBlock(&PXMMainpageAssessSubscribeAT::p_checkPush);
}

// Buttons span the full width of the alert and are added to it here; the caller only attaches the
// handler. The alert's width must be final by then, because it is copied into the button's frame.
std::shared_ptr<ui::Button> PXMMainpageAssessSubscribeAT::makeButton(const char* titleKey, const ui::Color& color,
                                                                     double top) {
    auto button = createACustomStyleButtonWith(BundleEx::localized(titleKey), color,
                                               ui::Font::system(15, ui::FontWeight::medium));
    button->setFrame(ui::Rect(0, top, frame().size.width, kAssessButtonHeight));
    addSubview(button);
    return button;
}

// No signed-in user, a missing address and an empty one all count as having no e-mail.
bool PXMMainpageAssessSubscribeAT::p_hasEmail() {
    const auto& user = PXMUserManager::sharedManager().user();
    return user && user->email && !user->email->empty();
}

void PXMMainpageAssessSubscribeAT::p_bindMail() {
    const auto screen = PXMRouter::currentViewController();
    const auto navigation = screen ? screen->navigationController() : nullptr;
    // Without a current screen, or with one outside a navigation stack, there is nowhere to push,
    // and the request ends quietly.
    if (!navigation) return;
    const auto mail = PXMEmailEditVC::initWithLocation(PXMEmailEditVC::kLocationAnalysis);
    mail->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(mail, true);
}

void PXMMainpageAssessSubscribeAT::p_checkPush() {
    // Nothing is asked when the push switch is already on.
    if (PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeNewsAnalysisPush)) return;
    // Only the second action carries a handler, so cancelling leaves the switch as it is.
    const auto alert = PXMAlertVW::viewWithTitle(
        std::string(), BundleEx::localized("Market_Analysize_Push_Close_Tip"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
         PXMAlertAction::actionWithTitle(BundleEx::localized("Deal_Warning_Open"), 1,
                                         &PXMMainpageAssessSubscribeAT::p_openPush)});
    alert->showAlertViewStyleOnParentController(PXMRouter::currentViewController());
}

void PXMMainpageAssessSubscribeAT::p_openPush() {
    const auto screen = PXMRouter::currentViewController();
    // The update finishes later, and the screen may be gone by then. A weak reference lets it go
    // instead of keeping it alive for the reply.
    const std::weak_ptr<ui::ViewController> weakScreen = screen;
    if (screen && screen->isViewLoaded()) showHUDLoading(*screen->view());
    PXMCommonSwitchManager::updateSwitchForType(PXMCommonSwitchTypeNewsAnalysisPush, true, [weakScreen] {
        const auto shown = weakScreen.lock();
        if (!shown || !shown->isViewLoaded()) return;
        // The loading sign is removed from the same screen that showed it, whatever the result,
        // even if another screen has become current since.
        dismissHUDLoading(*shown->view());
        // The callback receives no result, so the switch itself is read again; the success message
        // appears only if it is now on.
        if (PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeNewsAnalysisPush)) {
            showHUDMessage(*shown->view(), BundleEx::localized("Record_Status_SUCCESS"));
        }
    });
}
