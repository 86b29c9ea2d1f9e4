#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Base/PXMTitleValueRowItem.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PXMLeverageDTO;

// The signed-in user's trade settings, pushed from the settings page: quick
// close (a switch of the user kept by the server), the current account's
// leverage as tiles for a user with a live account (also under review), and
// auto-follow of copied orders for a master, and last a row that shows the
// trade guide again (presented over the page). The sections are those of the
// moment the page loads. A switch shows the stored state: a refused or
// failed change springs back, and the rows redraw when the switch store
// finishes loading. Lowering the leverage first asks for the open positions
// and is refused while there are any; an answer that is no list of
// positions is a failed check, and then nothing is sent.
class PXMTradePreferencesVC : public PXMBaseTBVC {
public:
    using Leverages = std::vector<std::shared_ptr<PXMLeverageDTO>>;
    static constexpr long kRowQuickClose = 1;
    static constexpr long kRowLeverage = 2;
    static constexpr long kRowFollow = 3;
    static constexpr long kRowGuide = 4;
    static constexpr double kRowHeight = 44;
    static constexpr double kHeaderHeight = 30;

    struct Section {
        std::string title;
        std::vector<std::shared_ptr<PXMTitleValueRowItem>> datas;
    };
    // The row types of each section for the trading-account status (2: a
    // live account) and master status; the first section has no title, the
    // guide's is always last.
    static std::vector<std::vector<long>> sectionRowTypes(int status, bool master);

    PXMTradePreferencesVC() = default;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    const std::vector<Section>& sections() const { return sections_; }
    bool followEnabled() const { return followEnabled_; }
    const Leverages& leverages() const { return leverages_; }
    // Keeps the list; the first choice marked current becomes the present
    // leverage, a list without one leaves it as it was.
    void setLeverages(Leverages leverages);
    const std::optional<std::string>& oldPropertion() const { return oldPropertion_; }

    // Loads the choices: true under the page's loading state, false under the HUD.
    void p_requestLeverages(bool pageLoading);
    // A tapped tile: the positions check first when it lowers the leverage.
    void p_updateLeverages(const std::shared_ptr<PXMLeverageDTO>& choice);
    void p_realUpdateLeverages(const std::shared_ptr<PXMLeverageDTO>& choice);

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_handleDataSource();
    void onFollowChanged(bool on);
    void onLeverageAnswer(const PXMResponseResult& result);
    const PXMTitleValueRowItem* rowAt(const ui::IndexPath& indexPath) const;

    std::vector<Section> sections_;
    bool followEnabled_ = false;
    Leverages leverages_;
    std::optional<std::string> oldPropertion_;
    core::NotificationCenter::Token switchLoadObserver_;
};
