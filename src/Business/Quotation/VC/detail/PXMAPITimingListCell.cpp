#include "Business/Quotation/VC/detail/PXMAPITimingListCell.h"

#include "Business/Quotation/VC/detail/PXMAPITimingRecord.h"
#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "Util/DateFormatter.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr double kSide = 16;
constexpr double kEdge = 12;
constexpr double kLineGap = 6;
constexpr double kDurationMinWidth = 80;
constexpr double kNameDurationGap = 10;
// The platform's orange: slow, short of the red of very slow.
const ui::Color kSlowColor = ui::Color::rgb255(255, 149, 0);

const DateFormatter& timeFormatter() {
    static const DateFormatter shared("HH:mm:ss.SSS");
    return shared;
}

}  // namespace

PXMAPITimingListCell::PXMAPITimingListCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
    setupViews();
}

ui::Color PXMAPITimingListCell::durationColor(double durationMs) {
    const auto& theme = PXMThemeManager::sharedManager();
    if (durationMs < kSlowMs) return theme.greenColor;
    if (durationMs < kVerySlowMs) return kSlowColor;
    return theme.redColor;
}

void PXMAPITimingListCell::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    setBackgroundColor(theme.backgroundColor);
    nameLabel_ = createACustomStyleLabelWithText("", ui::Font::system(15, ui::FontWeight::medium), theme.titleColor,
                                                 ui::TextAlignment::left);
    durationLabel_ = createACustomStyleLabelWithText("", ui::Font::system(14, ui::FontWeight::bold), theme.titleColor,
                                                     ui::TextAlignment::right);
    urlLabel_ = createACustomStyleLabelWithText("", ui::Font::system(12), theme.subtitleColor, ui::TextAlignment::left);
    urlLabel_->setNumberOfLines(0);
    timeLabel_ = createACustomStyleLabelWithText("", ui::Font::system(11), theme.lightTitleColor, ui::TextAlignment::left);
    ui::View& content = *contentView();
    for (const auto& label : {nameLabel_, durationLabel_, urlLabel_, timeLabel_}) content.addSubview(label);
    ui::ConstraintMaker::makeConstraints(*nameLabel_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(content).offset(kEdge);
        make.left().equalTo(content).offset(kSide);
        make.right().lessThanOrEqualTo(ui::leftAnchor(*durationLabel_)).offset(-kNameDurationGap);
    });
    ui::ConstraintMaker::makeConstraints(*durationLabel_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(ui::centerYAnchor(*nameLabel_));
        make.right().equalTo(content).offset(-kSide);
        make.width().greaterThanOrEqualTo(kDurationMinWidth);
    });
    ui::ConstraintMaker::makeConstraints(*urlLabel_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kLineGap);
        make.left().equalTo(content).offset(kSide);
        make.right().equalTo(content).offset(-kSide);
    });
    ui::ConstraintMaker::makeConstraints(*timeLabel_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*urlLabel_)).offset(kLineGap);
        make.left().equalTo(content).offset(kSide);
        make.bottom().equalTo(content).offset(-kEdge);
    });
}

void PXMAPITimingListCell::configureWithRecord(const PXMAPITimingRecord& record) {
    nameLabel_->setText(record.name);
    urlLabel_->setText(record.url);
    char duration[64];
    std::snprintf(duration, sizeof duration, "%.2f ms", record.duration);
    durationLabel_->setText(duration);
    durationLabel_->setTextColor(durationColor(record.duration));
    timeLabel_->setText(timeFormatter().stringFromDate(Date(std::chrono::milliseconds(record.date))));
}
