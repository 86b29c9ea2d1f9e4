#include "Business/Trade/VW/Close/PXMClosePositionDetailTVCL.h"

#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"

#include <algorithm>

namespace {

constexpr double kDetailRowSide = 15;

}  // namespace

void PXMClosePositionDetailTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    strip_ = std::make_shared<ui::View>();
    strip_->setBackgroundColor(*ui::Color::fromHex(kStripHex));
    contentView()->addSubview(strip_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(14));
    titleLabel_->setTextColor(theme.titleColor);
    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setFont(ui::Font::system(14));
    contentLabel_->setTextColor(theme.titleColor);
    contentLabel_->setTextAlignment(ui::TextAlignment::right);
    strip_->addSubview(titleLabel_);
    strip_->addSubview(contentLabel_);
}

void PXMClosePositionDetailTVCL::updateTitle(const std::string& title, const std::string& content) {
    titleLabel_->setText(title);
    contentLabel_->setText(content);
    setNeedsLayout();
}

void PXMClosePositionDetailTVCL::updateAttributedContent(const ui::AttributedString& content) {
    contentLabel_->setAttributedText(content);
    setNeedsLayout();
}

void PXMClosePositionDetailTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const double width = std::max(0.0, contentView()->bounds().size.width - 2 * kDetailRowSide);
    strip_->setFrame({kDetailRowSide, 0, width, kRowHeight});
    // The title keeps its width; the value takes what is left.
    const ui::Size title = titleLabel_->sizeThatFits({1e6, kRowHeight});
    const double titleWidth = std::min(title.width, std::max(0.0, width - 2 * kDetailRowSide));
    titleLabel_->setFrame({kDetailRowSide, (kRowHeight - title.height) / 2, titleWidth, title.height});
    const double valueLeft = kDetailRowSide + titleWidth + kDetailRowSide;
    const ui::Size value = contentLabel_->sizeThatFits({1e6, kRowHeight});
    const double valueWidth = std::max(0.0, width - kDetailRowSide - valueLeft);
    contentLabel_->setFrame({valueLeft, (kRowHeight - value.height) / 2, valueWidth, value.height});
}
