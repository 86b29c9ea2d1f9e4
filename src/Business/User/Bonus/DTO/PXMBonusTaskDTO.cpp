/*
 * Derives a task's pill from its status word: statusType turns the word into a state, and the text
 * and both colours follow from that, so they agree with each other.
 */
#include "Business/User/Bonus/DTO/PXMBonusTaskDTO.h"

#include "Info/BundleEx.h"

namespace {

constexpr uint32_t kBonusTaskOpenTextRgb = 0x5869FF;
constexpr uint32_t kBonusTaskOpenPillRgb = 0xE1E9FF;
constexpr uint32_t kBonusTaskDoneTextRgb = 0xABABAB;
constexpr uint32_t kBonusTaskDonePillRgb = 0xF5F5F5;

}  // namespace

uint64_t PXMBonusTaskDTO::statusType() const {
    // An absent status equals none of these words and ends as unknown; the comparison is
    // case-sensitive.
    if (status == "INIT") return kStatusInit;
    if (status == "CAN_RECEIVE") return kStatusCanReceive;
    if (status == "FINISH") return kStatusFinish;
    if (status == "RECEIVED") return kStatusReceived;
    return kStatusUnknown;
}

bool PXMBonusTaskDTO::isDone() const {
    const uint64_t state = statusType();
    return state == kStatusFinish || state == kStatusReceived;
}

std::string PXMBonusTaskDTO::statusText() const {
    const uint64_t state = statusType();
    // An empty reward is treated like an absent one; "5" gives "+$5".
    if (state == kStatusInit || state == kStatusCanReceive) return "+$" + (reward && !reward->empty() ? *reward : "0");
    if (isDone()) return BundleEx::localized("Coupons_Status_Received");
    return "";
}

ui::Color PXMBonusTaskDTO::statusTextColor() const {
    // An unknown state is not done, so it takes the open colours here and in the pill below.
    return ui::Color::fromRgbValue(isDone() ? kBonusTaskDoneTextRgb : kBonusTaskOpenTextRgb);
}

ui::Color PXMBonusTaskDTO::statusBackgroudColor() const {
    return ui::Color::fromRgbValue(isDone() ? kBonusTaskDonePillRgb : kBonusTaskOpenPillRgb);
}

void PXMBonusTaskDTO::describeFields(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("type", type);
    fields("reward", reward);
    fields("status", status);
    fields("url", url);
    fields("icon", icon);
}
