#pragma once

#include "Business/Base/PXMBaseVC.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui

// What follows a submitted quiz: the count of correct answers and the cash
// back earned, with a button back to the room and one that opens the quiz
// for review in this page's place.
class PXMLiveStreamAnswerResultVC : public PXMBaseVC {
public:
    const std::string& recordId() const { return recordId_; }
    void setRecordId(std::string recordId) { recordId_ = std::move(recordId); }
    // The cash back as decimal text, without trailing zeros.
    const std::string& cashback() const { return cashback_; }
    void setCashback(std::string cashback) { cashback_ = std::move(cashback); }
    int64_t trueCount() const { return trueCount_; }
    void setTrueCount(int64_t trueCount) { trueCount_ = trueCount; }

    // A submission's "cashback", sent as a number or a decimal text, exactly
    // and without trailing zeros (5.0 gives 5, 2.50 gives 2.5); "0" when it is
    // missing or no decimal.
    static std::string cashbackText(const nlohmann::ordered_json* data);
    // A submission's "trueCount"; 0 when it is missing or no whole number.
    static int64_t trueCountOf(const nlohmann::ordered_json* data);
    // The count line, a line break and "+$" with the cash back.
    static std::string resultText(int64_t trueCount, const std::string& cashback);

    const std::shared_ptr<ui::Label>& resultLabel() const { return resultLabel_; }

    void viewDidLoad() override;

private:
    void p_setupViews();
    void p_viewAnswers();

    std::string recordId_;
    std::string cashback_ = "0";
    int64_t trueCount_ = 0;
    std::shared_ptr<ui::Label> resultLabel_;
};
