/*
 * Shows two amounts the form hands over and opens an explanation on a tap. The views are created
 * in pxm_initUI and not on demand, so that has to run before updateMargin, which writes straight
 * into the labels. The row calculates nothing and keeps no amounts; what the labels show is the
 * last update.
 */
#include "Business/Quotation/VW/detail/PXMMarketMarginTVCL.h"

#include "Business/Common/Text/PXMCommonTextSTVW.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kInset = 15;
constexpr double kMarginTitleTop = 20;
constexpr double kTipSize = 16;
constexpr double kTipGap = 2;
constexpr double kFreeMarginTop = 10;
constexpr double kFreeMarginBottom = 20;

}  // namespace

void PXMMarketMarginTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& content = contentView();
    marginTitleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Margin_Required"), ui::Font::system(14),
                                                        theme.subtitleColor, ui::TextAlignment::left);
    tipButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    tipButton_->setImage(ui::Image::named("orvel_image_trade_question"), ui::ControlState::normal);
    // The row owns the button, so a handler that held the row strongly would form a cycle and keep
    // both alive.
    tipButton_->addTarget(core::weakCallback(this, [](PXMMarketMarginTVCL& row, auto&&...) { row.onTipAction(); }),
                          ui::ControlEvents::touchUpInside);
    // Created without text, as there is no amount until the first updateMargin.
    marginLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(16, ui::FontWeight::semibold),
                                                   theme.titleColor, ui::TextAlignment::right);
    freeMarginLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13), theme.lightTitleColor,
                                                       ui::TextAlignment::right);
    // The list's element type converts labels and button alike to ui::View pointers, so one loop
    // can add them. All are in the content view before the constraints that tie them to one
    // another are made.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{marginTitleLabel_, tipButton_,
                                                                              marginLabel_, freeMarginLabel_})
        content->addSubview(view);

    ui::ConstraintMaker::makeConstraints(*marginTitleLabel_, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(*content).offset(kInset);
        make.top().equalTo(*content).offset(kMarginTitleTop);
    });
    ui::ConstraintMaker::makeConstraints(*tipButton_, [this](ui::ConstraintMaker& make) {
        // Tied to the title's right edge, so the question mark follows the length of the localised
        // title.
        make.left().equalTo(ui::rightAnchor(*marginTitleLabel_)).offset(kTipGap);
        make.centerY().equalTo(*marginTitleLabel_);
        make.width().height().equalTo(kTipSize);
    });
    ui::ConstraintMaker::makeConstraints(*marginLabel_, [this, &content](ui::ConstraintMaker& make) {
        make.right().equalTo(*content).offset(-kInset);
        // Title and amount have different font sizes, 14 and 16, so they are aligned by their
        // centres and not by their tops.
        make.centerY().equalTo(*marginTitleLabel_);
    });
    ui::ConstraintMaker::makeConstraints(*freeMarginLabel_, [this, &content](ui::ConstraintMaker& make) {
        // Takes its right edge from the amount above, which leaves kInset applied in one place for
        // both.
        make.right().equalTo(*marginLabel_);
        make.top().equalTo(ui::bottomAnchor(*marginLabel_)).offset(kFreeMarginTop);
        // Closes the vertical chain from the content's top through title, amount and free margin
        // to its bottom; without it the labels would not determine the row's height.
        make.bottom().equalTo(*content).offset(-kFreeMarginBottom);
    });
}

void PXMMarketMarginTVCL::updateMargin(const std::optional<std::string>& margin,
                                       const std::optional<std::string>& freeMargin) {
    marginLabel_->setText(PXMMarketUtil::currencyString(margin));
    // Title and amount form one string, so a missing free margin still shows its title, followed
    // by "--".
    freeMarginLabel_->setText(BundleEx::localized("USDT_Avaiable") + ": " + PXMMarketUtil::currencyString(freeMargin));
}

void PXMMarketMarginTVCL::onTipAction() {
    // Each tap builds a new sheet, and the row keeps no pointer to it.
    const auto sheet = PXMCommonTextSTVW::viewWithTitle(BundleEx::localized("Margin_Required"),
                                                        BundleEx::localized("Margin_Description"));
    // The row knows no controller of its own, so the one current at the moment of the tap is asked
    // for.
    sheet->showSheetViewStyleOnParentController(PXMRouter::currentViewController());
}
