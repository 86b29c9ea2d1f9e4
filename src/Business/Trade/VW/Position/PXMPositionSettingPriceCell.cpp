/*
 * Draws a rounded card inside the cell and lays out in it a title and two columns, each a caption
 * over a value. pxm_initUI creates the labels and chains their constraints from the card's top to
 * its bottom; updateOpenPrice later replaces the two value texts. It uses the labels without a
 * null check, so pxm_initUI must have run first.
 */
#include "Business/Trade/VW/Position/PXMPositionSettingPriceCell.h"

#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kPositionSettingPriceCellInset = 15;

std::shared_ptr<ui::Label> whiteLabel(const std::optional<std::string>& text, double size) {
    return createACustomStyleLabelWithText(text, ui::Font::system(size), ui::Color::white(), ui::TextAlignment::left);
}

}  // namespace

void PXMPositionSettingPriceCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& content = contentView();
    card_ = std::make_shared<ui::View>();
    card_->setBackgroundColor(theme.mainColor);
    card_->layer()->setCornerRadius(6);
    content->addSubview(card_);
    // The card stands 15 in from each edge of the content, so content 375 wide gives a card 345
    // wide.
    ui::ConstraintMaker::makeConstraints(*card_, [&content](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*content).offset(kPositionSettingPriceCellInset);
        make.right().bottom().equalTo(*content).offset(-kPositionSettingPriceCellInset);
    });
    titleLabel_ = whiteLabel(BundleEx::localized("SLTP_Setting_Title"), 14);
    openTitleLabel_ = whiteLabel(BundleEx::localized("Position_OpenPrice"), 12);
    openValueLabel_ = whiteLabel(std::string(), 15);
    currentTitleLabel_ = whiteLabel(BundleEx::localized("Position_CurrentPrice"), 12);
    currentValueLabel_ = whiteLabel("0.00", 15);
    for (const auto& label : {titleLabel_, openTitleLabel_, openValueLabel_, currentTitleLabel_, currentValueLabel_}) {
        card_->addSubview(label);
    }
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*card_).offset(kPositionSettingPriceCellInset);
    });
    ui::ConstraintMaker::makeConstraints(*openTitleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*card_).offset(kPositionSettingPriceCellInset);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(10);
    });
    // This label closes the vertical chain that sizes the card: 15, title, 10, caption, 4, value,
    // 15. Without the bottom constraint nothing would tie the card's height to its texts.
    ui::ConstraintMaker::makeConstraints(*openValueLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*openTitleLabel_);
        make.top().equalTo(ui::bottomAnchor(*openTitleLabel_)).offset(4);
        make.bottom().equalTo(*card_).offset(-kPositionSettingPriceCellInset);
    });
    // The second column starts at the card's centre, 172.5 in a card 345 wide. It takes its tops
    // from the first column, so the two rows stay level and it adds nothing to the height chain.
    ui::ConstraintMaker::makeConstraints(*currentTitleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::centerXAnchor(*card_));
        make.top().equalTo(*openTitleLabel_);
    });
    ui::ConstraintMaker::makeConstraints(*currentValueLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*currentTitleLabel_);
        make.top().equalTo(*openValueLabel_);
    });
}

// Both texts are shown as given; rounding and formatting are up to the caller.
void PXMPositionSettingPriceCell::updateOpenPrice(const std::string& openPrice, const std::string& currentPrice) {
    openValueLabel_->setText(openPrice);
    currentValueLabel_->setText(currentPrice);
}
