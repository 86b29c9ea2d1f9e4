/*
 * Builds and fills one redemption row whose columns line up with the exchange header. pxm_initUI
 * makes the labels without frames, and layoutSubviews places them at the frames that columnFrames
 * derives from PXMBonusHeaderVW's shares. setModel only changes texts, so it needs the labels from
 * pxm_initUI to exist already.
 */
#include "Business/User/Bonus/VW/PXMBonusCashOutTVCL.h"

#include "Business/User/Bonus/DTO/PXMUserBonusCashOutRecordDTO.h"
#include "Business/User/Bonus/VW/PXMBonusHeaderVW.h"
#include "Business/User/Bonus/VW/PXMBonusTimeText.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"

namespace {

// Equals the header's own left inset; if only one of them changes, titles and values no longer
// line up.
constexpr double kCashOutColumnsLeft = 15;

}  // namespace

void PXMBonusCashOutTVCL::pxm_initUI() {
    setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    const std::array<ui::TextAlignment, 3> alignments{ui::TextAlignment::left, ui::TextAlignment::center,
                                                      ui::TextAlignment::right};
    std::array<std::shared_ptr<ui::Label>*, 3> labels{&exchangeTimeL_, &quantityL_, &statusL_};
    for (std::size_t column = 0; column < labels.size(); ++column) {
        auto label = std::make_shared<ui::Label>();
        label->setFont(ui::Font::system(13, ui::FontWeight::medium));
        label->setTextColor(PXMThemeManager::sharedManager().titleColor);
        label->setTextAlignment(alignments[column]);
        label->setNumberOfLines(1);
        // Added before the move below, which leaves label empty.
        contentView()->addSubview(label);
        *labels[column] = std::move(label);
    }
}

// The width comes from the screen's shorter side, as in the header, not from the cell. On a side
// of 375, the 345 between the insets split into columns starting at 15, 118.5 and 222.
std::vector<ui::Rect> PXMBonusCashOutTVCL::columnFrames() const {
    return PXMBonusHeaderVW::columnFrames(kCashOutColumnsLeft, zt_shorterSide() - 2 * kCashOutColumnsLeft,
                                          PXMBonusHeaderVW::columnShares(PXMBonusHeaderVW::kTypeExchange), 0,
                                          contentView()->bounds().height());
}

void PXMBonusCashOutTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const auto frames = columnFrames();
    // Frames are read by index without a check, so an override of columnFrames has to return at
    // least three.
    exchangeTimeL_->setFrame(frames[0]);
    quantityL_->setFrame(frames[1]);
    statusL_->setFrame(frames[2]);
}

void PXMBonusCashOutTVCL::setModel(const std::shared_ptr<const PXMUserBonusCashOutRecordDTO>& model) {
    model_ = model;
    // A null model still replaces the stored one, although the texts stay.
    if (!model) return;
    exchangeTimeL_->setText(bonusTimeText(model->createTime, "yyyy-MM-dd"));
    quantityL_->setText("$" + model->money.value_or(""));
    statusL_->setText(model->statusText());
}
