/*
 * Builds a pop-up of fixed size from one fired-alert record. setupViews stacks picture, symbol and
 * text from the top and puts two buttons side by side along the bottom; the positions come from
 * constants, not from measured text. One button only dismisses, the other goes through openDetail,
 * which hands the routing step to the dismissal. Both setupViews and openDetail dereference the
 * record, so viewWithModel has to be given one that is not null.
 */
#include "Business/Quotation/VW/warning/PXMMarketWarningAT.h"

#include "Business/Quotation/DTO/PXMMarketWarningNotificationDTO.h"
#include "Extension/NSString+Base64.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMMarketWarningATHandler.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <limits>

namespace {

constexpr double kFiredCorner = 9;
constexpr double kFiredImageHeight = 131;
constexpr double kFiredSide = 15;
constexpr double kFiredTitleGap = 12;
constexpr double kFiredTitleHeight = 24;
constexpr double kFiredContentGap = 10;
constexpr double kFiredButtonHeight = 48;
constexpr double kFiredTitleFont = 18;
constexpr double kFiredContentFont = 13;
constexpr double kFiredButtonFont = 13;

}  // namespace

std::shared_ptr<PXMMarketWarningAT> PXMMarketWarningAT::viewWithModel(
    std::shared_ptr<PXMMarketWarningNotificationDTO> model) {
    return create<PXMMarketWarningAT>(std::move(model));
}

PXMMarketWarningAT::PXMMarketWarningAT(std::shared_ptr<PXMMarketWarningNotificationDTO> model)
    : model_(std::move(model)) {}

// Turns the fixed width into a share of the shorter screen side: 248 on a side of 375 gives about
// 0.66. A wider screen gets a smaller share, which keeps the pop-up at 248.
double PXMMarketWarningAT::widthAdaptePercent() const { return kWidth / ui::Screen::main().shorterSide(); }

// Puts the button on the bottom edge, its top at 295 - 48 = 247, and makes it 124 wide, so that x
// values of 0 and 124 fill the width without gap or overlap.
std::shared_ptr<ui::Button> PXMMarketWarningAT::makeButton(const std::string& title, const ui::Color& color,
                                                           double x) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title, ui::ControlState::normal);
    button->setTitleColor(color, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(kFiredButtonFont, ui::FontWeight::medium));
    button->setFrame({x, kHeight - kFiredButtonHeight, kWidth / 2, kFiredButtonHeight});
    addSubview(button);
    return button;
}

void PXMMarketWarningAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    // Keeps the origin that the base has left and replaces only the size.
    setFrame({frame().origin.x, frame().origin.y, kWidth, kHeight});
    setBackgroundColor(ui::Color::white());
    layer()->setCornerRadius(kFiredCorner);
    // The picture reaches into both top corners, so without clipping it would cover the rounding.
    setClipsToBounds(true);

    topImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_warning_alert"));
    topImageView_->setFrame({0, 0, kWidth, kFiredImageHeight});
    addSubview(topImageView_);
    const double inner = kWidth - 2 * kFiredSide;
    const double titleTop = kFiredImageHeight + kFiredTitleGap;
    titleL_ = createACustomStyleLabelWithText(model_->symbolCode.value_or(""),
                                              ui::Font::system(kFiredTitleFont, ui::FontWeight::medium),
                                              theme.titleColor, ui::TextAlignment::center);
    titleL_->setFrame({kFiredSide, titleTop, inner, kFiredTitleHeight});
    addSubview(titleL_);
    contentL_ = createACustomStyleLabelWithText("", ui::Font::system(kFiredContentFont), theme.subtitleColor,
                                                ui::TextAlignment::center);
    contentL_->setNumberOfLines(0);
    contentL_->setAttributedText(model_->u_attr());
    const double contentTop = titleTop + kFiredTitleHeight + kFiredContentGap;
    // The text gets what is left between title and buttons: it starts at 131 + 12 + 24 + 10 = 177
    // and ends at 247, so it has 70 in height however long it is.
    contentL_->setFrame({kFiredSide, contentTop, inner, kHeight - kFiredButtonHeight - contentTop});
    addSubview(contentL_);

    iknowB_ = makeButton(BundleEx::localized("Btn_IKnow"), theme.titleColor, 0);
    // The pop-up owns its buttons, so the actions hold it weakly; a strong pointer here would keep
    // it alive after it is dismissed.
    handleButtonSingleTapEvent(*iknowB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketWarningAT& self, ui::Button&) {
                                   self.doDismissAlertAndSheetView();
                               }));
    detailB_ = makeButton(BundleEx::localized("Message_SeaDetail"), theme.mainColor, kWidth / 2);
    handleButtonSingleTapEvent(*detailB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketWarningAT& self, ui::Button&) {
                                   self.openDetail();
                               }));
}

void PXMMarketWarningAT::openDetail() {
    // The code comes from the push: encoded, it stays one value of the link's query.
    const std::string link = std::string(PXMMarketWarningATHandler::kDetailLink) +
                             zt_stringByURLEncode(model_->symbolCode.value_or(""));
    // The link is complete before the dismissal starts and is captured by value, so the block does
    // not depend on the pop-up still existing when it runs.
    doDismissAlertAndSheetView([link] { PXMRouter::openURLString(link); });
}
