#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Live/DTO/PXMLiveStreamAnswerDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamRewardProgressListDTO.h"
#include "Extension/BackButtonHandlerProtocol.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
}
class PXMLabel;

// The quiz of one live record, in one of three modes set before it shows:
// answering (one choice per question, Submit once every question has one,
// and a give-up question on the way back), preview (the questions before
// the quiz opens, with its opening time) or review (the correct options,
// the user's wrong choices and the explanations). A successful submission
// hands over to the result page and leaves the stack as room, result; a
// refused one says why and keeps the choices for another Submit.
class PXMLiveStreamAnswerVC : public PXMBaseTBVC, public BackButtonHandlerProtocol {
public:
    static constexpr unsigned kAnswering = 0;
    static constexpr unsigned kPreview = 1;
    static constexpr unsigned kReview = 2;
    static constexpr double kBottomBarHeight = 86;

    PXMLiveStreamAnswerVC();

    const std::string& recordId() const { return recordId_; }
    void setRecordId(std::string recordId) { recordId_ = std::move(recordId); }
    unsigned answerType() const { return answerType_; }
    void setAnswerType(unsigned answerType) { answerType_ = answerType; }
    double answerTime() const { return answerTime_; }
    void setAnswerTime(double answerTime) { answerTime_ = answerTime; }
    void setListModel(std::optional<PXMLiveStreamRewardProgressListDTO> model) { listModel_ = std::move(model); }

    const std::vector<PXMLiveStreamAnswerDTO>& questions() const { return questions_; }
    const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }
    const std::shared_ptr<PXMLabel>& bannerLabel() const { return bannerLabel_; }
    // The banner's text in answering mode, after its coin.
    static std::string answeringBannerText(const std::optional<PXMLiveStreamRewardProgressListDTO>& model);
    // The banner's text in preview mode: the opening time first.
    static std::string previewBannerText(double answerTime);
    // The submission: each question's id and choice, in page order.
    static std::string answerListText(const std::vector<PXMLiveStreamAnswerDTO>& questions);
    // Whether every question has a choice.
    static bool allAnswered(const std::vector<PXMLiveStreamAnswerDTO>& questions);

    void viewDidLoad() override;

    // BackButtonHandlerProtocol overrides:
    bool navigationShouldPopOnBackButton() override;

    // ui::TableViewDataSource / ui::TableViewDelegate overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_setupBanner();
    void p_setupBottomBar();
    void p_requestQuestions();
    void p_submit();
    bool showsExplanation(int section) const;

    std::string recordId_;
    unsigned answerType_ = kAnswering;
    double answerTime_ = 0;
    std::optional<PXMLiveStreamRewardProgressListDTO> listModel_;
    std::vector<PXMLiveStreamAnswerDTO> questions_;
    std::shared_ptr<ui::Button> submitButton_;
    std::shared_ptr<PXMLabel> bannerLabel_;
};
