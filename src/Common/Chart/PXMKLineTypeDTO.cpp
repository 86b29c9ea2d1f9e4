/*
 * Builds time-frame records from a built-in table or from given values, and completes records read
 * from JSON. Code and length do not identify a frame: the tick frame and M1 both carry "MINUTE1"
 * and 60, so isTLine is what tells them apart.
 */
#include "Common/Chart/PXMKLineTypeDTO.h"

#include "Info/BundleEx.h"

namespace {

struct DefaultFrame {
    const char* title;
    const char* code;
    int64_t seconds;
};

constexpr DefaultFrame kDefaultTimeFrames[] = {
    {"M1", "MINUTE1", 60},       {"M5", "MINUTE5", 300},   {"M15", "MINUTE15", 900},
    {"M30", "MINUTE30", 1800},   {"1H", "MINUTE60", 3600}, {"4H", "HOUR4", 14400},
    {"1D", "DAY", 86400},        {"1W", "WEEK", 604800},   {"1MO", "MONTH", 2592000},
};

// A missing key and a value that is not a string both give an empty text, so a number or null
// never reaches get, which would throw.
std::string timeFrameTextAt(const nlohmann::ordered_json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

PXMKLineTypeDTO::List PXMKLineTypeDTO::defaultLineTypeArray() {
    List frames;
    for (const DefaultFrame& frame : kDefaultTimeFrames) frames.push_back(modelWithTitle(frame.title, frame.code, frame.seconds));
    return frames;
}

std::shared_ptr<PXMKLineTypeDTO> PXMKLineTypeDTO::timeTypeModel() {
    auto frame = modelWithTitle(BundleEx::localized("Deal_Time"), "MINUTE1", 60);
    frame->isTLine = true;
    return frame;
}

std::shared_ptr<PXMKLineTypeDTO> PXMKLineTypeDTO::modelWithTitle(const std::string& title, const std::string& code,
                                                                 int64_t seconds) {
    auto frame = std::make_shared<PXMKLineTypeDTO>();
    frame->title = title;
    frame->code = code;
    frame->seconds = seconds;
    return frame;
}

void PXMKLineTypeDTO::describeFields(Fields& fields) {
    fields("seconds", seconds);
    fields("code", code);
    fields("title", title);
    fields("isTLine", isTLine);
}

void PXMKLineTypeDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    // The fallback only fills a gap: a record whose code is already "DAY" keeps it even if "type"
    // says "WEEK".
    if (code.empty()) code = timeFrameTextAt(json, "type");
    if (title.empty()) title = timeFrameTextAt(json, "desc");
}
