#pragma once

#include "Business/Base/PXMBaseTableViewHFVW.h"

#include <memory>

// The plain foot of a quiz question's card: its rounded bottom corners.
class PXMLiveStreamAnswerSectionFooter : public PXMBaseTableViewHFVW {
public:
    static constexpr double kHeight = 12;
    using PXMBaseTableViewHFVW::PXMBaseTableViewHFVW;

    void p_setupViews() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::View> container_;
};
