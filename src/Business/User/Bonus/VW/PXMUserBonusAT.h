#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/text/AttributedString.h"

#include <memory>
#include <string>

class PXMLabel;
namespace ui {
class Label;
}

// The bonus alert: a bottom sheet, as wide as the screen's shorter side,
// with a title, a text and a note in a grey box. It has no buttons; a tap on
// the dimmed background closes it.
class PXMUserBonusAT : public PXMBaseAlertSTVW {
public:
    static std::shared_ptr<PXMUserBonusAT> initWithTitle(const std::string& title, const ui::AttributedString& attr1,
                                                         const ui::AttributedString& attr2);
    PXMUserBonusAT(std::string title, ui::AttributedString attr1, ui::AttributedString attr2);

    double widthAdaptePercent() const override { return 1; }
    void setupViews() override;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMLabel>& textLabel() const { return textLabel_; }
    const std::shared_ptr<PXMLabel>& noteLabel() const { return noteLabel_; }

private:
    void p_setupViews();

    std::string title_;
    ui::AttributedString attr1_;
    ui::AttributedString attr2_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMLabel> textLabel_;
    std::shared_ptr<PXMLabel> noteLabel_;
};
