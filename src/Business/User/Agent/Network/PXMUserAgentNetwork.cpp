/*
 * Turns each call of the agent area into one request through requestDataFromUrl. Calls that take
 * an agentId check it with holdsAgentId before they dereference it. The two reads pass on the
 * caller's model class, while the two writes pass nullptr and take their parameters from the
 * static builders, which can be called without sending anything.
 */
#include "Business/User/Agent/Network/PXMUserAgentNetwork.h"

PXMUserAgentNetwork::Task PXMUserAgentNetwork::getAgentInfoModelClass(const ModelClass& modelClass,
                                                                      Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/crm/agent/info"), nlohmann::ordered_json::object(), PXMNetGET,
                              modelClass, std::move(onCompletionBlock));
}

PXMUserAgentNetwork::Task PXMUserAgentNetwork::getAgentEvaluationWithModelClass(
    const ModelClass& modelClass, const std::optional<std::string>& agentId, Completion onCompletionBlock) {
    // The check must come before *agentId below, since dereferencing an empty optional is
    // undefined behaviour. An empty text counts as missing too.
    if (!holdsAgentId(agentId)) return failMissingValue(std::move(onCompletionBlock));
    return requestDataFromUrl(urlWithSuffixPath("/crm/agent/evaluation"), {{"agentId", *agentId}}, PXMNetGET,
                              modelClass, std::move(onCompletionBlock));
}

PXMUserAgentNetwork::Task PXMUserAgentNetwork::updateAgentEvaluationWithAgentId(
    const std::optional<std::string>& agentId, const std::string& attitudeRating, const std::string& content,
    const std::string& image, const std::string& responseTimelyRating, Completion onCompletionBlock) {
    if (!holdsAgentId(agentId)) return failMissingValue(std::move(onCompletionBlock));
    // All five values are strings, so a swapped pair would still compile. The builder expects
    // agent, attitude score, content, image and, last, the timeliness score.
    return requestDataFromUrl(urlWithSuffixPath("/crm/agent/evaluation/update"),
                              evaluationParms(*agentId, attitudeRating, content, image, responseTimelyRating),
                              PXMNetPUT, nullptr, std::move(onCompletionBlock));
}

PXMUserAgentNetwork::Task PXMUserAgentNetwork::submitAgentFeedbackWithAgentId(
    const std::optional<std::string>& agentId, bool applyChangeAgent, const std::string& content,
    const std::string& image, const std::string& verificationCode, Completion onCompletionBlock) {
    if (!holdsAgentId(agentId)) return failMissingValue(std::move(onCompletionBlock));
    return requestDataFromUrl(urlWithSuffixPath("/crm/agent/feedback"),
                              feedbackParms(*agentId, applyChangeAgent, content, image, verificationCode), PXMNetPOST,
                              nullptr, std::move(onCompletionBlock));
}

nlohmann::ordered_json PXMUserAgentNetwork::evaluationParms(const std::string& agentId,
                                                            const std::string& attitudeRating,
                                                            const std::string& content, const std::string& image,
                                                            const std::string& responseTimelyRating) {
    // Scores and content go in even when empty, so the caller has to check them first. Without
    // photos the result has four keys, with photos five.
    nlohmann::ordered_json parms = {{"agentId", agentId},
                                    {"attitudeRating", attitudeRating},
                                    {"content", content},
                                    {"responseTimelyRating", responseTimelyRating}};
    if (!image.empty()) parms["image"] = image;
    return parms;
}

nlohmann::ordered_json PXMUserAgentNetwork::feedbackParms(const std::string& agentId, bool applyChangeAgent,
                                                          const std::string& content, const std::string& image,
                                                          const std::string& verificationCode) {
    // The flag is sent as a JSON boolean, not as text. Agent "7" with content "Hi", no photos and
    // no code gives {"agentId":"7","content":"Hi","applyChangeAgent":false}.
    nlohmann::ordered_json parms = {{"agentId", agentId}, {"content", content}, {"applyChangeAgent", applyChangeAgent}};
    if (!image.empty()) parms["image"] = image;
    if (!verificationCode.empty()) parms["verificationCode"] = verificationCode;
    return parms;
}
