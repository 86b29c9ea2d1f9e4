#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Button;
class Label;
class TableView;
}  // namespace ui

// The eight legal documents a customer accepts before opening an account,
// in a centred pop-up 0.8 of the screen's shorter side wide: each row opens
// its document (the caller is handed the address, the web base of the
// settings and the document's path), cancel closes, and accept records the
// acceptance once for the whole installation and closes.
class PXMMetaTraderOpenAgreementsVW : public PXMBaseAlertSTVW,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate {
public:
    using AcceptBlock = std::function<void()>;
    using ItemClickBlock = std::function<void(const std::string& address)>;
    // One document: its display title and its address.
    using Document = std::pair<std::string, std::string>;

    // The user-defaults Boolean of the acceptance: one for the installation.
    static constexpr const char* kAcceptedKey = "PXMMetaTraderOpenAgreementsVW";
    static constexpr double kRowHeight = 30;

    // Whether the acceptance is still to be given.
    static bool shouldShowAgreementView();
    // A new sheet shown centred over the screen.
    static std::shared_ptr<PXMMetaTraderOpenAgreementsVW> showOpenAgreementOnController(
        const std::shared_ptr<ui::ViewController>& controller, ItemClickBlock onClickItem, AcceptBlock onCompletion);
    // The web base of the settings followed by the path; "" without a base.
    static std::string handled(const std::string& path);
    // The eight documents in display order, titles in the app language,
    // addresses under the settings' web base.
    static std::vector<Document> agreementDocuments();

    double widthAdaptePercent() const override { return 0.8; }
    void setupViews() override;

    AcceptBlock onAcceptBlock;
    ItemClickBlock onItemClickBlock;

    const std::vector<Document>& dataSourceArray();
    const std::shared_ptr<ui::Label>& titleLable() const { return titleLable_; }
    const std::shared_ptr<ui::Label>& subLabel() const { return subLabel_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<ui::Button>& acceptButton() const { return acceptButton_; }
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

    // TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_onCancelButtonAction();
    void p_onAcceptButtonAction();
    void makeTexts();
    void makeTable();
    void makeButtons();

    std::vector<Document> dataSourceArray_;
    std::shared_ptr<ui::Label> titleLable_;
    std::shared_ptr<ui::Label> subLabel_;
    std::shared_ptr<ui::Button> cancelButton_;
    std::shared_ptr<ui::Button> acceptButton_;
    std::shared_ptr<ui::TableView> tableView_;
};
