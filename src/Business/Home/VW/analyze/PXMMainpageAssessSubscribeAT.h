#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
class View;
}  // namespace ui

// Confirms that the user now subscribes to market analysis of one symbol,
// 282 points wide on every screen. A user without an e-mail address is
// offered to bind one (the e-mail screen follows once the alert has gone)
// or to give up. However else it is closed (Confirm, Give up, the
// background), the push check follows, which offers to turn the analysis
// push messages on when the user's switch for them is off.
// Make it with create<PXMMainpageAssessSubscribeAT>(symbolCode).
class PXMMainpageAssessSubscribeAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = 282;

    explicit PXMMainpageAssessSubscribeAT(std::string symbolCode);
    PXMMainpageAssessSubscribeAT(std::string symbolCode, std::string content);

    const std::string& symbolCode() const { return symbolCode_; }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& contentL() const { return contentL_; }
    // "Btn_Confirm", or the bind button for a user without an e-mail address.
    const std::shared_ptr<ui::Button>& firstButton() const { return firstButton_; }
    // "Give up" under the bind button; none for a user with an address.
    const std::shared_ptr<ui::Button>& giveUpButton() const { return giveUpButton_; }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override;

private:
    static bool p_hasEmail();
    static void p_bindMail();
    static void p_checkPush();
    static void p_openPush();
    std::shared_ptr<ui::Button> makeButton(const char* titleKey, const ui::Color& color, double top);

    std::string symbolCode_;
    std::string content_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> contentL_;
    std::shared_ptr<ui::Button> firstButton_;
    std::shared_ptr<ui::Button> giveUpButton_;
};
