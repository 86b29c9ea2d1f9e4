#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
class StarRatingView;
}  // namespace ui
class PXMLabel;
class PXMTitleValueNewView;

// One event of the calendar's day list: time, currency with its flag, the
// importance stars, the title and the actual, forecast and previous values.
// A published actual shows in its rise or fall colour; an event still to
// come shows the reminder bell in its place (set or not), which opens the
// reminder sheet. The row marked
// as the last one before now draws the current-time band at its bottom.
class PXMEconomicCalendarListCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    // Fills every view from the record; a null record is only stored.
    void setModel(std::shared_ptr<PXMEconomicCalendarListDTO> model);
    const std::shared_ptr<PXMEconomicCalendarListDTO>& model() const { return model_; }

    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::StarRatingView>& starView() const { return starView_; }
    const std::shared_ptr<PXMTitleValueNewView>& actualView() const { return actualView_; }
    const std::shared_ptr<ui::View>& bottomTimeView() const { return bottomTimeView_; }
    const std::shared_ptr<PXMLabel>& bottomTimeLabel() const { return bottomTimeLabel_; }
    const std::shared_ptr<ui::ImageView>& arrowImageView() const { return arrowImageView_; }
    // Over the bell of a coming event; hidden on a published one, whose row
    // tap opens the detail.
    const std::shared_ptr<ui::Button>& remindButton() const { return remindButton_; }
    // A signed-in user gets the reminder sheet of the event (change variant
    // when a reminder is set), a signed-out one the sign-in.
    void p_onRemindAction();

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void setupLeftColumn();
    void setupValues();
    void setupBand();
    void fillActual(int64_t nowMs);
    void setupRemindButton();

    std::shared_ptr<PXMEconomicCalendarListDTO> model_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::Label> currencyLabel_;
    std::shared_ptr<ui::StarRatingView> starView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMTitleValueNewView> actualView_;
    std::shared_ptr<PXMTitleValueNewView> forecastView_;
    std::shared_ptr<PXMTitleValueNewView> previousView_;
    std::shared_ptr<ui::View> normalSeperateView_;
    std::shared_ptr<ui::View> bottomTimeView_;
    std::shared_ptr<ui::View> seperateView_;
    std::shared_ptr<PXMLabel> bottomTimeLabel_;
    std::shared_ptr<ui::ImageView> arrowImageView_;
    std::shared_ptr<ui::Button> remindButton_;
};
