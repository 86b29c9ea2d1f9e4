/*
 * Lays out a table of trade settings from the account status and the user's master flag, and sends
 * the user's changes to the server. The layout is built once, when the view loads, into sections_,
 * and the table methods read it through rowAt or with their own range checks. The leverage choices
 * arrive later and live in leverages_, with the present one in oldPropertion_; both change only
 * through setLeverages. A change runs under the loading HUD, and the table is then redrawn from
 * what the stores or the server hold, not from what was tapped.
 */
#include "Business/User/Setting/VC/PXMTradePreferencesVC.h"

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Base/PXMItemSwitchTVCL.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Launch/NewbieGuide/PXMTradeNewbieGuideVC.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Business/User/Setting/DTO/PXMLeverageDTO.h"
#include "Business/User/Setting/VC/PXMMetaTrader5LeverageVC.h"
#include "Business/User/Setting/VW/Leverage/PXMTradePreferencesLeverageCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/table/TableView.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kTradeStatusLive = 2;
constexpr double kTradeHeaderInset = 15;
constexpr double kTradeHeaderFontSize = 12;
constexpr double kTradeGuideRowFontSize = 15;

// The default covers kRowFollow, so a new row type needs its own case here, or it would carry the
// follow title.
const char* tradeRowTitleKey(long type) {
    switch (type) {
        case PXMTradePreferencesVC::kRowQuickClose: return "Position_Close_QuickClose";
        case PXMTradePreferencesVC::kRowLeverage: return "Leverage_Select_Tip";
        case PXMTradePreferencesVC::kRowGuide: return "AboutUs_See_Trade_Guide_Again";
        default: return "Setting_Genius_Follow";
    }
}

}  // namespace

// Row order inside a section and section order on the page are both the order of pushing. Status 2
// with a master gives {{1, 2}, {3}, {4}}; any other status without a master gives {{1}, {4}}. The
// leverage row joins the first section and does not open one of its own.
std::vector<std::vector<long>> PXMTradePreferencesVC::sectionRowTypes(int status, bool master) {
    std::vector<std::vector<long>> sections{{kRowQuickClose}};
    if (status == kTradeStatusLive) sections.front().push_back(kRowLeverage);
    if (master) sections.push_back({kRowFollow});
    sections.push_back({kRowGuide});
    return sections;
}

// The leverage cell class is registered in p_setupViews before p_handleDataSource reloads the
// table, so that the rows find it. The leverage row is laid out with no tiles at first and fills
// when the request below answers.
void PXMTradePreferencesVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    p_setupViews();
    p_handleDataSource();
    // Switches read before the store had loaded show off: draw them again once it has.
    switchLoadObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMCommonSwitchManager::kCommonSwitchDidLoadNotification, nullptr,
        core::weakCallback(this, [](PXMTradePreferencesVC& self, const core::Notification&) {
            self.tableView()->reloadData();
        }));
    // The first load covers the page with its loading view; the reload after a change passes false
    // and uses the HUD instead.
    p_requestLeverages(true);
}

// Reads the follow state anew at each appearance. Only the field is set; the switch takes it when
// its cell is next built.
void PXMTradePreferencesVC::viewWillAppear(bool animated) {
    PXMBaseTBVC::viewWillAppear(animated);
    PXMGeneralConfigPreferences::enableQuickFollow(
        core::weakCallback(this, [](PXMTradePreferencesVC& self, bool on) { self.followEnabled_ = on; }));
}

void PXMTradePreferencesVC::p_setupViews() {
    setTitle(BundleEx::localized("Setting_Trade"));
    tableView()->setSeparatorColor(PXMThemeManager::sharedManager().separatorColor);
    tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    registeReuseCellWithClass<PXMTradePreferencesLeverageCL>(*tableView());
}

// Turns the row types into titled sections, choosing a cell class for each type. It starts from an
// empty sections_, both to allow a second call and because the title test below relies on it.
void PXMTradePreferencesVC::p_handleDataSource() {
    const int status = PXMMetaTraderACTManager::shardManager().status();
    // With no user record the master flag counts as false, and the follow section is left out.
    const auto& user = PXMUserManager::sharedManager().user();
    sections_.clear();
    for (const auto& types : sectionRowTypes(status, user && user->master())) {
        const bool guide = types.front() == kRowGuide;
        // sections_ is still empty while the first section is being built, which is how that one
        // gets an empty title and so no header. For a master the three titles are empty,
        // Setting_Genius and Me_Guide. The section must therefore be pushed only at the end of the
        // loop.
        Section section{sections_.empty() ? std::string() : BundleEx::localized(guide ? "Me_Guide" : "Setting_Genius"), {}};
        for (const long type : types) {
            const std::string title = BundleEx::localized(tradeRowTitleKey(type));
            switch (type) {
                case kRowLeverage:
                    section.datas.push_back(PXMTitleValueRowItem::rowWithCell<PXMTradePreferencesLeverageCL>(type, title, ""));
                    break;
                case kRowGuide: section.datas.push_back(PXMTitleValueRowItem::rowWithCell<PXMBaseTVCL>(type, title, "")); break;
                // Quick close and follow share the switch cell; cellForRowAtIndexPath tells them
                // apart by the row type.
                default: section.datas.push_back(PXMTitleValueRowItem::rowWithCell<PXMItemSwitchTVCL>(type, title, ""));
            }
        }
        sections_.push_back(std::move(section));
    }
    tableView()->reloadData();
}

void PXMTradePreferencesVC::setLeverages(Leverages leverages) {
    leverages_ = std::move(leverages);
    // Searched after the move, so the iterators belong to the stored list. If several choices are
    // marked current, the first one counts.
    const auto current = std::find_if(leverages_.begin(), leverages_.end(),
                                      [](const std::shared_ptr<PXMLeverageDTO>& choice) { return choice->current; });
    if (current != leverages_.end()) oldPropertion_ = (*current)->proportion;
}

// The flag is captured by the answer too, so that the indicator taken down is the one that was put
// up.
void PXMTradePreferencesVC::p_requestLeverages(bool pageLoading) {
    if (pageLoading) {
        showPageLoadingView(*view());
    } else {
        showHUDLoading(*view());
    }
    PXMUserNetwork::requestLeverageList(
        true, PXMResponseResult::modelClass<PXMLeverageDTO>(),
        core::weakCallback(this, [pageLoading](PXMTradePreferencesVC& self, const PXMResponseResult& result) {
            if (pageLoading) {
                dismissPageLoadView(*self.view());
            } else {
                dismissHUDLoading(*self.view());
            }
            // A failed or empty answer leaves the earlier tiles and the present leverage as they
            // were, and the table is not redrawn.
            if (!result.isSuccess() || !result.hasData()) return;
            Leverages choices;
            for (const auto& record : result.records<PXMLeverageDTO>()) {
                // The page keeps its own copy of each record, so the tiles do not depend on the
                // result object, which is only borrowed during the callback.
                choices.push_back(std::make_shared<PXMLeverageDTO>(*record));
            }
            if (choices.empty()) return;
            self.setLeverages(std::move(choices));
            // The reload also asks for the row height again, which depends on the number of
            // choices.
            self.tableView()->reloadData();
        }));
}

// Decides between three ways: nothing to do, send at once, or look at the open positions first.
// The choice is captured by the positions callback, so the tile tapped is the one sent even if
// leverages_ is replaced meanwhile.
void PXMTradePreferencesVC::p_updateLeverages(const std::shared_ptr<PXMLeverageDTO>& choice) {
    if (!choice) return;
    using Step = PXMMetaTrader5LeverageVC::SaveStep;
    // Without a known present leverage there is nothing to compare the choice with, and it is sent
    // directly.
    const Step step = oldPropertion_ ? PXMMetaTrader5LeverageVC::saveStepFor(choice->proportion, oldPropertion_)
                                     : Step::send;
    if (step == Step::nothing) return;
    if (step == Step::send) {
        p_realUpdateLeverages(choice);
        return;
    }
    showHUDLoading(*view());
    PXMMetaTraderQueryNetwork::getHoldPositionListWithModelClass(
        {}, core::weakCallback(this, [choice](PXMTradePreferencesVC& self, const PXMResponseResult& result) {
            // Taken down before the outcome is handled: p_realUpdateLeverages puts up a HUD of its
            // own, and the alert should not appear under one.
            dismissHUDLoading(*self.view());
            switch (PXMMetaTrader5LeverageVC::positionsCheckOf(result)) {
                case PXMMetaTrader5LeverageVC::PositionsCheck::clear: self.p_realUpdateLeverages(choice); return;
                case PXMMetaTrader5LeverageVC::PositionsCheck::positionsOpen:
                    PXMMetaTrader5LeverageVC::showPositionsOpenAlert(
                        std::static_pointer_cast<ui::ViewController>(self.shared_from_this()));
                    return;
                case PXMMetaTrader5LeverageVC::PositionsCheck::failed: return;
            }
        }));
}

// Sends without any check, so a tapped tile has to come through p_updateLeverages. The HUD shown
// here is dismissed in onLeverageAnswer.
void PXMTradePreferencesVC::p_realUpdateLeverages(const std::shared_ptr<PXMLeverageDTO>& choice) {
    showHUDLoading(*view());
    PXMUserNetwork::putLeverage(choice->proportion, core::weakCallback(this, [](PXMTradePreferencesVC& self,
                                                                                const PXMResponseResult& result) {
                                    self.onLeverageAnswer(result);
                                }));
}

// Does not touch oldPropertion_ itself. A refusal keeps the old value for the next comparison; a
// success leads to a new list, and setLeverages takes the value from that.
void PXMTradePreferencesVC::onLeverageAnswer(const PXMResponseResult& result) {
    dismissHUDLoading(*view());
    if (!result.isSuccess()) {
        PXMMetaTrader5LeverageVC::showChangeRefusal(result, std::static_pointer_cast<ui::ViewController>(shared_from_this()));
        return;
    }
    // The account's capital figures are fetched again after the change; nothing on this page waits
    // for them, hence the null block.
    PXMMetaTraderACTManager::shardManager().getMTAccountCapitalOnCompletionBlock(nullptr);
    // The new present choice comes from the server.
    p_requestLeverages(false);
}

// Three steps in a row under one HUD: send the change, refresh the user record, read the stored
// state back. The update's callback carries no result, so the refreshed record is what decides how
// the switch ends up.
void PXMTradePreferencesVC::onFollowChanged(bool on) {
    showHUDLoading(*view());
    PXMGeneralConfigPreferences::updateQuickFollow(on, core::weakCallback(this, [](PXMTradePreferencesVC& self) {
        PXMUserManager::updateUserInfoOnCompletionBlock(core::weakCallback(
            &self, [](PXMTradePreferencesVC& page, const std::shared_ptr<const PXMUserDTO>&, bool) {
                dismissHUDLoading(*page.view());
                // The refreshed record says what the server keeps: a refused change springs back.
                PXMGeneralConfigPreferences::enableQuickFollow([&page](bool stored) { page.followEnabled_ = stored; });
                // The state has to be read back before this, because the follow cell takes its
                // position from followEnabled_.
                page.tableView()->reloadData();
            }));
    }));
}

// Gives null for an index outside the sections, and the callers then fall back to a plain cell,
// the default height or no action. The pointer is borrowed from sections_ and holds only until
// p_handleDataSource rebuilds them.
const PXMTitleValueRowItem* PXMTradePreferencesVC::rowAt(const ui::IndexPath& indexPath) const {
    if (indexPath.section < 0 || indexPath.row < 0) return nullptr;
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (section >= sections_.size() || row >= sections_[section].datas.size()) return nullptr;
    return sections_[section].datas[row].get();
}

int PXMTradePreferencesVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return static_cast<int>(sections_.size());
}

int PXMTradePreferencesVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    if (section < 0 || static_cast<std::size_t>(section) >= sections_.size()) return 0;
    return static_cast<int>(sections_[static_cast<std::size_t>(section)].datas.size());
}

// Cells are reused, so state and change blocks are set again on each call instead of being kept
// from an earlier row.
std::shared_ptr<ui::TableViewCell> PXMTradePreferencesVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    const auto* row = rowAt(indexPath);
    // The table still needs a cell for an index that has no row, so it gets an empty one.
    if (!row) return PXMBaseTVCL::create<PXMBaseTVCL>(ui::TableViewCellStyle::standard, "");
    auto cell = row->reuseCellInTableView(tableView);
    cell->textLabel()->setText(row->title());
    if (const auto leverage = std::dynamic_pointer_cast<PXMTradePreferencesLeverageCL>(cell)) {
        // The title was set above for all cells; the leverage cell is the one that must not show
        // it in its text label.
        cell->textLabel()->setText(std::string());
        leverage->setDatasource(leverages_);
        leverage->setLeverageChangeBlock(core::weakCallback(
            this, [](PXMTradePreferencesVC& self, const std::shared_ptr<PXMLeverageDTO>& choice) {
                self.p_updateLeverages(choice);
            }));
    } else if (row->type() == kRowGuide) {
        cell->setAccessoryType(ui::TableViewCellAccessoryType::disclosureIndicator);
        cell->textLabel()->setTextColor(PXMThemeManager::sharedManager().titleColor);
        cell->textLabel()->setFont(ui::Font::system(kTradeGuideRowFontSize, ui::FontWeight::medium));
    } else if (const auto switchCell = std::dynamic_pointer_cast<PXMItemSwitchTVCL>(cell)) {
        if (row->type() == kRowQuickClose) {
            switchCell->aSwitch()->setOn(PXMGeneralConfigPreferences::enableQuickClose());
            // The new position is not kept in the page. The reload after the answer reads the
            // store again, and that decides what the switch shows.
            switchCell->setOnSwitchValueChangeBlock(core::weakCallback(this, [](PXMTradePreferencesVC& self, bool on) {
                showHUDLoading(*self.view());
                PXMGeneralConfigPreferences::updateQuickClose(on, core::weakCallback(&self, [](PXMTradePreferencesVC& page) {
                    dismissHUDLoading(*page.view());
                    // The store holds the new state only when the server took it.
                    page.tableView()->reloadData();
                }));
                // Logged as soon as the change is sent, so the event records what the user asked
                // for and not whether the server took it.
                PXMAnalytics::logEvent("switchQuickSubmit", nlohmann::ordered_json{{"on", on}});
            }));
        } else {
            switchCell->aSwitch()->setOn(followEnabled_);
            switchCell->setOnSwitchValueChangeBlock(
                core::weakCallback(this, [](PXMTradePreferencesVC& self, bool on) { self.onFollowChanged(on); }));
        }
    }
    return cell;
}

// The highlight is cleared for any row, but only the guide row acts on a tap; switches and tiles
// report through their own blocks.
void PXMTradePreferencesVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    const auto* row = rowAt(indexPath);
    if (!row || row->type() != kRowGuide) return;
    if (const auto navigation = navigationController()) {
        navigation->presentViewController(std::make_shared<PXMTradeNewbieGuideVC>(), false);
    }
}

// The leverage row grows with its number of tiles, so the table must be reloaded whenever
// leverages_ changes.
std::optional<double> PXMTradePreferencesVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                     const ui::IndexPath& indexPath) {
    (void)tableView;
    const auto* row = rowAt(indexPath);
    if (row && row->type() == kRowLeverage) {
        return PXMTradePreferencesLeverageCL::calculateRowHeightWithItemCount(static_cast<long>(leverages_.size()));
    }
    return kRowHeight;
}

// A section without a title gets height 0, matching the bare view that viewForHeaderInSection
// returns for it.
std::optional<double> PXMTradePreferencesVC::heightForHeaderInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    if (section < 0 || static_cast<std::size_t>(section) >= sections_.size()) return 0;
    return sections_[static_cast<std::size_t>(section)].title.empty() ? 0 : kHeaderHeight;
}

std::shared_ptr<ui::View> PXMTradePreferencesVC::viewForHeaderInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    auto header = std::make_shared<ui::View>();
    if (section < 0 || static_cast<std::size_t>(section) >= sections_.size()) return header;
    const std::string& title = sections_[static_cast<std::size_t>(section)].title;
    if (title.empty()) return header;
    const double width = ui::Screen::main().shorterSide();
    header->setFrame(ui::Rect{0, 0, width, kHeaderHeight});
    header->setBackgroundColor(ui::Color::fromRgbValue(0xEEF1FA));
    // The inset is taken off on both sides: at a width of 375 the label starts at 15 and is 345
    // wide.
    auto label = std::make_shared<ui::Label>(ui::Rect{kTradeHeaderInset, 0, width - 2 * kTradeHeaderInset, kHeaderHeight});
    label->setText(title);
    label->setFont(ui::Font::system(kTradeHeaderFontSize));
    label->setTextColor(PXMThemeManager::sharedManager().subtitleColor);
    label->setTextAlignment(ui::TextAlignment::left);
    header->addSubview(label);
    return header;
}
