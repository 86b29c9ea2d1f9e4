/*
 * Answers the agent endpoints from fixed sample data plus one stored review. The info answer is
 * built anew on each request, while the review lives in a member that the update endpoint replaces
 * and the evaluation endpoint reads back. Each handler checks the signed-in user first, and those
 * that take an agent id check it next. The handlers hold references to this object and the broker,
 * so both must outlive the registered endpoints.
 */
#include "support/TestBrokerAgent.h"

#include "support/TestBroker.h"
#include "support/TestBrokerUsers.h"

namespace {
using AgentJson = nlohmann::ordered_json;

constexpr int64_t kAgentWrongCode = 630;

TestAnswer agentSignIn() { return TestBroker::envelope(402, "Please sign in again"); }

// A boolean as the client sends it: a JSON boolean, or a form text.
bool agentFlag(const TestBrokerRequest& request, const std::string& name) {
    // A missing name counts as false, so a client may leave the flag out. Text is matched exactly:
    // "true" and "1" are true, while "TRUE" or "yes" are false.
    if (!request.parameters.contains(name)) return false;
    const auto& value = request.parameters[name];
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<int64_t>() != 0;
    return value.is_string() && (value.get<std::string>() == "true" || value.get<std::string>() == "1");
}
}  // namespace

void TestBrokerAgent::reset() {
    // Clearing the review alone would leave the evaluation endpoint answering null. Dropping the
    // flag as well makes the next serve() put the sample back.
    evaluation_ = nullptr;
    sampleSet_ = false;
}

AgentJson TestBrokerAgent::agentInfo(const TestBroker& broker) const {
    AgentJson channels = AgentJson::array();
    channels.push_back({{"contactType", "PHONE"},
                        {"contactTypeName", "Phone"},
                        {"info", kPhone},
                        {"icon", broker.url("/static/service-phone.png")}});
    channels.push_back({{"contactType", "EMAIL"}, {"contactTypeName", "E-mail"}, {"info", "grace.lin@vexlin.test"}});
    channels.push_back({{"contactType", "LIVE_CHAT"},
                        {"contactTypeName", "Live chat"},
                        {"info", "agent-group-17"},
                        {"icon", broker.url("/static/service-live-chat.png")}});
    channels.push_back({{"contactType", "AGENT"},
                        {"contactTypeName", "WhatsApp"},
                        {"info", kAgentWhatsApp},
                        {"icon", broker.url("/static/service-agent.png")},
                        {"appLink", kAgentAppLink},
                        {"webLink", kAgentWebLink}});
    channels.push_back({{"contactType", "OFFICIAL_GROUP"},
                        {"contactTypeName", "Vexlin traders"},
                        {"info", "@vexlin_traders"},
                        {"icon", broker.url("/static/service-group.png")},
                        {"appLink", kGroupAppLink},
                        {"webLink", kGroupWebLink}});
    channels.push_back({{"contactType", "LINE"},
                        {"contactTypeName", "LINE"},
                        {"info", "@vexlin"},
                        {"appLink", "line://ti/p/@vexlin"},
                        {"webLink", "https://line.me/R/ti/p/@vexlin"},
                        {"icon", broker.url("/static/service-line.png")},
                        {"rewardMoney", 5}});
    // Carries neither a display name nor links, so a client that reads those keys unconditionally
    // fails here.
    channels.push_back({{"contactType", "CARRIER_PIGEON"}, {"info", "roof 3"}});
    channels.push_back("not a channel");
    // The deposit progress screen opens the agent's first WhatsApp channel.
    channels.push_back({{"contactType", "WHATSAPP"},
                        {"contactTypeName", "WhatsApp"},
                        {"info", "+15550001"},
                        {"appLink", "whatsapp://send?phone=15550001&text=hi"},
                        {"webLink", "https://wa.me/15550001?text=hi"},
                        {"icon", broker.url("/static/service-whatsapp.png")}});
    // The ratings and working figures are sent as text but the two user ids as numbers, so a
    // client has to accept both forms within one record.
    return {{"agentId", kAgentId},
            {"name", "Grace Lin"},
            {"profilePhoto", broker.url("/static/live-host.png")},
            {"overallRating", "4.8"},
            {"responseTimelyRating", "4.5"},
            {"attitudeRating", "5.0"},
            {"workingDays", "365"},
            {"workingYears", "1"},
            {"existEvaluation", false},
            {"allowChange", true},
            {"agentUserId", 9017},
            {"agentImUserId", 19017},
            {"contactInfo", std::move(channels)}};
}

// Both photo addresses travel in one text joined by a comma, the form a client has to split again.
AgentJson TestBrokerAgent::sampleEvaluation(const TestBroker& broker) const {
    return {{"agentId", kAgentId},
            {"name", "Grace Lin"},
            {"attitudeRating", "4.0"},
            {"responseTimelyRating", "3.5"},
            {"content", "Quick and friendly answers."},
            {"image", broker.url("/static/news-0.png") + "," + broker.url("/static/news-1.png")}};
}

void TestBrokerAgent::serve(TestBroker& broker) {
    // Fills the sample once per reset. Serving again without a reset keeps whatever review a test
    // or the update endpoint has stored, even a null one.
    if (!sampleSet_) {
        evaluation_ = sampleEvaluation(broker);
        sampleSet_ = true;
    }
    broker.on("GET", "/crm/agent/info", [this, &broker](const TestBrokerRequest& request) {
        if (broker.users().signedInUser(request).empty()) return agentSignIn();
        return TestBroker::envelope(200, "success", agentInfo(broker));
    });
    broker.on("GET", "/crm/agent/evaluation", [this, &broker](const TestBrokerRequest& request) {
        if (broker.users().signedInUser(request).empty()) return agentSignIn();
        // A missing id reads as empty text, which never equals kAgentId, so it is refused like a
        // wrong one.
        if (request.parameter("agentId").value_or("") != kAgentId) return TestBroker::envelope(400, "Unknown agent");
        // The member is read when the request arrives, so a review set after serve() is still the
        // one answered.
        return TestBroker::envelope(200, "success", evaluation_);
    });
    broker.on("PUT", "/crm/agent/evaluation/update", [this, &broker](const TestBrokerRequest& request) {
        if (broker.users().signedInUser(request).empty()) return agentSignIn();
        if (request.parameter("agentId").value_or("") != kAgentId) return TestBroker::envelope(400, "Unknown agent");
        // The review starts from scratch rather than from the stored one. An update with only
        // "attitudeRating" therefore leaves a record of three keys, and the earlier content and
        // photos are gone.
        AgentJson review = {{"agentId", kAgentId}, {"name", "Grace Lin"}};
        for (const char* key : {"attitudeRating", "responseTimelyRating", "content", "image"}) {
            if (const auto value = request.parameter(key)) review[key] = *value;
        }
        evaluation_ = std::move(review);
        return TestBroker::envelope(200, "success");
    });
    broker.on("POST", "/crm/agent/feedback", [&broker](const TestBrokerRequest& request) {
        const std::string user = broker.users().signedInUser(request);
        if (user.empty()) return agentSignIn();
        if (request.parameter("agentId").value_or("") != kAgentId) return TestBroker::envelope(400, "Unknown agent");
        // Checked before the code, so feedback without text gets 400 even when its verification
        // code is wrong too.
        if (request.parameter("content").value_or("").empty()) return TestBroker::envelope(400, "Content required");
        // Plain feedback needs no code; it is looked at only when another agent is asked for.
        if (agentFlag(request, "applyChangeAgent")) {
            const std::string code = request.parameter("verificationCode").value_or("");
            // Zero means the code is accepted. Every other result is answered with the same 630,
            // whatever the reason was.
            if (broker.users().checkCode(broker.users().mobileOf(user), code) != 0) {
                return TestBroker::envelope(kAgentWrongCode, kWrongCodeMessage);
            }
        }
        return TestBroker::envelope(200, "success");
    });
}
