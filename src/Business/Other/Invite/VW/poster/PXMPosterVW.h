#pragma once

#include "Business/Other/Invite/VW/poster/PXMPosterCodeView.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// An invitation poster, 325 × 536: an artwork of 325 × 440 on top with the
// template's texts over it, and the footer naming the inviter with the QR
// code of the invite link. A template overrides setupViews, calling the base
// first, and lays out its texts in layoutSubviews. Every text is made when
// the poster is; a later change of the welcome bonus does not reach it.
class PXMPosterVW : public ui::View {
public:
    static constexpr double kWidth = 325;
    static constexpr double kHeight = 536;
    static constexpr double kArtworkHeight = 440;

    template <class Poster>
    static std::shared_ptr<Poster> initWithModel(std::shared_ptr<const PXMWelcomeBonusInfoModel> model) {
        auto poster = std::make_shared<Poster>();
        poster->infoModel_ = std::move(model);
        static_cast<PXMPosterVW&>(*poster).setupViews();
        return poster;
    }

    const std::shared_ptr<ui::ImageView>& mainImageView() const { return mainImageView_; }
    const std::shared_ptr<PXMPosterCodeView>& codeView() const { return codeView_; }

    void layoutSubviews() override;

protected:
    virtual void setupViews();
    // The welcome bonus's total as it came; none without a record.
    std::optional<std::string> totalWelcomeBonus() const;
    // Places the label at its fitting height between the insets from the
    // poster's edges, from top down; answers its bottom edge.
    double placeLabel(ui::Label& label, double left, double right, double top) const;

private:
    std::shared_ptr<const PXMWelcomeBonusInfoModel> infoModel_;
    std::shared_ptr<ui::ImageView> mainImageView_;
    std::shared_ptr<PXMPosterCodeView> codeView_;
};
