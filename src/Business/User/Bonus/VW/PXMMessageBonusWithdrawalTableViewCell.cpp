/*
 * Gives the redemption row its message centre columns, with the same left edge and shares as the
 * header there, from the top of the content view to its full height.
 */
#include "Business/User/Bonus/VW/PXMMessageBonusWithdrawalTableViewCell.h"

#include "Business/User/Bonus/VW/PXMBonusHeaderVW.h"
#include "Extension/UIScreen+Adaptive.h"

namespace {

constexpr double kMessageRowColumnsLeft = 24;

}  // namespace

std::vector<ui::Rect> PXMMessageBonusWithdrawalTableViewCell::columnFrames() const {
    return PXMBonusHeaderVW::columnFrames(kMessageRowColumnsLeft, zt_shorterSide() - 2 * kMessageRowColumnsLeft,
                                          {0.3, 0.3, 0.4}, 0, contentView()->bounds().height());
}
