#pragma once

#include "Business/Base/PXMBaseVC.h"

#include <memory>

class PXMMineUnloginVW;
class PXMMetaTraderACTVW;
namespace ui {
class TableView;
}

// The Me tab's screen. The root controller makes a new one at every change
// of sign-in; while nobody is signed in it shows the signed-out page with
// the register and sign-in entries. Each time it comes into view it shows
// the personal-agent introduction when a flow has asked for it. Signed in,
// its list carries the trading-account header card, which takes each new
// card the container reports inside a table update.
class PXMUserVC : public PXMBaseVC {
public:
    PXMUserVC();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The signed-out page; none while someone is signed in.
    const std::shared_ptr<PXMMineUnloginVW>& unloginView() const { return unloginView_; }
    // The signed-in list; none while nobody is signed in.
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    // The account header card's container, made once with the tab's navigation.
    const std::shared_ptr<PXMMetaTraderACTVW>& mtAccountView();

private:
    void p_setupViews();

    std::shared_ptr<PXMMineUnloginVW> unloginView_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<PXMMetaTraderACTVW> mtAccountView_;
};
