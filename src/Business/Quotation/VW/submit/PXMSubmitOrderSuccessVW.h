#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <functional>
#include <memory>
#include <string>

struct PXMSubmitDTO;
namespace ui {
class Button;
class Label;
class TableView;
class View;
class ViewController;
}  // namespace ui

// The dialog that confirms a placed order: "Successful", the order in six
// rows (symbol, side, price, lots, stop loss, take profit) and, at the
// bottom, the records button, which closes the dialog and leads to the
// trade tab's page of the order's kind, beside the publish button for a
// market order of the user's own that may be shown to followers. A stop loss
// or take profit that is switched off reads "not set", whatever price the
// record still holds.
class PXMSubmitOrderSuccessVW : public PXMBaseAlertSTVW,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
public:
    using Block = std::function<void()>;

    static constexpr double kCellHeight = 40;
    static constexpr int kRows = 6;
    static constexpr double kTitleHeight = 50;
    static constexpr double kButtonHeight = 40;
    static constexpr double kTableToButtons = 5;

    static std::shared_ptr<PXMSubmitOrderSuccessVW> showSubmitSuccess(
        const std::shared_ptr<PXMSubmitDTO>& submitModel, bool isFollow, bool canPublish, bool autoFollow,
        const std::shared_ptr<ui::ViewController>& controller, Block onViewRecordBlock, Block onPublishOrderBlock);
    static std::shared_ptr<PXMSubmitOrderSuccessVW> showSubmitSuccess(
        const std::shared_ptr<PXMSubmitDTO>& submitModel, bool canPublish, bool autoFollow,
        const std::shared_ptr<ui::ViewController>& controller, Block onViewRecordBlock);

    // The publish button goes grey and reads "published" for good.
    void publishCompleted();
    // Whether the bottom bar offers publishing beside the records button.
    bool showsPublish() const;
    // The name and value texts of a summary row.
    std::pair<std::string, std::string> rowTexts(int row) const;

    void p_onViewRecordAction();
    void p_onPublishAction();

    const std::shared_ptr<PXMSubmitDTO>& submitModel() const { return submitModel_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<ui::Button>& detailButton() const { return detailButton_; }
    // Null unless the bottom bar offers publishing.
    const std::shared_ptr<ui::Button>& publishButton() const { return publishButton_; }
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    // Built once the factory has set the order and the flags the bottom bar depends on.
    void p_setupViews();
    void setupBottomBar(double width, double height);
    // After the records button: the trade tab, on the page of the order's kind.
    static void showRecords(bool pending);

    std::shared_ptr<PXMSubmitDTO> submitModel_;
    bool isFollow_ = false;
    bool autoFollow_ = false;
    bool canPublish_ = false;
    Block onViewRecordBlock_;
    Block onPublishOrderBlock_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::Button> detailButton_;
    std::shared_ptr<ui::Button> publishButton_;
    std::shared_ptr<ui::View> publishLine_;
    std::shared_ptr<ui::TableView> tableView_;
};
