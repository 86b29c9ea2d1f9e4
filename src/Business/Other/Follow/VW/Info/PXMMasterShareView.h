#pragma once

#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "ui/view/View.h"

#include <memory>
#include <string>

class PXMTitleValueNewView;
namespace ui {
class ImageView;
class Label;
class RatioBarView;
}  // namespace ui

// The card a user shares to advertise a master: photo, name, status and
// audience, the recent rate and total profit in large type, the win rate
// with a win/loss bar, and a QR code of the user's own invitation link. It
// is built once, whole, from one profile and one link, and sized to its
// content; a new profile needs a new card.
class PXMMasterShareView : public ui::View {
public:
    // The fixed base of the bar's win part, whatever the card's width.
    static constexpr double kWinBarBaseWidth = 279;
    static constexpr double kQRCodeSide = 40;

    static std::shared_ptr<PXMMasterShareView> initWithModel(std::shared_ptr<PXMMasterInfoDTO> model,
                                                             std::string inviteUrl);

    const std::shared_ptr<PXMMasterInfoDTO>& model() const { return model_; }
    const std::string& inviteUrl() const { return inviteUrl_; }
    const std::shared_ptr<ui::ImageView>& avatar() const { return avatar_; }
    const std::shared_ptr<ui::ImageView>& statusImageV() const { return statusImageV_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<PXMTitleValueNewView>& rateRow() const { return rateRow_; }
    const std::shared_ptr<PXMTitleValueNewView>& profitRow() const { return profitRow_; }
    const std::shared_ptr<ui::Label>& winRateLabel() const { return winRateLabel_; }
    const std::shared_ptr<ui::Label>& profitCountLabel() const { return profitCountLabel_; }
    const std::shared_ptr<ui::Label>& lossCountLabel() const { return lossCountLabel_; }
    const std::shared_ptr<ui::RatioBarView>& ratioBar() const { return ratioBar_; }
    const std::shared_ptr<ui::ImageView>& qrImageView() const { return qrImageView_; }

    // The rate row's title: the weekly-profit text without its colons when it ends in one.
    static std::string rateTitle(std::string title);

    PXMMasterShareView(std::shared_ptr<PXMMasterInfoDTO> model, std::string inviteUrl);

private:
    void setupViews();
    // Each builds its block from top and answers where the block ends.
    double addProfilePanel(double top);
    double addFigures(double top);
    double addWinRate(double top);
    double addQRPanel(double top);

    std::shared_ptr<PXMMasterInfoDTO> model_;
    std::string inviteUrl_;
    std::shared_ptr<ui::ImageView> avatar_;
    std::shared_ptr<ui::ImageView> statusImageV_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<PXMTitleValueNewView> rateRow_;
    std::shared_ptr<PXMTitleValueNewView> profitRow_;
    std::shared_ptr<ui::Label> winRateLabel_;
    std::shared_ptr<ui::Label> profitCountLabel_;
    std::shared_ptr<ui::Label> lossCountLabel_;
    std::shared_ptr<ui::RatioBarView> ratioBar_;
    std::shared_ptr<ui::ImageView> qrImageView_;
};
