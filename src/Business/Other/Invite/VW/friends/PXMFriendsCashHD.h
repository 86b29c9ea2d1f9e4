#pragma once

#include "Util/Date.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

class PXMDatePickerVW;
class PXMSortButton;
namespace ui {
class Button;
class Label;
}  // namespace ui

// The month and sort bar of the friends' cash list, 89 high and as wide as
// the screen's shorter side: the chosen month (a tap opens a year-and-month
// picker from March 2023 to this month), the volume sort and a band with the
// column titles. It holds the list's two parameters, the month as "yyyy-MM"
// and the sort key, and calls block once after every change of either.
//
// The volume sort cycles "LOST_ASC", "LOST_DESC" and unsorted, which is
// "LOST_DESC" again; the registration-days sort ("DAY_ASC", "DAY_DESC") is
// kept hidden.
class PXMFriendsCashHD : public ui::View {
public:
    static constexpr double kHeight = 89;
    using Block = std::function<void()>;

    static std::shared_ptr<PXMFriendsCashHD> init();

    // A moment inside the chosen month; the moment the bar was made at first.
    Date date() const { return date_; }
    const std::string& yearMonth() const { return yearMonth_; }
    const std::string& sortType() const { return sortType_; }
    const Block& block() const { return block_; }
    void setBlock(Block block) { block_ = std::move(block); }
    // Whether the chosen month is this calendar month, by the run loop's clock.
    bool isCurrent() const;
    // Chooses the month of the date, as the picker does: the title and
    // yearMonth follow, then block is called.
    void selectMonth(Date date);

    const std::shared_ptr<ui::Button>& titleButton() const { return titleButton_; }
    const std::shared_ptr<PXMSortButton>& volumeButton() const { return volumeButton_; }
    const std::shared_ptr<PXMSortButton>& daysButton() const { return daysButton_; }
    const std::shared_ptr<ui::Label>& leftSubtitleLabel() const { return leftSubtitleLabel_; }
    const std::shared_ptr<ui::Label>& rightSubtitleLabel() const { return rightSubtitleLabel_; }

    // The earliest month offered: 1 March 2023, at midnight of the device.
    static int64_t earliestMonthMs();

    void layoutSubviews() override;

private:
    void p_setupViews();
    void setupSortButtons();
    void setupColumnBand();
    void p_showTitlePicker();
    void p_showPickerView(const std::function<void(PXMDatePickerVW& picker)>& configure,
                          std::function<void(Date date, const std::string& text)> onSelect);
    void volumeTypeChanged(unsigned type);
    void daysTypeChanged(unsigned type);

    Date date_;
    std::string yearMonth_;
    std::string sortType_;
    Block block_;
    std::shared_ptr<ui::Button> titleButton_;
    std::shared_ptr<PXMSortButton> daysButton_;
    std::shared_ptr<PXMSortButton> volumeButton_;
    std::shared_ptr<ui::View> bottomContainer_;
    std::shared_ptr<ui::Label> leftSubtitleLabel_;
    std::shared_ptr<ui::Label> rightSubtitleLabel_;
    // The widths the title and arrow were last arranged for.
    ui::Size arrangedWidths_{-1, -1};
};
