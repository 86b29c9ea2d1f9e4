#pragma once

#include "Business/Other/Share/VC/PXMPassOnBaseVC.h"
#include "Business/Other/Share/VW/PXMPassOnLinkVW.h"
#include "ui/graphics/Image.h"

#include <functional>
#include <optional>
#include <string>

// The link share sheet: shares a text, a picture and a link. Above the
// target row stands the link panel with the text, the link and the copy
// icon; Instagram, which takes pictures only, is not offered. The content is
// read again at each tap on a target. After every tap on a target, whatever
// the target did, completionBlock runs once (not on cancel).
class PXMPassOnLinkVC : public PXMPassOnBaseVC {
public:
    std::optional<std::string> titleText;
    ui::ImagePtr image;
    std::optional<std::string> link;
    std::function<void()> completionBlock;

    const std::shared_ptr<PXMPassOnLinkVW>& linkView() const { return linkView_; }

protected:
    void p_shareAction(uint64_t type) override;
    bool offersInstagram() const override { return false; }
    void setupContent() override { p_setupLinkView(); }
    void layoutContent(double rowTop) override;

private:
    void p_setupLinkView();
    // The link where a target needs an address; none for a link that is no URL.
    std::optional<std::string> parsedLink() const;
    std::vector<uint8_t> imagePNG() const;

    std::shared_ptr<PXMPassOnLinkVW> linkView_;
};
