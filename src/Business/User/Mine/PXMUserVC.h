#pragma once

#include "Business/Base/PXMBaseVC.h"

#include <memory>

class PXMCommonIntroducerVW;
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
// card the container reports inside a table update, and its footer the
// onboarding banner, which never shows the register card here.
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
    // The onboarding banner of the list's footer; none while nobody is signed in.
    const std::shared_ptr<PXMCommonIntroducerVW>& introducerView() const { return introducerView_; }

    static constexpr double kFooterHeight = 150;
    static constexpr double kIntroducerInset = 15;

private:
    void p_setupViews();
    void p_setupIntroducerView();

    std::shared_ptr<PXMMineUnloginVW> unloginView_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<PXMMetaTraderACTVW> mtAccountView_;
    std::shared_ptr<PXMCommonIntroducerVW> introducerView_;
};
