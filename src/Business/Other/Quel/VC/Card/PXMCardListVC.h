#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/DTO/PXMCardDTO.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/DTO/PXMChannelRateDTO.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMCardAddVC;
namespace ui {
class Button;
}

// The user's saved bank cards, one card-shaped row each, in one of two
// modes fixed at creation:
// - select mode, for a deposit by card (from the deposit amount screen):
//   the first card is preselected after each load, Confirm opens the
//   confirmation sheet for the selected card, "+ new card" opens the form
//   to pay with a new card, which also opens by itself when the first load
//   finds no card. A paid deposit ends on the progress screen, with this
//   list taken out of the navigation stack.
// - manage mode (plain construction, the route "/account/card"): a row
//   opens the card's read-only detail, where it can be deleted; the add
//   button opens the form to add a card.
// Cards live only in the rows; nothing is cached or stored.
class PXMCardListVC : public PXMBaseTBVC {
public:
    using CardSelectBlock = std::function<void(const PXMCardDTO& card)>;

    static constexpr double kEstimatedRowHeight = 100;

    // Manage mode.
    PXMCardListVC();
    // Select mode for a deposit of amount through channel.
    PXMCardListVC(const PXMChannelDTO& channelModel, const std::optional<PXMChannelRateDTO>& rateModel,
                  std::optional<std::string> amount);

    bool isSelect() const { return isSelect_; }
    const std::optional<PXMChannelDTO>& channelModel() const { return channelModel_; }
    const std::optional<PXMChannelRateDTO>& rateModel() const { return rateModel_; }
    const std::optional<std::string>& amount() const { return amount_; }
    const std::shared_ptr<ui::Button>& addButton() const { return addButton_; }
    // Select mode only; none in manage mode.
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
    void setOnCardSelectBlock(CardSelectBlock block) { onCardSelectBlock_ = std::move(block); }
    // The cards of the last successful load, in server order.
    std::vector<PXMCardDTO> cards();

    // isFirstLoad: the load when the view loads (and its retry); only that
    // one may open the new-card form by itself, so that the reload after a
    // payment never puts the form over the progress screen.
    void p_getCardList(bool isFirstLoad);
    void p_gotoCardAddController(const std::optional<PXMCardDTO>& card, bool animated);
    void p_onAddAction();
    void p_onConfirmAction();

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void buildButtons();
    void cardListAnswered(const PXMResponseResult& result, bool isFirstLoad);
    void removeCard(const Record& card);

    bool isSelect_ = false;
    std::optional<PXMChannelDTO> channelModel_;
    std::optional<PXMChannelRateDTO> rateModel_;
    std::optional<std::string> amount_;
    CardSelectBlock onCardSelectBlock_;
    std::shared_ptr<ui::Button> addButton_;
    std::shared_ptr<ui::Button> confirmButton_;
};
