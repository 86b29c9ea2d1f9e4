#pragma once

#include "Request/PXMBaseNetwork.h"

#include <optional>
#include <string>

// The requests of the personal-agent area. Every request about an agent
// carries its "agentId": without one nothing is sent and the completion gets
// the local failure. "image" and "verificationCode" are sent only when not
// empty.
class PXMUserAgentNetwork : public PXMBaseNetwork {
public:
    // "GET" "/crm/agent/info", no parameters: the signed-in customer's agent.
    static Task getAgentInfoModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/crm/agent/evaluation": the customer's earlier review of the agent.
    static Task getAgentEvaluationWithModelClass(const ModelClass& modelClass,
                                                 const std::optional<std::string>& agentId,
                                                 Completion onCompletionBlock);
    // "PUT" "/crm/agent/evaluation/update": a review with two scores ("0.5" to "5.0").
    static Task updateAgentEvaluationWithAgentId(const std::optional<std::string>& agentId,
                                                 const std::string& attitudeRating, const std::string& content,
                                                 const std::string& image, const std::string& responseTimelyRating,
                                                 Completion onCompletionBlock);
    // "POST" "/crm/agent/feedback": a feedback, possibly asking for another
    // agent, confirmed then by the SMS code.
    static Task submitAgentFeedbackWithAgentId(const std::optional<std::string>& agentId, bool applyChangeAgent,
                                               const std::string& content, const std::string& image,
                                               const std::string& verificationCode, Completion onCompletionBlock);

    // The parameter dictionaries the two writes send.
    static nlohmann::ordered_json evaluationParms(const std::string& agentId, const std::string& attitudeRating,
                                                  const std::string& content, const std::string& image,
                                                  const std::string& responseTimelyRating);
    static nlohmann::ordered_json feedbackParms(const std::string& agentId, bool applyChangeAgent,
                                                const std::string& content, const std::string& image,
                                                const std::string& verificationCode);

private:
    static bool holdsAgentId(const std::optional<std::string>& agentId) { return agentId && !agentId->empty(); }
};
