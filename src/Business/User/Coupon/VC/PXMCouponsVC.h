#pragma once

#include "Business/Base/PXMCommonPagerVC.h"
#include "ui/text/AttributedString.h"

#include <memory>
#include <optional>
#include <string>

class PXMCouponsAvailableVC;
class PXMCouponsArchiveVC;

// The coupons page, reached through "/account/redpackage": the available and
// the archived coupons in two tabs. The title, with its tip icon, opens the
// explanation of the cash bonus and the cash back once the front
// configuration has given those texts. A coupon to earn or to use opens its
// action address; an address that switches the app to another tab takes the
// coupons page off the stack.
class PXMCouponsVC : public PXMCommonPagerVC {
public:
    // The front configuration's entry "bonusTypeDesc".
    static constexpr int64_t kBonusTypeDescConfig = 106;

    const std::optional<std::string>& tradingBonus() const { return tradingBonus_; }
    const std::optional<std::string>& usdBonus() const { return usdBonus_; }
    const std::shared_ptr<PXMCouponsAvailableVC>& available() const { return available_; }
    const std::shared_ptr<PXMCouponsArchiveVC>& archive() const { return archive_; }
    const std::shared_ptr<ui::View>& titleContainer() const { return titleContainer_; }

    void viewDidLoad() override;
    void handlePagerDatas() override;
    void p_tipAction();
    // The tip's body: the two headings in 16 medium over their texts.
    ui::AttributedString tipText() const;

private:
    void setupViews();
    void p_request();

    std::optional<std::string> tradingBonus_;
    std::optional<std::string> usdBonus_;
    std::shared_ptr<PXMCouponsAvailableVC> available_;
    std::shared_ptr<PXMCouponsArchiveVC> archive_;
    std::shared_ptr<ui::View> titleContainer_;
};
