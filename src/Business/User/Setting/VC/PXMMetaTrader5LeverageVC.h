#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PXMLeverageDTO;
class PXMResponseResult;
namespace ui {
class Button;
}  // namespace ui

// The current trading account's leverage: the choices the broker offers, the
// present one ticked, and Save. Raising or keeping the leverage is sent at
// once; lowering it first asks for the open positions and is refused (with a
// way to the trade tab) while there are any. A positions answer that is not
// a list is no proof of none, so then nothing is sent. Proportions compare
// as decimals; one that is no number counts as 0.
class PXMMetaTrader5LeverageVC : public PXMBaseTBVC {
public:
    using Leverages = std::vector<std::shared_ptr<PXMLeverageDTO>>;
    static constexpr double kRowHeight = 40;
    static constexpr int64_t kCodeLoweringRefused = 634;

    // What Save does with the selected and the present proportion.
    enum class SaveStep { nothing, send, checkPositionsFirst };
    static SaveStep saveStepFor(const std::optional<std::string>& selected, const std::optional<std::string>& old);
    // Whether a positions answer lets a lowering go: a success holding an
    // empty list. A list of positions refuses; anything else is a failed check.
    enum class PositionsCheck { clear, positionsOpen, failed };
    static PositionsCheck positionsCheckOf(const PXMResponseResult& result);

    // What both leverage screens show: the refusal of a lowering over open
    // positions, with a way to the trade tab; a refused change (634 in an
    // alert, anything else as a message).
    static void showPositionsOpenAlert(const std::shared_ptr<ui::ViewController>& screen);
    static void showChangeRefusal(const PXMResponseResult& result, const std::shared_ptr<ui::ViewController>& screen);

    PXMMetaTrader5LeverageVC() = default;

    void viewDidLoad() override;

    const Leverages& leverages() const { return leverages_; }
    // Keeps the list: the first choice marked current is the present
    // leverage; with none marked, the first choice is ticked and there is no
    // present leverage.
    void setLeverages(Leverages leverages);
    const std::optional<std::string>& oldPropertion() const { return oldPropertion_; }
    const std::shared_ptr<ui::Button>& saveButton() const { return saveButton_; }

    void p_saveAction();

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_requestLeverage();
    void showLoadFailed(const PXMResponseResult& result);
    void checkPositionsThenSend(std::string proportion);
    void sendLeverage(std::string proportion);
    void onSendAnswer(const PXMResponseResult& result);
    std::optional<std::string> selectedProportion() const;

    bool listGiven_ = false;
    Leverages leverages_;
    std::optional<std::string> oldPropertion_;
    std::shared_ptr<ui::Button> saveButton_;
};
