#pragma once

#include "Business/Other/Invite/VW/invite/PXMInviteFlowCell.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace ui {
class ImageView;
class Label;
class TableView;
}  // namespace ui

// The four steps of the referral reward on the inviter's page: invite a
// friend, the friend verifies, deposits, trades. The amounts come from the
// reward configuration given (the identity reward normalised as a decimal,
// the first-deposit rate as configured) and are fixed when the view is
// made. The title tab stands 10 points above the view's top; the list never
// scrolls and shows every step. The view is as wide as the screen's shorter
// side and 40 + the steps' heights + 12 high.
class PXMEnticeFlowVW : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    using Step = PXMInviteFlowCell::Step;

    // A configuration that is no object counts as empty.
    static std::shared_ptr<PXMEnticeFlowVW> initWithInviteRewardConfig(const nlohmann::ordered_json& config);
    // The identity-verification reward as a step shows it: "$" and the
    // configured amount as a decimal ("$0" when missing or no number).
    static std::string kycRewardText(const nlohmann::ordered_json& config);

    const std::vector<Step>& datas() const { return datas_; }
    double listHeight() const { return listHeight_; }
    const std::shared_ptr<ui::TableView>& flowView() const { return flowView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

    void layoutSubviews() override;

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();

    std::vector<Step> datas_;
    double listHeight_ = 0;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> titleLabelBackgroundImageView_;
    std::shared_ptr<ui::TableView> flowView_;
};
