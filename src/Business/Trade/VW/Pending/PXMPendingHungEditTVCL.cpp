#include "Business/Trade/VW/Pending/PXMPendingHungEditTVCL.h"

#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Trade/DTO/PXMTradeDecimalText.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

PXMPendingHungEditTVCL::Range PXMPendingHungEditTVCL::allowedRange(const std::string& currentPrice,
                                                                   const std::string& type, const std::string& range) {
    if (type == "BUY_LIMIT" || type == "SELL_STOP") {
        const std::string max =
            calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, currentPrice, range).value_or("0");
        return {"0", max, "<=", max};
    }
    const std::string min =
        calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, currentPrice, range).value_or("0");
    return {min, kMaximumPrice, ">=", min};
}

void PXMPendingHungEditTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& content = contentView();
    nameLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Pending_PendingPrice"), ui::Font::system(14),
                                                 theme.subtitleColor, ui::TextAlignment::left);
    limitView_ = PXMDigitalEditVW::create();
    // The working price is what the field shows, also beyond the bound: the
    // input would report the bound in its place, which a later quote would
    // then write into the field, and Confirm would send a price nobody typed.
    // The check at Confirm refuses the typed one instead.
    limitView_->setValueChangeBlock(core::weakCallback(this, [](PXMPendingHungEditTVCL& row, const std::string&) {
        if (row.onValueChangeBlock_) row.onValueChangeBlock_(row.shownPrice());
    }));
    infoLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(11), theme.lightTitleColor,
                                                 ui::TextAlignment::right);
    content->addSubview(nameLabel_);
    content->addSubview(limitView_);
    content->addSubview(infoLabel_);
    ui::ConstraintMaker::makeConstraints(*nameLabel_, [&content, &theme](ui::ConstraintMaker& make) {
        make.left().equalTo(*content).offset(theme.xPadding);
        make.top().equalTo(*content).offset(15);
    });
    ui::ConstraintMaker::makeConstraints(*limitView_, [this, &content, &theme](ui::ConstraintMaker& make) {
        make.right().equalTo(*content).offset(-theme.xPadding);
        make.centerY().equalTo(*nameLabel_);
        make.width().equalTo(180);
        make.height().equalTo(PXMDigitalEditVW::kFieldHeight);
    });
    ui::ConstraintMaker::makeConstraints(*infoLabel_, [this, &content](ui::ConstraintMaker& make) {
        make.right().equalTo(*limitView_);
        make.top().equalTo(ui::bottomAnchor(*limitView_)).offset(6);
        make.bottom().equalTo(*content).offset(-12);
    });
}

void PXMPendingHungEditTVCL::updateLatest(const std::string& latest, const std::string& type,
                                          const std::string& defaultValue, const std::string& step,
                                          const std::string& rangeLevel, uint64_t decimalPlace) {
    const Range range = allowedRange(latest, type, rangeLevel);
    infoLabel_->setText(BundleEx::localized("Common_Price") + range.sign +
                        decimalPaddedToScale(range.bound, static_cast<int64_t>(decimalPlace)));
    // A price being typed stays as the user left it.
    if (!limitView_->textField()->isEditing()) limitView_->updateTextFiled(defaultValue);
    limitView_->updateDefault(range.bound, step, decimalPlace, range.minValue, range.maxValue);
}

std::string PXMPendingHungEditTVCL::shownPrice() const { return limitView_->textField()->text(); }

bool PXMPendingHungEditTVCL::isLegalValue() const { return limitView_->isLegalValue(); }
