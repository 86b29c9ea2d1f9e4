#pragma once

#include "ui/table/TableViewCell.h"

#include <memory>

struct PXMAPITimingRecord;
namespace ui {
class Label;
}

// One timed request: its name, its path, how long the answer took (green
// under half a second, orange under a second, red from a second on) and when
// it came.
class PXMAPITimingListCell : public ui::TableViewCell {
public:
    static constexpr double kSlowMs = 500;
    static constexpr double kVerySlowMs = 1000;

    PXMAPITimingListCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);

    // The colour of a duration in milliseconds: green, orange, red.
    static ui::Color durationColor(double durationMs);
    void configureWithRecord(const PXMAPITimingRecord& record);

    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& urlLabel() const { return urlLabel_; }
    const std::shared_ptr<ui::Label>& durationLabel() const { return durationLabel_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }

private:
    void setupViews();

    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> urlLabel_;
    std::shared_ptr<ui::Label> durationLabel_;
    std::shared_ptr<ui::Label> timeLabel_;
};
