#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Request/Client/PXMNetworkError.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The one answer type of the system: the broker's envelope {"code", "msg",
// "data"} read from an answer, or the local failure 500 with the text of
// "Net_Error" when no usable answer came. Paged data {"list", "haveNext"} is
// flattened to the list; any other object keeps its "haveNext" as the flag.
// The request layer turns the data into records of the record class the
// caller names.
class PXMResponseResult {
public:
    static constexpr int64_t kCodeSuccess = 200;
    static constexpr int64_t kCodeSignInExpired = 402;
    static constexpr int64_t kCodeAccountRestricted = 540;
    static constexpr int64_t kCodeLocalFailure = 500;

    using Record = std::shared_ptr<const PXMBaseDTO>;
    // A record class: makes one record from a JSON object, or nothing when it cannot.
    using ModelClass = std::function<Record(const nlohmann::ordered_json& object)>;
    // Nothing, the data as the server sent it, one record or a list of records.
    using ResponseData = std::variant<std::monostate, nlohmann::ordered_json, Record, std::vector<Record>>;

    template <std::derived_from<PXMBaseDTO> Model>
    static ModelClass modelClass() {
        return [](const nlohmann::ordered_json& object) -> Record {
            auto record = PXMBaseDTO::modelWithJSON<Model>(object);
            if (!record) return nullptr;
            return std::make_shared<const Model>(std::move(*record));
        };
    }

    // Reads the answer's body; a transport error, no body, a body that is no
    // JSON object: the local failure. Unless the request was never sent, such
    // a failure leaves its outcome unknown: see answerLost().
    static PXMResponseResult responseResultWithOCResponseObject(const std::optional<std::string>& responseObject,
                                                                const std::optional<PXMNetworkError>& error);
    // Takes "code", "msg" and "data" of an envelope, flattening paged data;
    // the data is moved, never copied.
    static void parseOCResponesDic(nlohmann::ordered_json envelope, PXMResponseResult& result);

    const std::optional<std::string>& responseMessage() const { return responseMessage_; }
    // What a person is told of a change that was not made: the server's
    // message of a refusal, or the network error's text when it gave none or
    // its answer of success was of no use.
    std::string refusalMessage() const;
    bool haveNext() const { return haveNext_; }
    // Whether the data was a well-formed page: "list" a list and "haveNext" a boolean.
    bool isPage() const { return isPage_; }
    // The answer as a list screen takes a page: a success whose data was no
    // well-formed page becomes the local failure, so that a list never takes
    // a broken page for an empty one; anything else as it is.
    PXMResponseResult pageAnswer() const;
    int64_t responseCode() const { return responseCode_; }
    const ResponseData& responseData() const { return responseData_; }
    // The body exactly as it came; nothing when none came.
    const std::optional<std::string>& originResponseData() const { return originResponseData_; }

    bool isSuccess() const { return responseCode_ == kCodeSuccess; }
    // The request may have reached the server but no readable answer came
    // back (a time-out, a dropped line, an answer that cannot be read): what
    // it asked for may or may not have been done.
    bool answerLost() const { return answerLost_; }
    bool hasData() const { return !std::holds_alternative<std::monostate>(responseData_); }
    // The data as the server sent it, when it was not made into records.
    const nlohmann::ordered_json* rawData() const { return std::get_if<nlohmann::ordered_json>(&responseData_); }
    // The one record of the class; nullptr when the data is none of that class.
    template <std::derived_from<PXMBaseDTO> Model>
    std::shared_ptr<const Model> record() const {
        const auto* one = std::get_if<Record>(&responseData_);
        return one ? std::dynamic_pointer_cast<const Model>(*one) : nullptr;
    }
    // The records of a list; empty when the data is no list of records.
    template <std::derived_from<PXMBaseDTO> Model>
    std::vector<std::shared_ptr<const Model>> records() const {
        std::vector<std::shared_ptr<const Model>> list;
        if (const auto* all = std::get_if<std::vector<Record>>(&responseData_)) {
            for (const auto& each : *all) {
                if (auto model = std::dynamic_pointer_cast<const Model>(each)) list.push_back(std::move(model));
            }
        }
        return list;
    }

    // Whether a switch-list answer reports the switch of that "type" as
    // "ENABLE"; the first entry of the type decides.
    bool enabelForKey(const std::string& key) const;

    // Turns the data into records of the class: an object into one record, a
    // list into the records of its objects; other data stays as it is. An
    // object that makes no record leaves no data.
    void mapResponseData(const ModelClass& modelClass);

private:
    PXMResponseResult() = default;
    void setLocalFailure();
    static int64_t integerValue(const nlohmann::ordered_json& value);
    static bool boolValue(const nlohmann::ordered_json& value);

    std::optional<std::string> responseMessage_;
    bool haveNext_ = false;
    bool isPage_ = false;
    bool answerLost_ = false;
    ResponseData responseData_;
    int64_t responseCode_ = 0;
    std::optional<std::string> originResponseData_;
};
