#pragma once

#include <nlohmann/json.hpp>

#include <string>

class TestBroker;

// The personal agent of every signed-in user: "/crm/agent/info" (channels of
// every kind, among them one of an unknown kind and one that is not an
// object), the user's earlier review ("/crm/agent/evaluation", with two
// photo addresses the broker serves; a test may make it null), the review
// ("/crm/agent/evaluation/update", which replaces the earlier one) and the
// feedback ("/crm/agent/feedback"; asking for another agent needs the code
// last sent to the user's mobile). Photos go through the common upload.
class TestBrokerAgent {
public:
    static constexpr const char* kAgentId = "A-17";
    static constexpr const char* kPhone = "852-12345678";
    static constexpr const char* kAgentWhatsApp = "85291234567";
    static constexpr const char* kAgentAppLink = "whatsapp://send?phone=85291234567";
    static constexpr const char* kAgentWebLink = "https://wa.me/85291234567";
    static constexpr const char* kGroupAppLink = "tg://resolve?domain=vexlin_traders";
    static constexpr const char* kGroupWebLink = "https://t.me/vexlin_traders";
    static constexpr const char* kWrongCodeMessage = "Incorrect verification code";

    void serve(TestBroker& broker);
    void reset();

    // The data of the earlier-review answer; null answers without a record.
    void setEvaluation(nlohmann::ordered_json evaluation) { evaluation_ = std::move(evaluation); }
    const nlohmann::ordered_json& evaluation() const { return evaluation_; }

private:
    nlohmann::ordered_json agentInfo(const TestBroker& broker) const;
    nlohmann::ordered_json sampleEvaluation(const TestBroker& broker) const;

    nlohmann::ordered_json evaluation_;
    bool sampleSet_ = false;
};
