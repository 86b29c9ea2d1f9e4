/*
 * A grey table cell whose centred label is made on first use and stretched over the content view
 * at layout.
 */
#include "Common/Chart/EIChartIndexCell.h"

#include "ui/controls/Label.h"

namespace {

const ui::Color kIndexCellGrey = ui::Color::rgb255(223, 223, 223);

}  // namespace

EIChartIndexCell::EIChartIndexCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
    setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    setBackgroundColor(kIndexCellGrey);
    contentView()->setBackgroundColor(kIndexCellGrey);
}

const std::shared_ptr<ui::Label>& EIChartIndexCell::nameLabel() {
    if (!nameLabel_) {
        nameLabel_ = std::make_shared<ui::Label>();
        nameLabel_->setTextAlignment(ui::TextAlignment::center);
        // The bold 10-point size is the upper bound: a name wider than the cell is shrunk to fit.
        nameLabel_->setFont(ui::Font::system(10, ui::FontWeight::bold));
        nameLabel_->setAdjustsFontSizeToFitWidth(true);
        contentView()->addSubview(nameLabel_);
    }
    return nameLabel_;
}

void EIChartIndexCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    // Going through the getter makes the label here if nobody has asked for it yet.
    nameLabel()->setFrame(contentView()->bounds());
}
