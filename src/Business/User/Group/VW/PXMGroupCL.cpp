/*
 * Draws one group row and carries a join from the tap to the server and back. pxm_initUI builds
 * the views with placeholder texts, which setModel replaces for each group. A tap on the button or
 * the row runs join, which opens the group's link; p_getJoin decides whether a report is due, and
 * sendJoin sends it after a delay. From p_getJoin on, the steps hold the group itself, because the
 * row may show another one by then. Success marks the group and reloads the table, which brings
 * the new state back through setModel.
 */
#include "Business/User/Group/VW/PXMGroupCL.h"

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <string>

namespace {

constexpr double kGroupSide = 20;
constexpr double kGroupLogoTop = 12;
constexpr double kGroupLogoSize = 30;
constexpr double kGroupNameGap = 8;
constexpr double kGroupNameFont = 15;
constexpr double kGroupButtonHeight = 28;
constexpr double kGroupButtonExtraWidth = 35;
constexpr double kGroupButtonFont = 13;
constexpr double kGroupStatusGap = 5;
constexpr double kGroupStatusHeight = 17;
constexpr double kGroupStatusFont = 12;
constexpr const char* kGroupBackground = "FFF9F2";
constexpr const char* kGroupJoinColor = "AF6D4B";
constexpr const char* kGroupJoinedColor = "C9CDD5";
constexpr const char* kGroupPlaceholderName = "Twitter";
constexpr const char* kGroupPlaceholderReward = "10";

ui::Color groupHex(const char* hex) { return *ui::Color::fromHex(hex); }

// "$" and the amount as sent, a space and the localised "cashback".
std::string groupRewardText(const std::string& amount) {
    return stringWithFormat("$%@ %@", {amount, BundleEx::localized("Bonus_CashBack")});
}

}  // namespace

void PXMGroupCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.setBackgroundColor(groupHex(kGroupBackground));
    logoImageView_ = std::make_shared<ui::ImageView>();
    logoImageView_->setClipsToBounds(true);
    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setFont(ui::Font::system(kGroupNameFont, ui::FontWeight::semibold));
    nameLabel_->setTextColor(theme.titleColor);
    nameLabel_->setText(kGroupPlaceholderName);
    joinButton_ = std::make_shared<ui::Button>();
    joinButton_->titleLabel()->setFont(ui::Font::system(kGroupButtonFont, ui::FontWeight::semibold));
    joinButton_->setTitle("+ " + BundleEx::localized("Group_Join"), ui::ControlState::normal);
    joinButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    joinButton_->setBackgroundImage(zt_imageWithPureColor(groupHex(kGroupJoinColor)), ui::ControlState::normal);
    // Title, colour and background are set for both states up front, so setModel only has to
    // switch the selected flag.
    joinButton_->setTitle(BundleEx::localized("Group_Joined"), ui::ControlState::selected);
    joinButton_->setTitleColor(theme.mainColor, ui::ControlState::selected);
    joinButton_->setBackgroundImage(zt_imageWithPureColor(groupHex(kGroupJoinedColor)), ui::ControlState::selected);
    // Half of the height, 14 of 28, gives round ends; the clipping below makes the background
    // image follow them.
    joinButton_->layer()->setCornerRadius(kGroupButtonHeight / 2);
    joinButton_->setClipsToBounds(true);
    joinButton_->addTarget(core::weakCallback(this, [](PXMGroupCL& self, auto&&...) { self.join(); }),
                           ui::ControlEvents::touchUpInside);
    statusLabel_ = std::make_shared<ui::Label>();
    statusLabel_->setFont(ui::Font::system(kGroupStatusFont));
    statusLabel_->setTextAlignment(ui::TextAlignment::right);
    statusLabel_->setTextColor(theme.mainColor);
    statusLabel_->setText(
        stringWithFormat(BundleEx::localized("Group_Join_To_Get"), {groupRewardText(kGroupPlaceholderReward)}));
    pxm_addChildView(content, logoImageView_);
    pxm_addChildView(content, nameLabel_);
    pxm_addChildView(content, joinButton_);
    pxm_addChildView(content, statusLabel_);

    pxm_createMasonries(*logoImageView_, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kGroupSide);
        make.top().equalTo(content).offset(kGroupLogoTop);
        make.width().height().equalTo(kGroupLogoSize);
    });
    pxm_createMasonries(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*logoImageView_)).offset(kGroupNameGap);
        make.centerY().equalTo(*logoImageView_);
        // A short name keeps its own width; a long one has to stop 8 before the button.
        make.right().lessThanOrEqualTo(ui::leftAnchor(*joinButton_)).offset(-kGroupNameGap);
    });
    // Measured after font and title are set and while the button is not selected, so the join
    // title decides the width: a measured 40 gives 75. It is not measured again when the title
    // changes to the joined one.
    const double buttonWidth = joinButton_->sizeThatFits({0, 0}).width + kGroupButtonExtraWidth;
    pxm_createMasonries(*joinButton_, [this, &content, buttonWidth](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kGroupSide);
        make.centerY().equalTo(*logoImageView_);
        make.height().equalTo(kGroupButtonHeight);
        make.width().equalTo(buttonWidth);
    });
    pxm_createMasonries(*statusLabel_, [this, &content](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kGroupSide);
        make.top().equalTo(ui::bottomAnchor(*joinButton_)).offset(kGroupStatusGap);
        make.height().equalTo(kGroupStatusHeight);
    });
}

void PXMGroupCL::setModel(std::shared_ptr<PXMGroupListDTO> model) {
    model_ = std::move(model);
    // The null model is kept but the views stay as they were; join then returns at once.
    if (!model_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    ui::setRemoteImage(logoImageView_, model_->icon);
    nameLabel_->setText(model_->name.value_or(""));
    const bool joined = model_->u_status();
    // More than looks: p_getJoin reads this flag to tell whether the group still has to be
    // reported.
    joinButton_->setSelected(joined);
    const std::string reward = groupRewardText(model_->rewardCashback.value_or(""));
    statusLabel_->setText(
        stringWithFormat(BundleEx::localized(joined ? "Group_Join_Already_Get" : "Group_Join_To_Get"), {reward}));
    statusLabel_->setTextColor(joined ? theme.titleColor : theme.mainColor);
    // Hides the line for a missing, zero or non-numeric reward, so the text built above from an
    // empty amount is not seen. Set for every model, since a reused row may come from a group with
    // a different answer.
    statusLabel_->setHidden(!model_->hasReward());
}

void PXMGroupCL::join() {
    if (!model_) return;
    // Weak, so a row that is gone by the time the callback runs reports nothing.
    const auto joinLater = core::weakCallback(this, [](PXMGroupCL& self) { self.p_getJoin(); });
    // The web page is tried only when opening the app link returns false; both attempts carry the
    // same callback.
    if (CommonKit::openUrl(model_->appUrl, joinLater)) return;
    CommonKit::openUrl(model_->htmlUrl, joinLater);
}

void PXMGroupCL::p_getJoin() {
    // Taken now, so that a row reused during the delay still reports the group that was tapped.
    const auto group = model_;
    // A group without an association id cannot be reported; this comes after the link attempt, so
    // its link can still be opened.
    if (!group || !group->associationId || group->associationId->empty()) return;
    // Tapping a joined group opens its link again but sends no second report.
    if (joinButton_->isSelected()) return;
    core::dispatchAfter(kJoinDelayMs, core::weakCallback(this, [group](PXMGroupCL& self) { self.sendJoin(group); }));
}

void PXMGroupCL::sendJoin(const std::shared_ptr<PXMGroupListDTO>& group) {
    // Looked up after the delay, so this is the screen in front at that moment, which need not be
    // the group list. Without a screen no report is sent.
    const auto screen = CommonKit::currentViewController();
    if (!screen) return;
    showHUDLoading(*screen->view());
    // The answer must not keep a closed screen alive. It does not refer to the row either, so it
    // can still mark the group when the row is gone.
    std::weak_ptr<ui::ViewController> weakScreen = screen;
    PXMUserNetwork::addGroupWithGroupId(group->associationId, [group, weakScreen](const PXMResponseResult& result) {
        const auto top = weakScreen.lock();
        // The loading sign goes away before the outcome is looked at, so a refusal does not leave
        // it standing.
        if (top) dismissHUDLoading(*top->view());
        if (!result.isSuccess()) {
            // The row stays not joined, and the person learns he is not in.
            if (top) showHUDMessage(*top->view(), result.refusalMessage());
            return;
        }
        // This is the record the page holds in its list, so the reload below finds it joined. It
        // is marked even when the screen has gone.
        group->status = PXMGroupListDTO::kStatusJoined;
        // Null when the screen is gone or is not a table page; then the mark shows the next time
        // the row is filled.
        const auto list = std::dynamic_pointer_cast<PXMBaseTBVC>(top);
        if (list && list->tableView()) list->tableView()->reloadData();
    });
}
