#pragma once

#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

struct PXMEnticerDataDTO;
class PXMInviteProgressRuleDataView;

namespace ui {
class TextView;
}

// The lower half of the invitees' progress header: the inviter's two
// running totals over the reward rules, which the server sends as HTML.
// The rules are read once, at creation, as text (see ui::readHtmlText:
// nothing in them runs or loads); a link in them opens outside the app.
// Unreadable or missing rules leave an empty box 25 high. The view is as
// tall as sizeThatFits says for its width.
class PXMEnticeProgressRuleVW : public ui::View {
public:
    explicit PXMEnticeProgressRuleVW(std::optional<std::string> htmlString);

    const std::optional<std::string>& htmlString() const { return htmlString_; }
    const std::shared_ptr<PXMEnticerDataDTO>& dataModel() const { return dataModel_; }
    // Shows the record's totals as money ("--" for an empty or broken
    // one); no record changes nothing.
    void setDataModel(std::shared_ptr<PXMEnticerDataDTO> dataModel);

    const std::shared_ptr<PXMInviteProgressRuleDataView>& dataView() const { return dataView_; }
    const std::shared_ptr<ui::TextView>& textView() const { return textView_; }
    // The rules box's height at the view's width: the text's own height,
    // plus 1, plus the box's insets of 12 above and below.
    double textViewHeightForWidth(double width) const;

    // View overrides:
    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;

private:
    void p_setupViews();

    std::optional<std::string> htmlString_;
    std::shared_ptr<PXMEnticerDataDTO> dataModel_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<PXMInviteProgressRuleDataView> dataView_;
    std::shared_ptr<ui::TextView> textView_;
};
