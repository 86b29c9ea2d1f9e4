#include "Business/Other/Quel/VW/Audit/PXMAuditStepModel.h"

#include "Info/PXMThemeManager.h"

namespace {

constexpr uint32_t kDoneRgb = 0x1BB35C;
constexpr uint32_t kFailedRgb = 0xFF3B30;
constexpr double kWaitingAlpha = 0.2;

}  // namespace

ui::Color PXMAuditStepModel::failedColor() { return ui::Color::fromRgbValue(kFailedRgb); }

ui::Color PXMAuditStepModel::doneColor() { return ui::Color::fromRgbValue(kDoneRgb); }

PXMAuditStepModel PXMAuditStepModel::step(std::string title, std::string content, std::string imageName,
                                          int64_t status) {
    const auto& theme = PXMThemeManager::sharedManager();
    PXMAuditStepModel model;
    model.title = std::move(title);
    model.content = std::move(content);
    model.imageName = std::move(imageName);
    model.status = status;
    switch (status) {
        case PXMAuditStepStatusWaiting:
        case PXMAuditStepStatusDone: model.textColor = theme.subtitleColor; break;
        case PXMAuditStepStatusCurrent:
        case PXMAuditStepStatusFailed: model.textColor = theme.titleColor; break;
        default: break;
    }
    return model;
}

ui::Color PXMAuditStepModel::dotColorForStatus(int64_t status) {
    const auto& theme = PXMThemeManager::sharedManager();
    switch (status) {
        case PXMAuditStepStatusWaiting: return theme.titleColor.withAlpha(kWaitingAlpha);
        case PXMAuditStepStatusDone:
        case PXMAuditStepStatusCurrent: return doneColor();
        case PXMAuditStepStatusFailed: return failedColor();
        default: return theme.subtitleColor;
    }
}

ui::Color PXMAuditStepModel::lineColorLeadingTo(int64_t status) {
    switch (status) {
        case PXMAuditStepStatusDone:
        case PXMAuditStepStatusCurrent: return doneColor();
        case PXMAuditStepStatusFailed: return failedColor();
        default: return PXMThemeManager::sharedManager().titleColor.withAlpha(kWaitingAlpha);
    }
}

void PXMAuditStepModel::describeFields(Fields& fields) {
    fields("title", title);
    fields("content", content);
    fields("imageName", imageName);
    fields("status", status);
}
