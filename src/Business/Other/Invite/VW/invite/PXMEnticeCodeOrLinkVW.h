#pragma once

#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

class PXMInviteCodeOrLinkItemView;
namespace ui {
class Label;
}

// The user's invite link and code on the inviter's page, each on a row with
// a copy button, under the title "Invite_Friends_Cash_Share". Both rows
// show "--" with copy disabled until the inviter data brings them.
class PXMEnticeCodeOrLinkVW : public ui::View {
public:
    static constexpr double kRowHeight = 45;

    static std::shared_ptr<PXMEnticeCodeOrLinkVW> create();
    // 10 + 19 + 10 above the rows, two rows and the separator between.
    static double height();

    // The link and code of the inviter data; none: the placeholders again.
    void setValues(const std::optional<std::string>& inviteAddress, const std::optional<std::string>& inviteCode);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMInviteCodeOrLinkItemView>& linkItemView() const { return linkItemView_; }
    const std::shared_ptr<PXMInviteCodeOrLinkItemView>& codeItemView() const { return codeItemView_; }

    void layoutSubviews() override;

private:
    void p_setupViews();

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<PXMInviteCodeOrLinkItemView> linkItemView_;
    std::shared_ptr<ui::View> seperator_;
    std::shared_ptr<PXMInviteCodeOrLinkItemView> codeItemView_;
};
