/*
 * Lays out the lots row and turns taps and typing into one stream of lot values for the form.
 * Typed values come from the input's change block, quick options from onValueButtonAction; both
 * end in onLotChangedBlock_. In the other direction the form pushes the symbol's limits, options
 * and deposit state through updateLots. Which option is selected lives only in the buttons, and
 * that state decides whether the next tap replaces the lots or adds to them.
 */
#include "Business/Quotation/VW/detail/PXMMarketLotTVCL.h"

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIImage+PureColor.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <array>

namespace {

constexpr double kTitleLeft = 20;
constexpr double kLotTitleTop = 15;
constexpr double kTitleHeight = 20;
constexpr double kInputRight = 15;
constexpr double kOptionsTop = 20;
constexpr double kDepositHeight = 26;
constexpr double kDepositExtraWidth = 32;
constexpr double kDepositInset = 15;
constexpr double kDepositImageGap = 6;
const ui::Color kOptionColor = ui::Color::rgb255(0xF9, 0xF9, 0xF9);
const ui::Color kDepositBackground = ui::Color::rgb255(0xF6, 0xF6, 0xF6);
// The endings of lots still being typed, shown as they are.
constexpr std::array<std::string_view, 4> kTypingEndings{".", ".0", ".00", ".000"};

}  // namespace

void PXMMarketLotTVCL::pxm_initUI() {
    const auto& content = contentView();
    content->addSubview(nameLabel());
    content->addSubview(digigtalView());
    content->addSubview(depositButton());
    ui::ConstraintMaker::makeConstraints(*nameLabel(), [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(*content).offset(kTitleLeft);
        make.top().equalTo(*content).offset(kLotTitleTop);
        make.height().equalTo(kTitleHeight);
    });
    ui::ConstraintMaker::makeConstraints(*digigtalView(), [this, &content](ui::ConstraintMaker& make) {
        make.right().equalTo(*content).offset(-kInputRight);
        // The input's own field fixes its height.
        make.centerY().equalTo(*nameLabel());
    });
    // Comes last because the option buttons hang below nameLabel and the deposit button is
    // expected to be in the content view already.
    setupOptionButtons();
}

const std::shared_ptr<ui::Label>& PXMMarketLotTVCL::nameLabel() {
    if (!nameLabel_) {
        nameLabel_ = std::make_shared<ui::Label>();
        nameLabel_->setText(BundleEx::localized("Deal_Lot"));
        nameLabel_->setTextAlignment(ui::TextAlignment::center);
        nameLabel_->setFont(ui::Font::system(14, ui::FontWeight::medium));
        nameLabel_->setTextColor(PXMThemeManager::sharedManager().subtitleColor);
    }
    return nameLabel_;
}

// Built on first use, like the label and the deposit button, so setLots can reach the input before
// pxm_initUI has run.
const std::shared_ptr<PXMDigitalEditVW>& PXMMarketLotTVCL::digigtalView() {
    if (!digigtalView_) {
        digigtalView_ = PXMDigitalEditVW::create();
        // Until the form's first update gives the symbol's own settings.
        digigtalView_->updateDefault("0.01", "0.1", 2, "0.01", "40");
        digigtalView_->setValueChangeBlock(
            core::weakCallback(this, [](PXMMarketLotTVCL& row, const std::string& value) {
                if (row.onLotChangedBlock_) row.onLotChangedBlock_(value);
            }));
    }
    return digigtalView_;
}

const std::shared_ptr<ui::Button>& PXMMarketLotTVCL::depositButton() {
    if (!depositButton_) {
        const auto& theme = PXMThemeManager::sharedManager();
        depositButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
        depositButton_->setTitle(BundleEx::localized("Capital_Deposit") + ">", ui::ControlState::normal);
        depositButton_->setTitleColor(theme.blueColor, ui::ControlState::normal);
        depositButton_->titleLabel()->setFont(ui::Font::system(13));
        depositButton_->setImage(ui::Image::named("orvel_image_deposit"), ui::ControlState::normal);
        zt_horizontalCenterImageAndTitle(*depositButton_, kDepositImageGap);
        depositButton_->setBackgroundColor(kDepositBackground);
        depositButton_->layer()->setCornerRadius(kDepositHeight / 2);
        // Measured only after title, font, image and gap are set, since the fitted width becomes a
        // fixed constraint below. A later change of title would not widen the button.
        depositButton_->sizeToFit();
        const double width = depositButton_->frame().width() + kDepositExtraWidth;
        // Stays hidden until an updateLots call passes kDepositShown; kDepositUnchanged leaves it
        // hidden.
        depositButton_->setHidden(true);
        depositButton_->addTarget(core::weakCallback(this, [](PXMMarketLotTVCL& row, auto&&...) {
                                      row.onDepositAction();
                                  }),
                                  ui::ControlEvents::touchUpInside);
        ui::ConstraintMaker::makeConstraints(*depositButton_, [width](ui::ConstraintMaker& make) {
            make.width().equalTo(width);
            make.height().equalTo(kDepositHeight);
        });
    }
    return depositButton_;
}

// Meant to run once: each call appends four more buttons to valuesBtnArray_, whose positions must
// match the indexes of optionsArray_.
void PXMMarketLotTVCL::setupOptionButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& content = contentView();
    ui::ConstraintMaker::makeConstraints(*depositButton(), [&content](ui::ConstraintMaker& make) {
        // One negative offset serves both edges, as right and bottom both move inwards. The button
        // takes 15 + 26 = 41 from the bottom, so options ending 60 above it leave a gap of 19.
        make.right().bottom().equalTo(*content).offset(-kDepositInset);
    });
    for (std::size_t index = 0; index < kOptionCount; ++index) {
        auto button = std::make_shared<ui::Button>(ui::ButtonType::custom);
        // The tag carries the option index to the tap handler: 1000 for the first button, 1003 for
        // the last.
        button->setTag(kOptionTagBase + static_cast<int>(index));
        button->titleLabel()->setFont(ui::Font::system(13));
        button->setTitleColor(theme.titleColor, ui::ControlState::normal);
        button->setBackgroundImage(zt_imageWithPureColor(kOptionColor), ui::ControlState::normal);
        button->setBackgroundImage(zt_imageWithPureColor(theme.backgroundColor), ui::ControlState::selected);
        // Background and title follow the selected state by themselves, but the border has one
        // colour for all states. onValueButtonAction therefore has to recolour it whenever the
        // selection moves.
        button->layer()->setBorderColor(kOptionColor);
        button->layer()->setBorderWidth(0.5);
        button->layer()->setCornerRadius(1);
        button->addTarget(core::weakCallback(this, [](PXMMarketLotTVCL& row, ui::Control& sender, auto&&...) {
                              // The cast holds because this handler is attached to ui::Button
                              // objects only.
                              row.onValueButtonAction(static_cast<ui::Button&>(sender));
                          }),
                          ui::ControlEvents::touchUpInside);
        content->addSubview(button);
        // Four buttons centred with equal gaps between them.
        const double offset = (static_cast<double>(index) - (kOptionCount - 1) / 2.0) * (kOptionWidth + kOptionGap);
        ui::ConstraintMaker::makeConstraints(*button, [this, &content, offset](ui::ConstraintMaker& make) {
            // With width 50 and gap 24 the step is 74, so the offsets are -111, -37, 37 and 111.
            // The middle index is 1.5, which is why the division is by 2.0 and not by an integer.
            make.centerX().equalTo(*content).offset(offset);
            make.top().equalTo(ui::bottomAnchor(*nameLabel())).offset(kOptionsTop);
            make.width().equalTo(kOptionWidth);
            make.height().equalTo(kOptionHeight);
        });
        valuesBtnArray_.push_back(std::move(button));
    }
    // All four buttons share top and height, so pinning the first one is enough to fix the row's
    // height. The constraint is kept because updateLots moves it to make room for the deposit
    // link.
    optionsBottom_ = ui::ConstraintMaker::makeConstraints(*valuesBtnArray_.front(), [&content](ui::ConstraintMaker& make) {
                         make.bottom().equalTo(*content).offset(-kOptionsBottom);
                     }).front();
}

void PXMMarketLotTVCL::setLots(const std::string& lots) {
    lots_ = lots;
    digigtalView()->setDefaultValue(lots);
}

void PXMMarketLotTVCL::setOptionsArray(const std::vector<std::string>& options) {
    optionsArray_ = options;
    // Runs over the buttons, not the options: a fifth option is stored but gets no button.
    // Selection is not touched, so a selected button stays selected when a new quote brings the
    // options again, and its next tap still adds.
    for (std::size_t index = 0; index < valuesBtnArray_.size(); ++index) {
        const auto& button = valuesBtnArray_[index];
        if (index < options.size()) {
            button->setTitle(options[index], ui::ControlState::normal);
            button->setTitle("+" + options[index], ui::ControlState::selected);
        } else {
            button->setTitle("", ui::ControlState::normal);
        }
    }
}

std::string PXMMarketLotTVCL::displayedLots(const std::string& lots) {
    for (const std::string_view ending : kTypingEndings) {
        // Each ending starts with the point, so "1." and "1.0" are returned untouched while "1.50"
        // matches none and goes on to be trimmed to "1.5". Trimming "1.0" at once would keep the
        // user from ever typing "1.05".
        if (lots.ends_with(ending)) return lots;
    }
    return trimmedDecimalText(lots).value_or("0");
}

std::string PXMMarketLotTVCL::addedLots(const std::string& option, const std::string& shown,
                                        const std::string& maximum) {
    // If the sum cannot be calculated, the option alone stands in for it and is still held to the
    // maximum below.
    const std::string sum =
        calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, option, shown).value_or(option);
    // Option "0.5" on shown "0.3" gives 0.8; with a maximum of "0.6" the result is "0.6".
    return PXMMarketUtil::compare(sum, maximum) > 0 ? maximum : sum;
}

// Needs pxm_initUI first unless showDeposit is kDepositUnchanged, because optionsBottom_ is
// created there and is used without a null check. The member lots_ is not changed here, only by
// setLots.
void PXMMarketLotTVCL::updateLots(const std::string& lots, const std::string& step, uint64_t decimalPlace,
                                  const std::string& minValue, const std::string& maxValue,
                                  const std::vector<std::string>& options, uint64_t showDeposit) {
    // The input gets the lots twice: unaltered as its default value, and through displayedLots as
    // its text.
    digigtalView()->updateDefault(lots, step, decimalPlace, minValue, maxValue);
    digigtalView()->updateTextFiled(displayedLots(lots));
    setOptionsArray(options);
    // Leaves before both the spacing and the visibility, which have to change together: a visible
    // link without the larger spacing would lie over the options.
    if (showDeposit == kDepositUnchanged) return;
    const bool shown = showDeposit == kDepositShown;
    // Negative because the buttons end above the content's bottom edge: -60 with the link, -20
    // without. Any state other than kDepositShown counts as hidden here.
    optionsBottom_->setConstant(-(shown ? kOptionsBottomWithDeposit : kOptionsBottom));
    depositButton()->setHidden(!shown);
    contentView()->layoutIfNeeded();
}

void PXMMarketLotTVCL::onValueButtonAction(ui::Button& button) {
    const auto& theme = PXMThemeManager::sharedManager();
    // A tag below the base gives a negative number that becomes a huge unsigned one, so the single
    // range check below rejects it as well.
    const std::size_t index = static_cast<std::size_t>(button.tag() - kOptionTagBase);
    // A button without an option changes nothing.
    if (index >= optionsArray_.size()) return;
    // Must be read before the button is selected further down, or a first tap would already count
    // as a repeat. For option "0.1" the first tap gives 0.1 and the second 0.1 + 0.1 = 0.2.
    const bool isAddition = button.isSelected();
    // Clearing the others makes the selection exclusive, so going back to an earlier option starts
    // again from its plain value.
    for (const auto& other : valuesBtnArray_) {
        if (other.get() == &button) continue;
        other->setSelected(false);
        other->layer()->setBorderColor(kOptionColor);
    }
    button.setSelected(true);
    button.layer()->setBorderColor(theme.titleColor);
    const std::string& option = optionsArray_[index];
    // A copy, not a reference: the block called at the end may lead back into updateLots, which
    // replaces optionsArray_ and with it the string behind option.
    const std::string newLots =
        isAddition ? addedLots(option, digigtalView()->textField()->text(), digigtalView()->maxValue()) : option;
    digigtalView()->updateTextFiled(newLots);
    if (onLotChangedBlock_) onLotChangedBlock_(newLots);
}

void PXMMarketLotTVCL::onDepositAction() {
    const std::string route = PXMRouter::urlWithScheme("vexlin", "qzr", "/account/recharge");
    // The sheet is held weakly, so the row does not keep it alive. While it exists the route opens
    // from its dismissal callback, which needs its own copy of route; with no sheet set, or one
    // already gone, the route opens directly.
    if (const auto sheet = alertSheetView_.lock()) {
        sheet->doDismissAlertAndSheetView([route] { PXMRouter::openURLString(route); });
        return;
    }
    PXMRouter::openURLString(route);
}
