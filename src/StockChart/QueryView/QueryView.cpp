/*
 * Lays out a record's key/value pairs as rows of two labels and works out the size the box needs.
 * setQueryData() reads the record once, hides the labels already made, then fills and shows one
 * pair per row. Labels come from getLableWithTag(), which keeps them for reuse by later records.
 */
#include "StockChart/QueryView/QueryView.h"

#include "Extension/NSString+TextSize.h"
#include "StockChart/DTO/QueryViewAbstract.h"
#include "ui/controls/Label.h"

void QueryView::setQueryData(std::shared_ptr<QueryViewAbstract> data) {
    queryData_ = std::move(data);
    QueryViewAbstract::QueryRows rows;
    QueryViewAbstract::ColorMap keyColors;
    QueryViewAbstract::ColorMap valueColors;
    // A null record leaves the rows empty: every label ends up hidden and the height is two
    // intervals.
    if (queryData_) {
        rows = queryData_->valueForKeyArray();
        keyColors = queryData_->queryKeyForColor();
        valueColors = queryData_->queryValueForColor();
    }
    const double rowHeight = zt_sizeWithFont("1", textFont).height;
    const auto count = static_cast<double>(rows.size());
    // With three rows of height 11 and interval 3 the height is 33 + 15 = 48; the rows start at 3,
    // 17 and 31, and the last ends at 42.
    size_ = {width, rowHeight * count + interval * (count + 2)};
    // Rows of an earlier, longer record go away with it.
    for (auto& [tag, label] : dicLable_) label->setHidden(true);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [key, value] = rows[i];
        const double y = interval * static_cast<double>(i + 1) + rowHeight * static_cast<double>(i);
        const auto colorOf = [](const QueryViewAbstract::ColorMap& colors, const std::string& text) {
            // Colours are looked up by the text shown, so two rows with the same value share one;
            // a text not listed is black.
            const auto found = colors.find(text);
            return found == colors.end() ? ui::Color::black() : found->second;
        };
        const auto& keyLabel = getLableWithTag(static_cast<int64_t>(2 * i));
        keyLabel->setFont(textFont);
        keyLabel->setFrame(ui::Rect(0, y, width, rowHeight));
        keyLabel->setText(" " + key);
        keyLabel->setTextAlignment(ui::TextAlignment::left);
        keyLabel->setTextColor(colorOf(keyColors, key));
        keyLabel->setHidden(false);
        const auto& valueLabel = getLableWithTag(static_cast<int64_t>(2 * i + 1));
        valueLabel->setFont(textFont);
        valueLabel->setFrame(ui::Rect(0, y, width - 5, rowHeight));
        valueLabel->setText(value);
        valueLabel->setTextAlignment(ui::TextAlignment::right);
        valueLabel->setTextColor(colorOf(valueColors, value));
        valueLabel->setHidden(false);
    }
}

const std::shared_ptr<ui::Label>& QueryView::getLableWithTag(int64_t tag) {
    // std::map never moves its entries, so the reference held for a row's key label survives the
    // insertion of its value label.
    auto& label = dicLable_[std::to_string(tag)];
    if (!label) {
        label = std::make_shared<ui::Label>();
        addSubview(label);
    }
    return label;
}
