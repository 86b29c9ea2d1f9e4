#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The full record of one live record, before, while or after it is on air,
// as the record detail answers it. Every refresh brings a new record.
struct PXMLiveStreamDetailModel : PXMBaseDTO {
    static constexpr const char* kStatusLiving = "LIVING";
    static constexpr const char* kStatusEnd = "END";
    static constexpr const char* kBanStatusEnable = "ENABLE";

    int64_t columnId = 0;
    std::optional<std::string> coverImage;
    int64_t id = 0;
    std::optional<std::string> liveTime;    // milliseconds since 1970 as decimal text
    std::optional<std::string> answerTime;  // the same
    int64_t pageviews = 0;
    std::optional<std::string> title;
    std::optional<std::string> videoUrl;
    std::optional<std::string> status;
    bool subscribeFlag = false;
    int64_t supportCount = 0;
    bool supportFlag = false;
    int64_t commentCount = 0;
    int64_t repeatableSupportCount = 0;
    int64_t teacherId = 0;
    std::optional<std::string> liveTeacher;
    std::optional<std::string> liveTeacherAvatar;
    std::optional<std::string> subheading;
    std::optional<std::string> banStatus;
    double startTime = 0;  // milliseconds since 1970
    double endTime = 0;
    int64_t videoWidth = 0;
    int64_t videoHeight = 0;

    // The symbols the record is about, as sent.
    nlohmann::ordered_json categoryList;
    // Their records, made whenever a non-empty categoryList arrives, in its
    // order; elements that are no object are skipped. Not a server field.
    std::vector<PXMSymbolDTO> categoryModelList;

    // 1 on air, 2 ended, 0 announced or anything else.
    unsigned u_status() const;
    // Whether viewers may type free text.
    bool u_banStatus() const { return banStatus == kBanStatusEnable; }

    void describeFields(Fields& fields) override;

protected:
    void didFinishDecoding() override;
};
