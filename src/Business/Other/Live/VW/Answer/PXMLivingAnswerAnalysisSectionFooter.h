#pragma once

#include "Business/Base/PXMBaseTableViewHFVW.h"
#include "Business/Other/Live/DTO/PXMLiveStreamAnswerDTO.h"

#include <memory>
#include <optional>
#include <string>

class PXMLabel;

// The foot of a reviewed quiz question's card: the correct option and its
// explanation in a grey box.
class PXMLivingAnswerAnalysisSectionFooter : public PXMBaseTableViewHFVW {
public:
    using PXMBaseTableViewHFVW::PXMBaseTableViewHFVW;

    void setModel(const PXMLiveStreamAnswerDTO& model);
    // "Answer: B" and "Explanation: ..." on two lines.
    static std::string analysisText(const PXMLiveStreamAnswerDTO& model);
    static double viewHeightWithModel(const PXMLiveStreamAnswerDTO& model);
    const std::shared_ptr<PXMLabel>& analysisLabel() const { return analysisLabel_; }

    void p_setupViews() override;
    void layoutSubviews() override;

private:
    std::optional<PXMLiveStreamAnswerDTO> model_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<PXMLabel> analysisLabel_;
};
