#pragma once

#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"

#include <optional>
#include <string>

// The voucher button of the transfer report forms: "Remit_UserInfo_UploadCredentials"
// over a thin border until a voucher shows, then the voucher itself without
// a title. A voucher loaded by address is kept in memory only: it is a
// payer's document and never reaches the disk cache.
class PXMVoucherButton : public ui::Button {
public:
    PXMVoucherButton();

    // Loads the voucher at address; an empty or broken address, or a failed
    // load, shows no voucher.
    void setCertImageUrl(const std::optional<std::string>& certImageUrl);
    void updateCertImage(const ui::ImagePtr& image);
    bool showsVoucher() const { return isSelected(); }

private:
    std::string certImageUrl_;
};
