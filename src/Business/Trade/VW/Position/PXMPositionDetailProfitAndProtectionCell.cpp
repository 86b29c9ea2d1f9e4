/*
 * Adds a payout box beneath the ordinary profit row and fills it from the record bound to a closed
 * deal. The overrides that build, lay out and fill the row call the base class first, and the
 * additions are then stacked below kAmountsBottom. rowHeight adds up the same offsets that
 * layoutSubviews uses, so a gap changed in one must be changed in the other.
 */
#include "Business/Trade/VW/Position/PXMPositionDetailProfitAndProtectionCell.h"

#include "Business/Trade/DTO/PXMMetaTraderClosePositionDetailDTO.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Extension.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr double kProtectionSide = 15;
constexpr double kProtectionCorner = 3;
constexpr double kBadgeWidth = 88;
constexpr double kBadgeHeight = 22;
constexpr double kBadgeAboveBox = 11;
constexpr const char* kProtectionBoxHex = "F5F9FF";

// One device pixel in points, for example 1/3 at a scale of 3. It is a function because the scale
// is known only at run time.
double protectionHairline() { return 1 / ui::Screen::main().scale(); }

}  // namespace

void PXMPositionDetailProfitAndProtectionCell::pxm_initUI() {
    PXMPositionDetailProfitCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& content = contentView();
    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(theme.separatorColor);
    protectionContainer_ = std::make_shared<ui::View>();
    // The result is dereferenced unchecked, which relies on the constant being a valid hex colour.
    protectionContainer_->setBackgroundColor(*ui::Color::fromHex(kProtectionBoxHex));
    setCorner(*protectionContainer_, kProtectionCorner);
    protectionTitleLabel_ = std::make_shared<ui::Label>();
    protectionTitleLabel_->setText(BundleEx::localized("Loss_Protection"));
    protectionTitleLabel_->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    protectionTitleLabel_->setTextColor(theme.titleColor);
    protectionContentLabel_ = std::make_shared<ui::Label>();
    protectionContentLabel_->setFont(ui::Font::system(18, ui::FontWeight::semibold));
    protectionContentLabel_->setTextColor(theme.increasePriceColor);
    protectionContentLabel_->setTextAlignment(ui::TextAlignment::right);
    protectionContainer_->addSubview(protectionTitleLabel_);
    protectionContainer_->addSubview(protectionContentLabel_);
    protectionImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_protection"));
    content->addSubview(line_);
    content->addSubview(protectionContainer_);
    // Added last so that it is drawn over the box. It is a sibling of the box, not its child, so
    // it can rise above the box's top edge.
    content->addSubview(protectionImageView_);
}

void PXMPositionDetailProfitAndProtectionCell::layoutSubviews() {
    PXMPositionDetailProfitCL::layoutSubviews();
    const double width = std::max(0.0, contentView()->bounds().size.width - 2 * kProtectionSide);
    const double lineTop = kAmountsBottom + kLineTop;
    line_->setFrame({kProtectionSide, lineTop, width, protectionHairline()});
    const double boxTop = lineTop + protectionHairline() + kBoxTop;
    protectionContainer_->setFrame({kProtectionSide, boxTop, width, kBoxHeight});
    // The title takes its natural width and the amount gets the rest. In a box 345 wide with a
    // title of 100, the amount starts at 130 and is 345 - 15 - 130 = 200 wide.
    const double titleWidth = protectionTitleLabel_->intrinsicContentSize().width;
    protectionTitleLabel_->setFrame({kProtectionSide, 0, titleWidth, kBoxHeight});
    const double contentLeft = kProtectionSide + titleWidth + kProtectionSide;
    protectionContentLabel_->setFrame({contentLeft, 0, std::max(0.0, width - kProtectionSide - contentLeft), kBoxHeight});
    // The offset of 11 is half the badge's height of 22, so the badge straddles the top edge of
    // the box.
    protectionImageView_->setFrame({kProtectionSide, boxTop - kBadgeAboveBox, kBadgeWidth, kBadgeHeight});
}

// At a scale of 3 the part below kAmountsBottom is 15 + 1/3 + 24 + 54 + 16, about 109.3 points.
double PXMPositionDetailProfitAndProtectionCell::rowHeight() const {
    return kAmountsBottom + kLineTop + protectionHairline() + kBoxTop + kBoxHeight + kBoxBottom;
}

void PXMPositionDetailProfitAndProtectionCell::setClosePositionDetailModel(
    const std::shared_ptr<PXMMetaTraderClosePositionDetailDTO>& deal) {
    PXMPositionDetailProfitCL::setClosePositionDetailModel(deal);
    // A missing deal or a missing bound record gives an empty text. The box is rewritten in that
    // case too, so no amount from an earlier deal stays in it, whereas the base class leaves its
    // labels alone for a null deal.
    const std::string received =
        deal && deal->u_bindRedpackage ? deal->u_bindRedpackage->receiveMoney : std::string();
    const std::string money = PXMMarketUtil::currencyString(received);
    // No amount (or no number) reads "--", without a sign.
    protectionContentLabel_->setText(isPlainDecimalText(received) ? addSymbol(money) : money);
}
