#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Base/PXMTitleValueRowItem.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A settings page of the user's server-kept switches in titled sections (the
// push messages, the e-mails): each row is one switch of the switch store,
// shown as the store holds it. A change goes to the server under the loading
// HUD; afterwards the rows show the store again, so a refused or failed
// change springs back (the store says the server's message) and an accepted
// one stays. The rows also redraw when the store finishes a load, so that
// switches read before it had loaded do not stay off.
class PXMSwitchPreferencesVC : public PXMBaseTBVC {
public:
    // One row of the page: the switch type and the key of its title.
    struct SwitchRow {
        uint64_t type;
        const char* titleKey;
    };
    // One titled section of the page, as the owning page lays it out.
    struct SwitchSection {
        const char* titleKey;
        std::vector<SwitchRow> rows;
    };
    // A built section: its shown title and its rows.
    struct Section {
        std::string title;
        std::vector<std::shared_ptr<PXMTitleValueRowItem>> datas;
    };

    static constexpr double kRowHeight = 44;
    static constexpr double kHeaderHeight = 30;

    // The page's navigation title key, the first switch type (whose state is
    // element 0 of results) and the sections, types counting up from it.
    PXMSwitchPreferencesVC(const char* titleKey, uint64_t firstType, std::vector<SwitchSection> sections);

    void viewDidLoad() override;

    // The switch states, one per type from the first, as last read from the store.
    const std::optional<std::vector<bool>>& results() const { return results_; }
    // Stores the states (none while the switches are not known, when no
    // switch is drawn and a tap sends nothing) and reloads the table.
    void setResults(std::optional<std::vector<bool>> results);
    // The state of the type as read, off for a type outside results.
    bool enableForType(uint64_t type) const;
    const std::vector<Section>& sections() const { return sections_; }

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<std::string> titleForHeaderInSection(ui::TableView& tableView, int section) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;

private:
    void p_request();
    void p_setupViews();
    void p_setupDataSource();
    void p_updateSwitchWithType(uint64_t type, bool enable);
    const PXMTitleValueRowItem* rowAt(const ui::IndexPath& indexPath) const;

    const char* titleKey_;
    uint64_t firstType_;
    std::vector<SwitchSection> layout_;
    std::vector<Section> sections_;
    std::optional<std::vector<bool>> results_;
    core::NotificationCenter::Token loadObserver_;
};
