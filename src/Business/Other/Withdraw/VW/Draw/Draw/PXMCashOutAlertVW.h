#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}  // namespace ui

// A notice over the screen's full width: a white card with a title and a
// text, its height worked out from the text. It has no buttons: a tap on
// the dimmed background closes it.
class PXMCashOutAlertVW : public PXMBaseAlertSTVW {
public:
    static std::shared_ptr<PXMCashOutAlertVW> viewWithTitle(const std::string& title, const std::string& content);
    // The text's measured height plus a spare point, never below 49.5.
    static double contentHeight(const std::string& content);
    // The notice's height for a text: the text, the title and its gaps, and
    // the 20 points the card runs on below the view.
    static double heightForContent(const std::string& content);

    PXMCashOutAlertVW(std::string title, std::string content);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

private:
    std::string title_;
    std::string content_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
};
