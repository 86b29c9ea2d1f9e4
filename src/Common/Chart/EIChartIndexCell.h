#pragma once

#include "ui/table/TableViewCell.h"

#include <memory>

namespace ui {
class Label;
}

// One indicator name of the indicator column, centred on grey.
class EIChartIndexCell : public ui::TableViewCell {
public:
    EIChartIndexCell(ui::TableViewCellStyle style, std::string reuseIdentifier);

    const std::shared_ptr<ui::Label>& nameLabel();
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::Label> nameLabel_;
};
