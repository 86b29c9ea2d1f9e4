#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "ui/graphics/Color.h"

#include <cstdint>
#include <optional>
#include <string>

// PXMAuditStepStatus: the state of one step of a funding timeline.
enum PXMAuditStepStatus : int64_t {
    PXMAuditStepStatusWaiting = 0,
    PXMAuditStepStatusDone = 1,
    PXMAuditStepStatusCurrent = 2,  // current, or reached as the final result
    PXMAuditStepStatusFailed = 3,
};

// One step of a funding progress timeline, made in the app.
struct PXMAuditStepModel : PXMBaseDTO {
    std::string title;
    std::string content;    // "" for none
    std::string imageName;  // drawn in place of the dot; "" for none
    int64_t status = PXMAuditStepStatusWaiting;
    // The title's colour, from the state when made; nothing for an unknown
    // state (the label's default).
    std::optional<ui::Color> textColor;

    static PXMAuditStepModel step(std::string title, std::string content, std::string imageName, int64_t status);
    void setTextColor(const ui::Color& color) { textColor = color; }

    // The colour of a step's dot and upper line, by its own state.
    static ui::Color dotColorForStatus(int64_t status);
    // The colour of the line leading down to a step, by that step's state.
    static ui::Color lineColorLeadingTo(int64_t status);
    // The red of a failed step.
    static ui::Color failedColor();
    // The green of a done or current step.
    static ui::Color doneColor();

    void describeFields(Fields& fields) override;
};
