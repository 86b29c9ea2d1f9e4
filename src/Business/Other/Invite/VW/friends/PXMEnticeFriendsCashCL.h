#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataMonthDTO.h"

#include <cstdint>
#include <memory>
#include <string>

class PXMLabel;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One invited friend of a month on the friends' cash page, 68 high: the rank
// (past months only), the avatar, the name (the full name masked), the
// masked phone number, the days since registration, a mark when the friend
// counts double, the cash the friend earned the user and the lots traded.
//
// The page sets, in this order, the record, whether the month is the current
// one, the row's position and the stripe; each call sets all it owns again,
// so a reused row shows nothing of the friend before.
class PXMEnticeFriendsCashCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 68; }

    // The cash line: "--" unless inviterCash is above 0; else "+" and the
    // money text of inviterCash minus extraCash, then "(+", the money text
    // of extraCash and ")" when extraCash is above 0. Amounts are combined
    // in decimal; an unreadable one gives "--".
    static std::string cashText(const PXMEnticerDataMonthDTO& model);

    const std::shared_ptr<PXMEnticerDataMonthDTO>& model() const { return model_; }
    // A record without volume is given "0" as its volume.
    void setModel(const std::shared_ptr<PXMEnticerDataMonthDTO>& model);
    bool isCurrent() const { return isCurrent_; }
    // Yes: no rank, the avatar 15 from the left; no: the rank before it.
    void setIsCurrent(bool isCurrent);
    int64_t index() const { return index_; }
    // The rank, index + 1: badges for 1 to 5, then "06", "07" ...; nothing
    // in the current month.
    void setIndex(int64_t index);
    // The stripe of odd rows.
    void setIsGray(bool isGray);

    const std::shared_ptr<ui::ImageView>& indexImageView() const { return indexImageView_; }
    const std::shared_ptr<ui::Label>& indexLabel() const { return indexLabel_; }
    const std::shared_ptr<ui::ImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& phoneLabel() const { return phoneLabel_; }
    const std::shared_ptr<PXMLabel>& daysLabel() const { return daysLabel_; }
    const std::shared_ptr<ui::Label>& amountLabel() const { return amountLabel_; }
    const std::shared_ptr<ui::Label>& lotsLabel() const { return lotsLabel_; }
    const std::shared_ptr<ui::ImageView>& coinsImageView() const { return coinsImageView_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void setupRank(ui::View& content);
    void setupTexts(ui::View& content);
    void setupAmounts(ui::View& content);
    void placeAvatar();

    std::shared_ptr<PXMEnticerDataMonthDTO> model_;
    int64_t index_ = 0;
    bool isCurrent_ = false;
    std::shared_ptr<ui::ImageView> indexImageView_;
    std::shared_ptr<ui::Label> indexLabel_;
    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> phoneLabel_;
    std::shared_ptr<PXMLabel> daysLabel_;
    std::shared_ptr<ui::Label> amountLabel_;
    std::shared_ptr<ui::Label> lotsLabel_;
    std::shared_ptr<ui::ImageView> coinsImageView_;
};
