#pragma once

#include "Business/User/Bonus/VW/PXMBonusHeaderVW.h"

// The message centre's look of the bonus column header: 55 high on the
// theme's background, the titles on a rounded "FAFAFA" strip from 15 below
// the top, their columns 24 from the left over the shorter screen side less
// 48, at 30 %, 30 % and 40 % whatever the type.
class PXMMessageBonusHeaderView : public PXMBonusHeaderVW {
public:
    static constexpr double kMessageHeight = 55;
    static constexpr double kStripTop = 15;

    using PXMBonusHeaderVW::PXMBonusHeaderVW;

    void p_setupView() override;
};
