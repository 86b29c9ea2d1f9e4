#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "Business/User/Setting/DTO/PXMLeverageDTO.h"
#include "ui/graphics/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class ScrollView;
}
class PXMOpenACTFlowEmailVW;
class PXMOpenACTFlowProgressVW;
class PXMOpenACTFlowProtocolVW;
class PXMOpenACTFlowTopUpVW;

// The live-account opening wizard: a 1/3 step bar over a strip of three
// pages (e-mail binding, agreements, deposit) that only the wizard moves,
// one page forward at a time. It first loads the offered leverages and the
// leverage text (both answers awaited, failures leave them empty), then
// builds the pages and, a quarter second later, skips the steps already
// done: the e-mail step when the opening information holds an address, and
// with it the agreements step when this user accepted them. Leaving (back,
// or Cancel on the agreements) asks through the opening quit pop-up while
// an opening bonus is on offer, else pops at once. The page shown is kept
// while other screens cover the wizard. The trading-account service pushes
// it; it takes nothing.
class PXMOpenACTFlowVC : public PXMBaseVC {
public:
    static constexpr int64_t kSteps = 3;
    static constexpr double kStepBarTop = 15;
    static constexpr double kStripTop = 102;
    static constexpr int64_t kSkipDelayMs = 250;
    static constexpr int64_t kCodeAccountInReview = 713;
    // Front-configuration item of the leverage text.
    static constexpr int64_t kLeverageTextType = 103;

    PXMOpenACTFlowVC();

    const std::shared_ptr<PXMOpenACTFlowProgressVW>& progressView() const { return progressView_; }
    const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<PXMOpenACTFlowEmailVW>& emailView() const { return emailView_; }
    const std::shared_ptr<PXMOpenACTFlowProtocolVW>& protocolView() const { return protocolView_; }
    const std::shared_ptr<PXMOpenACTFlowTopUpVW>& depositView() const { return depositView_; }
    const std::vector<std::shared_ptr<PXMLeverageDTO>>& leverages() const { return leverages_; }
    const std::optional<std::string>& leverageText() const { return leverageText_; }
    ui::Point offset() const { return offset_; }
    // The width of one page: the main screen's shorter side.
    static double pageWidth();

    // How many steps to skip at start: 0 without a bound e-mail, else 1, or
    // 2 when this user has accepted the agreements too.
    static int skippedSteps(const std::optional<std::string>& email, bool agreementsAccepted);
    // Whether leaving asks first: an opening bonus is named and the whole
    // welcome bonus is above zero.
    static bool leavingAsks(const std::optional<std::string>& openAccountCashBonus,
                            const std::optional<std::string>& totalWelcomeBonus);

    // The exit decision of the back button and the agreements' Cancel.
    void p_showQuitAlert();
    // Opens the live account with the current leverage; nothing in the
    // wizard's own flow calls it.
    void p_openAcccount();

    // PXMBaseVC overrides:
    bool pxm_navigationShadowImageHidden() const override { return false; }
    bool pxm_isTitleInLeft() const override { return true; }
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void p_setupNavigation();
    void p_setupProgessView();
    void p_request();
    void p_setupViews();
    void p_setupScrollView();
    void skipDoneSteps();
    // Moves the strip one page further and the bar one step.
    void advance();
    void moveStrip(int pages);
    void openAnswered(int64_t code, const std::optional<std::string>& message);

    std::shared_ptr<PXMOpenACTFlowProgressVW> progressView_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<PXMOpenACTFlowEmailVW> emailView_;
    std::shared_ptr<PXMOpenACTFlowProtocolVW> protocolView_;
    std::shared_ptr<PXMOpenACTFlowTopUpVW> depositView_;
    std::vector<std::shared_ptr<PXMLeverageDTO>> leverages_;
    std::optional<std::string> leverageText_;
    ui::Point offset_;
};
