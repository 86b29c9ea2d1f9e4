#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <memory>
#include <string>
#include <vector>

class PXMTransitionButton;

// The live trading account's page ("/app/mt5"): its login number, the way
// to have its password sent again, the password change (once that screen is
// part of the app) and the e-mail with the download link of the trading
// terminal, with a confirm button at the bottom that only closes the page.
class PXMMetaTrader5VC : public PXMBaseTBVC {
public:
    static constexpr long kRowAccountNumber = 0;
    static constexpr long kRowGetPassword = 1;
    static constexpr long kRowEditPassword = 2;
    static constexpr long kRowDownload = 3;

    // One row: its kind, title and detail.
    struct Row {
        long type;
        std::string title;
        std::string detail;
    };

    PXMMetaTrader5VC() = default;

    void viewDidLoad() override;
    bool pxm_navigationShadowImageHidden() const override { return false; }

    const std::vector<Row>& rows() const { return rows_; }
    const std::shared_ptr<PXMTransitionButton>& nextButton() const { return nextButton_; }

    void getMT5DownloadLink();
    void p_onNextAction();

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void buildRows();
    std::shared_ptr<ui::View> headView();
    void setupFootView();
    void confirmDownload();

    std::vector<Row> rows_;
    std::shared_ptr<PXMTransitionButton> nextButton_;
};
