#pragma once

#include "Business/User/Bonus/DTO/PXMBonusRuleDTO.h"
#include "ui/view/View.h"

#include <memory>

class PXMLabel;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The rules of the trading bonus as one tall view: the headline on a banner
// over a white card holding the two opening paragraphs (the second
// emphasised), the rule box and the three closing paragraphs. Its height
// follows the texts (heightForWidth).
class PXMBounsRulesVW : public ui::View {
public:
    static std::shared_ptr<PXMBounsRulesVW> initWithRulesModel(const PXMBonusRuleDTO& rulesModel);

    double heightForWidth(double width) const;

    const std::shared_ptr<PXMLabel>& topColorBgL() const { return topColorBgL_; }
    const std::shared_ptr<ui::Label>& topL() const { return topL_; }
    const std::shared_ptr<PXMLabel>& rulesL() const { return rulesL_; }
    const std::shared_ptr<ui::Label>& bottomL() const { return bottomL_; }
    const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    const std::shared_ptr<ui::ImageView>& banner() const { return banner_; }

    void layoutSubviews() override;

private:
    struct Frames {
        ui::Rect card, banner, bannerText, top, rules, bottom;
    };
    void p_setupViews();
    Frames framesForWidth(double width) const;

    PXMBonusRuleDTO rulesModel_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::ImageView> banner_;
    std::shared_ptr<PXMLabel> topColorBgL_;
    std::shared_ptr<ui::Label> topL_;
    std::shared_ptr<PXMLabel> rulesL_;
    std::shared_ptr<ui::Label> bottomL_;
};
