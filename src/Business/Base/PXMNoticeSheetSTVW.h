#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui

// A full-width bottom sheet that tells the user something needs no action
// now: a bold title, a text under it and a confirm button that closes it
// (its dismissal block then runs). As tall as its texts need plus the home
// indicator's inset; the top corners are rounded once laid out. A subclass
// gives the two texts.
class PXMNoticeSheetSTVW : public PXMBaseAlertSTVW {
public:
    double widthAdaptePercent() const override;
    void setupViews() override;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

protected:
    virtual std::string titleText() const = 0;
    virtual std::string contentText() const = 0;

private:
    void layOut();

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Button> confirmButton_;
};
