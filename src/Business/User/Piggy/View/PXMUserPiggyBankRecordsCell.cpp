/*
 * Builds a row's three labels once and fills them from a record as often as the row is reused. The
 * amount sits at the right, centred in height, while the time hangs below the title and shares its
 * left edge. pxm_initUI has to run before setModel, which writes to the labels without checking
 * them.
 */
#include "Business/User/Piggy/View/PXMUserPiggyBankRecordsCell.h"

#include "Business/User/Piggy/Model/PXMUserPiggyBankRecordModel.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDateFormatter.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

#include <cstdlib>

namespace {

constexpr double kPiggyRecordInset = 15;
constexpr double kPiggyRecordTimeGap = 12;

}  // namespace

void PXMUserPiggyBankRecordsCell::pxm_initUI() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    amountLabel_ = std::make_shared<ui::Label>();
    amountLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Bold", 18));
    amountLabel_->setTextColor(theme.increasePriceColor);
    amountLabel_->setTextAlignment(ui::TextAlignment::right);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    timeLabel_ = std::make_shared<ui::Label>();
    timeLabel_->setFont(ui::Font::system(14));
    timeLabel_->setTextColor(theme.lightTitleColor);
    // Each label joins the content view before its constraints are made, because a constraint
    // needs both views in one hierarchy; the title comes before the time, which is tied to it.
    pxm_addChildView(*contentView(), amountLabel_);
    pxm_createMasonries(*amountLabel_, [this](ui::ConstraintMaker& make) {
        // Negative, as a positive offset would push the label past the right edge.
        make.right().equalTo(*contentView()).offset(-kPiggyRecordInset);
        make.centerY().equalTo(*contentView());
    });
    pxm_addChildView(*contentView(), titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*contentView()).offset(kPiggyRecordInset);
    });
    pxm_addChildView(*contentView(), timeLabel_);
    pxm_createMasonries(*timeLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kPiggyRecordTimeGap);
    });
}

void PXMUserPiggyBankRecordsCell::setModel(const std::shared_ptr<const PXMUserPiggyBankRecordModel>& record) {
    if (!record) return;
    titleLabel_->setText(record->name.value_or(""));
    // An absent amount leaves "+$" alone.
    amountLabel_->setText("+$" + record->amount.value_or(""));
    // A double holds millisecond counts of this size exactly, such as 1700000000000. An absent,
    // empty or non-numeric time becomes 0 and is shown as the start of 1970.
    const double milliseconds = std::strtod(record->time.value_or("0").c_str(), nullptr);
    timeLabel_->setText(PXMDateFormatter::stringFromTimeInteval(milliseconds, "HH:mm:ss, dd MMM yyyy", false));
}
