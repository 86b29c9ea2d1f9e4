#pragma once

#include "Business/User/Service/DTO/PXMServiceDTO.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class ViewController;
}

// What the service-desk list and the personal agent page do alike with
// contact channels: tidy their contact texts, pick the one row of each kind
// in the order a page lists them, and open a channel. Every link goes through
// the system's URL opener, so only its openable schemes ever open.
// Main thread only.
class PXMServiceChannels {
public:
    PXMServiceChannels() = delete;

    // A phone number with a hyphen and no "+" in front gets the "+" of an
    // international number; the agent's number is shown after "WhatsApp: ".
    // Doing it again changes nothing.
    static void normalizeInfo(PXMServiceDTO& record);
    // The record listed for a kind's number: the first of that kind; for the
    // agent and the official group only when that first one has an app link
    // (a later one of the kind does not count).
    static std::optional<PXMServiceDTO> serviceModelWithType(int64_t type, const std::vector<PXMServiceDTO>& services);
    // The records listed for the numbers, in their order; numbers without a
    // record are skipped.
    static std::vector<PXMServiceDTO> filterServices(const std::vector<PXMServiceDTO>& services,
                                                     const std::vector<int64_t>& orderTypes);

    // The channel's app link, else its web link; nothing when neither opens.
    static void openLinks(const PXMServiceDTO& record);
    // Dials "tel:" and the number; when that makes no link the system opens,
    // the "Service_UnSupportPhone" alert over screen.
    static void dial(const PXMServiceDTO& record, const std::shared_ptr<ui::ViewController>& screen);
    // The live chat of the channel's chat group.
    static void openLiveChat(const PXMServiceDTO& record);
    // The standard alert with no title, the text of key and one "Btn_IKnow"
    // button that only closes it.
    static void showNoticeAlert(const char* key, const std::shared_ptr<ui::ViewController>& screen);
};
