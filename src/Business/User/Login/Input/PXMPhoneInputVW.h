#pragma once

#include "Business/User/Login/Input/PXMNormalInputVW.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class ImageView;
class NavigationController;
}  // namespace ui

// The labelled phone input: the dialling region ("+" and the code, a small
// triangle and a separator) left of the number. A tap on the region part
// opens the region picker on weakNaigationController; taps on the number
// belong to the field. Its value is regionPhone, the code, "-" and the
// number. The last chosen region is kept under the view's class name and
// shared by every such input, across restarts.
class PXMPhoneInputVW : public PXMNormalInputVW {
public:
    using InputValueChangeBlock =
        std::function<void(const std::string& regionPhone, const std::string& region, const std::string& phone)>;

    static constexpr const char* kRegionKey = "PXMPhoneInputVW";

    static std::shared_ptr<PXMPhoneInputVW> initWithFrame(const ui::Rect& frame) {
        return PXMNormalInputVW::initWithFrame<PXMPhoneInputVW>(frame);
    }

    PXMPhoneInputVW(Key key, const ui::Rect& frame) : PXMNormalInputVW(key, frame) {}

    const std::string& region() const { return region_; }
    void setRegion(const std::string& region);
    const std::string& phone() const { return phone_; }
    // Also shows the caption and clears the error marks; valueChangedBlock
    // does not hear it.
    void setPhone(const std::string& phone);
    std::string regionPhone() const;
    // Exactly two parts at "-" set both; anything else empties the number.
    void setRegionPhone(const std::string& regionPhone);
    const std::string& placeHolder() const { return placeHolder_; }
    void setPlaceHolder(const std::string& placeHolder);

    static void saveRegion(const std::string& region);
    static std::string selectRegion();

    void setWeakNaigationController(const std::shared_ptr<ui::NavigationController>& navigation) {
        weakNaigationController_ = navigation;
    }
    InputValueChangeBlock inputValueChangeBlock;

    const std::shared_ptr<ui::Label>& regionLabel() const { return regionLabel_; }
    const std::shared_ptr<ui::View>& phoneLineView() const { return phoneLineView_; }

    // The warning stays while typing here; it goes when editing begins.
    void textFieldDidTextValueChanged(ui::TextField& textField) override;

protected:
    void onInitView() override;
    void loginStyleDifferentiation() override;

private:
    void regionTapped(ui::Point location);
    void notifyInputValueChange();

    std::string region_;
    std::string phone_;
    std::string placeHolder_;
    std::shared_ptr<ui::Label> regionLabel_;
    std::shared_ptr<ui::ImageView> angleImageView_;
    std::shared_ptr<ui::View> phoneLineView_;
    std::weak_ptr<ui::NavigationController> weakNaigationController_;
};
