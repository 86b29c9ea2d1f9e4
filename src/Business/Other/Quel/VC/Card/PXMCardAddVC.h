#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/DTO/PXMCardDTO.h"
#include "Business/Other/Quel/DTO/PXMCardIssureDTO.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/DTO/PXMChannelRateDTO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMCardAddTVCL;
class PXMTransitionButton;
namespace ui {
class Button;
}

// The one screen for a single bank card, in a mode fixed at creation:
// - kTypeAdd: the user enters a card and saves it (Submit, busy until the
//   server answers, then back to the list);
// - kTypeSaved: a saved card's read-only detail with a delete button that
//   asks first;
// - kTypePay: the user enters a card for the deposit the amount screen
//   started; Submit opens the confirmation sheet, and the save box chooses
//   whether the server keeps the card. A paid deposit ends on the progress
//   screen, with this form taken out of the navigation stack.
// The typed card lives only in the form and what it hands to the sheet or
// the request; nothing of it is stored or logged.
class PXMCardAddVC : public PXMBaseTBVC {
public:
    static constexpr int64_t kTypeAdd = 0;
    static constexpr int64_t kTypeSaved = 1;
    static constexpr int64_t kTypePay = 2;

    // Add a card.
    PXMCardAddVC();
    // A saved card's detail.
    explicit PXMCardAddVC(const PXMCardDTO& card);
    // Pay a deposit with a new card.
    PXMCardAddVC(const PXMChannelDTO& channelModel, const std::optional<PXMChannelRateDTO>& rateModel,
                  std::optional<std::string> amount);

    // Pushes the progress screen of a paid deposit over screen's stack and
    // takes screen out of it, so that Back skips it.
    static void pushProgressReplacing(ui::ViewController& screen, const std::string& orderNo);

    int64_t type() const { return type_; }
    const std::optional<PXMCardDTO>& cardModel() const { return cardModel_; }
    std::shared_ptr<PXMCardAddTVCL> cell() const { return cell_.lock(); }
    const std::shared_ptr<PXMTransitionButton>& submitButton() const { return submitButton_; }
    // None in the saved card's detail.
    const std::shared_ptr<ui::Button>& checkBoxButton() const { return checkBoxButton_; }
    const std::vector<PXMCardIssureDTO>& cardIssureArray() const { return cardIssureArray_; }
    const std::optional<PXMCardIssureDTO>& selectCardIssureModel() const { return selectCardIssureModel_; }

    // After a card was added, and after a payment with a new card.
    void setOnAddSucceedBlock(std::function<void()> block) { onAddSucceedBlock_ = std::move(block); }
    // After the server deleted the card, with its id as decimal text.
    void setOnCardDeleteBlock(std::function<void(const std::string& cardId)> block) {
        onCardDeleteBlock_ = std::move(block);
    }

    void p_onSubmitAction();
    void p_onCheckBoxAction();
    void p_selectCardIssureAlert();
    void p_onAddCardAction();
    void p_onDeleteCardAction();

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;

private:
    void buildBottom();
    std::shared_ptr<ui::View> makeHeader() const;
    void showIssuerPicker();
    void payWithNewCard();
    void addCard();
    // The expiry's year and month as decimal texts without leading zeros.
    std::pair<std::string, std::string> expiryTexts() const;

    int64_t type_ = kTypeAdd;
    std::optional<PXMCardDTO> cardModel_;
    std::optional<PXMChannelDTO> channelModel_;
    std::optional<PXMChannelRateDTO> rateModel_;
    std::optional<std::string> amount_;
    std::string firstName_;
    std::string lastName_;
    std::string cardNo_;
    std::string cvv2_;
    std::optional<int64_t> expireDate_;
    std::vector<PXMCardIssureDTO> cardIssureArray_;
    std::optional<PXMCardIssureDTO> selectCardIssureModel_;
    std::weak_ptr<PXMCardAddTVCL> cell_;
    std::shared_ptr<ui::View> header_;
    std::shared_ptr<PXMTransitionButton> submitButton_;
    std::shared_ptr<ui::Button> checkBoxButton_;
    std::function<void()> onAddSucceedBlock_;
    std::function<void(const std::string&)> onCardDeleteBlock_;
};
