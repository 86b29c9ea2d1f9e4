#pragma once

#include "Business/Other/Invite/DTO/PXMEnticeRewardFlowDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "ui/view/View.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMEnticeBottomVW;
class PXMEnticeCodeOrLinkVW;
class PXMEnticeCycleVW;
class PXMEnticeFlowVW;
class PXMEnticeItemVW;
class PXMEnticeProgressVW;
class PXMLabel;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The content of the inviter's page on its dark background: the
// programme's titles and picture, the rule and guideline tabs, the reward
// broadcast, the four steps (only when a reward is configured), and a card
// with the code and link (only for a live account when built), the reward
// total and the rows to the invitee pages. It is built once, when the
// reward configuration (front configuration 2) is at hand; an inviter
// summary or a broadcast that arrives first is shown as soon as it is.
// Which page a row opens is given by the host: a row without one stays
// hidden.
class PXMEnticeVW : public ui::View {
public:
    using Push = std::function<void()>;
    struct Rows {
        Push friendsCash;  // none: the row stays hidden
        Push progress;     // none: the row stays hidden
        Push invitee;
    };

    static std::shared_ptr<PXMEnticeVW> create(Rows rows);

    // Whether a configuration asks for the steps: an identity reward or a
    // first-deposit rate ("%" removed) above 0 as a decimal; one that is no
    // object counts as empty.
    static bool showsFlow(const nlohmann::ordered_json& config);
    // A side tab's text, reading downwards: a character a line in Chinese,
    // a word a line otherwise; "T&C" as it is.
    static std::string vertical(const std::string& text);

    // The inviter summary (none: placeholders); shown at once when built.
    void setDataModel(const std::shared_ptr<PXMEnticerDataDTO>& dataModel);
    void setRewardFlows(std::optional<std::vector<PXMEnticeRewardFlowDTO>> rewardFlows);
    const std::shared_ptr<PXMEnticerDataDTO>& dataModel() const { return dataModel_; }
    bool isBuilt() const { return built_; }
    // Told once the header is built and sized (it may be after create).
    std::function<void()> didBuild;

    const std::shared_ptr<PXMEnticeCycleVW>& cycleView() const { return cycleView_; }
    const std::shared_ptr<PXMEnticeFlowVW>& flowView() const { return flowView_; }
    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<PXMEnticeCodeOrLinkVW>& linkOrCodeView() const { return linkOrCodeView_; }
    const std::shared_ptr<PXMEnticeProgressVW>& progressView() const { return progressView_; }
    const std::shared_ptr<PXMEnticeItemVW>& friendCashView() const { return friendCashView_; }
    const std::shared_ptr<PXMEnticeItemVW>& inviteProgressView() const { return inviteProgressView_; }
    const std::shared_ptr<PXMEnticeItemVW>& inviteeView() const { return inviteeView_; }
    const std::shared_ptr<PXMLabel>& ruleLabel() const { return ruleLabel_; }
    const std::shared_ptr<PXMLabel>& guidelineLabel() const { return guidelineLabel_; }

private:
    friend class PXMEnticeVWTestAccess;

    void p_setupViewsWithInviteRewardConfig(const nlohmann::ordered_json& config, bool showFlow);
    // The picture, the title and the subtitle; the subtitle and the picture
    // are placed once the tabs are (p_placeSubtitleAndImage, which answers
    // the picture's bottom).
    void p_setupTop();
    void p_setupTabs();
    double p_placeSubtitleAndImage();
    void p_setupCard(double top);
    std::shared_ptr<PXMLabel> p_makeTab(const std::string& key, const std::string& url);

    Rows rows_;
    bool built_ = false;
    std::shared_ptr<PXMEnticerDataDTO> dataModel_;
    std::optional<std::vector<PXMEnticeRewardFlowDTO>> rewardFlows_;
    std::shared_ptr<ui::ImageView> mainImageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<PXMLabel> ruleLabel_;
    std::shared_ptr<PXMLabel> guidelineLabel_;
    std::shared_ptr<PXMEnticeCycleVW> cycleView_;
    std::shared_ptr<PXMEnticeFlowVW> flowView_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<PXMEnticeCodeOrLinkVW> linkOrCodeView_;
    std::shared_ptr<PXMEnticeProgressVW> progressView_;
    std::shared_ptr<PXMEnticeItemVW> friendCashView_;
    std::shared_ptr<PXMEnticeItemVW> inviteProgressView_;
    std::shared_ptr<PXMEnticeItemVW> inviteeView_;
    std::shared_ptr<PXMEnticeBottomVW> shareButton_;
};
