/*
 * Builds three labels on the content view, fills them from a record and places them by hand, the
 * title and dates sharing the first line and the rank below. Filling only asks for a layout pass;
 * that pass measures the title, so where the dates start follows from the title text set last.
 */
#include "Business/Other/Follow/VW/Data/PXMMasterRecordListHeaderVW.h"

#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"

#include <algorithm>

void PXMMasterRecordListHeaderVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    titleL_ = std::make_shared<ui::Label>();
    titleL_->setFont(ui::Font::system(16, ui::FontWeight::bold));
    titleL_->setTextColor(theme.titleColor);
    timeL_ = std::make_shared<ui::Label>();
    timeL_->setFont(ui::Font::system(12, ui::FontWeight::medium));
    timeL_->setTextColor(*ui::Color::fromHex("9296B9"));
    rankL_ = std::make_shared<ui::Label>();
    rankL_->setFont(ui::Font::system(12, ui::FontWeight::bold));
    rankL_->setTextColor(theme.titleColor);
    for (const auto& label : {titleL_, timeL_, rankL_}) contentView()->addSubview(label);
}

void PXMMasterRecordListHeaderVW::setModel(std::shared_ptr<const PXMMasterRecordDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    titleL_->setText(BundleEx::localized("Genius_Become_Genius_Text"));
    timeL_->setText(PXMMasterRecordDTO::dateText(model_->startTime, "MM/dd") + " - " +
                    PXMMasterRecordDTO::dateText(model_->endTime, "MM/dd"));
    rankL_->setText(BundleEx::localized("Genius_Final_Rank") + " NO." + std::to_string(model_->finalRanking));
    setNeedsLayout();
}

void PXMMasterRecordListHeaderVW::layoutSubviews() {
    PXMBaseTableViewHFVW::layoutSubviews();
    const double side = PXMThemeManager::sharedManager().xPadding;
    const double width = bounds().width();
    // The title gets its fitted width up to half the row less the padding, so a long one can't
    // push the dates out: at width 320 with padding 15 the cap is 145.
    const double titleWidth = std::min(titleL_->sizeThatFits({width, 20}).width, std::max(0.0, width / 2 - side));
    titleL_->setFrame({side, 12, titleWidth, 20});
    const double timeX = titleL_->frame().maxX() + 12.5;
    // The title ends at 32, so a top of 16 with a height of 16 puts both bottoms on one line.
    timeL_->setFrame({timeX, titleL_->frame().maxY() - 16, std::max(0.0, width - side - timeX), 16});
    rankL_->setFrame({side, titleL_->frame().maxY() + 4, std::max(0.0, width - 2 * side), 16});
}
