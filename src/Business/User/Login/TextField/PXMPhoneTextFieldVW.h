#pragma once

#include "Business/User/Login/TextField/PXMTextFieldVW.h"

#include <functional>
#include <memory>
#include <string>

// The phone box: the dialling region as a button ("+" and the code, with a
// triangle) left of the number. Its value is the region-joined number,
// regionPhone: the code, "-" and the number as typed. The region button
// opens the region picker on the current navigation stack.
//
// The last chosen region is kept on the device under the box's class name
// and shared by every phone box, so each new box starts with it; with none
// kept a box starts with the current region's code. inputValueChangeBlock
// hears (regionPhone, code, number) on every change of either, before
// valueChangedBlock hears the bare number.
//
// A sign-in box (isLogin) starts from the remembered sign-in phone of the
// session, and every reading of regionPhone remembers what was read, so the
// next sign-in screen offers the number last used.
class PXMPhoneTextFieldVW : public PXMTextFieldVW {
public:
    using InputValueChangeBlock =
        std::function<void(const std::string& regionPhone, const std::string& region, const std::string& phone)>;

    // The user-defaults key of the last chosen region.
    static constexpr const char* kRegionKey = "PXMPhoneTextFieldVW";
    static constexpr double kRegionSpacing = 4;

    static std::shared_ptr<PXMPhoneTextFieldVW> initWithFrame(const ui::Rect& frame) {
        return PXMTextFieldVW::initWithFrame<PXMPhoneTextFieldVW>(frame);
    }

    PXMPhoneTextFieldVW(Key key, const ui::Rect& frame) : PXMTextFieldVW(key, frame) {}

    const std::string& region() const { return region_; }
    void setRegion(const std::string& region);
    const std::string& phone() const { return phone_; }
    void setPhone(const std::string& phone);
    bool isLogin() const { return isLogin_; }
    // true loads the remembered sign-in phone through setRegionPhone.
    void setIsLogin(bool isLogin);
    // "code-number", each part empty when missing; a sign-in box remembers it.
    std::string regionPhone() const;
    // Exactly two parts at "-" set the region and the number; anything else
    // empties the number and keeps the region.
    void setRegionPhone(const std::string& regionPhone);

    static void saveRegion(const std::string& region);
    // The kept region; empty when none is kept.
    static std::string selectRegion();

    InputValueChangeBlock inputValueChangeBlock;
    const std::shared_ptr<ui::Button>& regionButton() const { return regionButton_; }

    void editChanged(ui::TextField& textField) override;
    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setLeftView() override;

private:
    void arrangeRegionButton();
    void openRegionPicker();
    void notifyInputValueChange();

    bool isLogin_ = false;
    std::string region_;
    std::string phone_;
    std::shared_ptr<ui::Button> regionButton_;
    std::shared_ptr<ui::View> separator_;
    std::shared_ptr<ui::View> regionPart_;
};
