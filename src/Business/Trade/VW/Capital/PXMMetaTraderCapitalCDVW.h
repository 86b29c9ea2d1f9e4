#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

class PXMTitleValueImageView;
struct PXMMetaTraderCapitalDTO;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The card above the trade pages: the current account's equity, floating
// profit, margin, free margin and margin level, redrawn from the
// trading-account service's capital on every change it reports. The eye
// hides every amount as "****" and is remembered device-wide under
// kAmountSecurityKey. The margin level's help icon turns into a warning
// while a live account with open positions stands below 100 %, and a tap
// on it then offers the deposit entry. Make it with create(): it joins the
// service's delegates, which hold it weakly.
class PXMMetaTraderCapitalCDVW : public ui::View, public PXMMetaTraderACTManagerProtocol {
public:
    static constexpr const char* kAmountSecurityKey = "kAmountSecurityKey";
    static constexpr const char* kPlaceholder = "-- --";
    static constexpr const char* kMasked = "****";
    static constexpr double kCardHeight = 160;

    static std::shared_ptr<PXMMetaTraderCapitalCDVW> create();
    ~PXMMetaTraderCapitalCDVW() override;

    // Redraws every value and the warning icon; nullptr: no capital yet.
    void updateCard(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital);
    // The eye follows the stored choice; a change redraws.
    void handleSecurity();
    void updateSecurity();
    // The explanation of a figure, or the low-margin sheet for the margin
    // level while the margin is short.
    void showTextSheet(const std::string& title, const std::string& content);
    // Whether the margin level's icon warns now.
    bool showsMarginWarning() const { return warning_; }

    const std::shared_ptr<ui::Label>& equityLabel() const { return equityLabel_; }
    const std::shared_ptr<PXMTitleValueImageView>& totalProfitView() const { return totalProfitView_; }
    const std::shared_ptr<PXMTitleValueImageView>& marginView() const { return marginView_; }
    const std::shared_ptr<PXMTitleValueImageView>& freeMarginView() const { return freeMarginView_; }
    const std::shared_ptr<PXMTitleValueImageView>& marginLevelView() const { return marginLevelView_; }
    const std::shared_ptr<ui::Button>& securyButton() const { return securyButton_; }
    const std::shared_ptr<ui::ImageView>& backgroundImageView() const { return backgroundImageView_; }

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;
    void onMTAccountManagerOpenAccountStatusChanged() override;
    void onMTAccountManagerCapitalChanged(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) override;

private:
    struct Key {};

public:
    explicit PXMMetaTraderCapitalCDVW(Key);

private:
    void setupViews();
    void makeEquity();
    void makeBlocks();
    void onEyeTap();
    void updateBackgroundImage();
    // Whether the service holds a usable account with open positions whose
    // margin level is below 100 (0 included).
    static bool marginIsShort();
    static bool marginWarningApplies();

    std::shared_ptr<ui::ImageView> backgroundImageView_;
    std::shared_ptr<PXMTitleValueImageView> totalProfitView_;
    std::shared_ptr<PXMTitleValueImageView> marginView_;
    std::shared_ptr<PXMTitleValueImageView> freeMarginView_;
    std::shared_ptr<PXMTitleValueImageView> marginLevelView_;
    std::shared_ptr<ui::Label> equityLabel_;
    std::shared_ptr<ui::Label> equityNameLabel_;
    std::shared_ptr<ui::ImageView> equityImageView_;
    std::shared_ptr<ui::View> separator_;
    std::shared_ptr<ui::Button> securyButton_;
    bool warning_ = false;
};
