/*
 * Builds the panel of reward steps from a reward configuration and serves an embedded table as its
 * data source and delegate. The factory works out the step texts and adds up their row heights
 * first, then sets up the subviews, because the view's frame is derived from that sum. Later the
 * table asks back for row count, heights and cells, which read the same list, and layoutSubviews
 * gives the panel, the title tab and the table their places.
 */
#include "Business/Other/Invite/VW/invite/PXMEnticeFlowVW.h"

#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/DashLine/PXMDashLineView.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kFlowMargin = 12;
constexpr double kFlowListTop = 40;
constexpr double kFlowListBottom = 12;
constexpr double kFlowTitleLeft = 10;
constexpr double kFlowTitleRise = 10;
constexpr double kFlowTitleHeight = 32;
constexpr double kFlowTabRoom = 18;
constexpr uint32_t kFlowPanelRgb = 0xFAF4EB;

// A configured value as text: texts as they are, numbers written out, "0"
// for anything else or nothing.
std::string flowConfigText(const nlohmann::ordered_json& config, const char* key) {
    // The JSON library's const operator[] needs the key to exist, so contains is asked first. An
    // empty result lets each caller put in its own default.
    if (!config.is_object() || !config.contains(key)) return "";
    const auto& value = config[key];
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return zt_decimalNumberString(value.get<double>());
    return "";
}

}  // namespace

std::string PXMEnticeFlowVW::kycRewardText(const nlohmann::ordered_json& config) {
    const std::string amount = flowConfigText(config, "inviteesKyc");
    return "$" + zt_decimalNumberStringWithText(amount.empty() ? "0" : amount);
}

std::shared_ptr<PXMEnticeFlowVW> PXMEnticeFlowVW::initWithInviteRewardConfig(const nlohmann::ordered_json& config) {
    auto view = std::make_shared<PXMEnticeFlowVW>();
    const std::string reward = kycRewardText(config) + " " + BundleEx::localized("Bonus_CashBack");
    std::string rate = flowConfigText(config, "inviteesFirstDeposit");
    // No percent sign is added to a configured rate, so the fallback has to bring its own.
    if (rate.empty()) rate = "0%";
    view->datas_ = {
        {{"title", BundleEx::localized("Me_Invite_Friends")},
         {"subtitle", BundleEx::localized("Invite_Friends_Cash_Flow_Bind_SubTitle")}},
        {{"title", BundleEx::localized("Invite_Friends_Cash_Flow_KYC")},
         {"subtitle", stringWithFormat(BundleEx::localized("Invite_Friends_Cash_Flow_KYC_SubTitle"), {reward})}},
        {{"title", BundleEx::localized("Invite_Friends_Cash_Flow_Deposit")},
         {"subtitle", stringWithFormat(BundleEx::localized("Invite_Friends_Cash_Flow_Deposit_SubTitle"), {rate})}},
        {{"title", BundleEx::localized("Invite_Friends_Cash_Flow_Trade")},
         {"subtitle", BundleEx::localized("Invite_Friends_Cash_Flow_Trade_SubTitle")}},
    };
    // The sum must be ready before p_setupViews, which takes the view's height from it. It uses
    // the same rowHeightWithTitle as heightForRowAtIndexPath, so the table's frame is as high as
    // its rows together; as the table cannot scroll, a taller row would be cut off.
    for (const Step& step : view->datas_) {
        view->listHeight_ += PXMInviteFlowCell::rowHeightWithTitle(step.at("title"), step.at("subtitle"));
    }
    view->p_setupViews();
    return view;
}

// Has to run after make_shared: shared_from_this needs a shared pointer that already owns the
// view, so this work cannot move into a constructor.
void PXMEnticeFlowVW::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::clear());
    // The title tab is placed at a negative y; clipping to the bounds would cut off its upper
    // part.
    setClipsToBounds(false);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(ui::Color::fromRgbValue(kFlowPanelRgb));
    container_->layer()->setCornerRadius(6);
    addSubview(container_);
    titleLabelBackgroundImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_invite_flow_title_bg"));
    titleLabelBackgroundImageView_->setContentMode(ui::ContentMode::scaleToFill);
    // The tab's background and then its text are added to this view after the panel, not into it,
    // so both lie over the panel's top edge with the text in front.
    addSubview(titleLabelBackgroundImageView_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Invite_Friends_Cash_Flow"));
    titleLabel_->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    addSubview(titleLabel_);
    flowView_ = std::make_shared<ui::TableView>(ui::TableViewStyle::plain);
    flowView_->setBackgroundColor(ui::Color::fromRgbValue(kFlowPanelRgb));
    flowView_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    flowView_->setScrollEnabled(false);
    // The cell class must be registered before the table dequeues its first cell by that class's
    // identifier.
    registeReuseCellWithClass<PXMInviteFlowCell>(*flowView_);
    const auto self = std::static_pointer_cast<PXMEnticeFlowVW>(shared_from_this());
    flowView_->setDataSource(self);
    flowView_->setDelegate(self);
    container_->addSubview(flowView_);
    // With step heights adding up to 240 the view is 40 + 240 + 12 = 292 high. The parent reads
    // this height back to place what follows.
    setFrame({0, 0, zt_shorterSide(), kFlowListTop + listHeight_ + kFlowListBottom});
}

void PXMEnticeFlowVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double panelWidth = zt_shorterSide() - 2 * kFlowMargin;
    container_->setFrame({kFlowMargin, 0, panelWidth, bounds().height()});
    const double titleWidth = titleLabel_->intrinsicContentSize().width;
    titleLabel_->setFrame({kFlowMargin + kFlowTitleLeft, -kFlowTitleRise, titleWidth, kFlowTitleHeight});
    // The tab follows the width of the localized title. With a title 100 wide the text spans x 22
    // to 122 and the background x 12 to 140, which leaves 10 before the text and 18 after it.
    titleLabelBackgroundImageView_->setFrame({kFlowMargin, -kFlowTitleRise,
                                              titleLabel_->frame().maxX() + kFlowTabRoom - kFlowMargin,
                                              kFlowTitleHeight});
    flowView_->setFrame({0, kFlowListTop, panelWidth, listHeight_});
}

int PXMEnticeFlowVW::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(datas_.size()); }

std::optional<double> PXMEnticeFlowVW::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const Step& step = datas_.at(static_cast<std::size_t>(indexPath.row));
    return PXMInviteFlowCell::rowHeightWithTitle(step.at("title"), step.at("subtitle"));
}

std::shared_ptr<ui::TableViewCell> PXMEnticeFlowVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                         const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMInviteFlowCell>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMInviteFlowCell>(), indexPath));
    cell->setDict(datas_.at(static_cast<std::size_t>(indexPath.row)));
    // The lines join neighbouring steps, so the first row has none above and the last none below:
    // of four rows, row 3 hides its bottom line since 3 + 1 = 4. Both are set on every call
    // because a reused cell keeps the state of its former row.
    cell->topLine()->setHidden(indexPath.row == 0);
    cell->bottomLine()->setHidden(indexPath.row + 1 == static_cast<int>(datas_.size()));
    return cell;
}
