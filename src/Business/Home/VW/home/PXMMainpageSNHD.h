#pragma once

#include "Business/Base/PXMBaseTableViewHFVW.h"

#include <memory>

namespace ui {
class Label;
class View;
}  // namespace ui

// A home-style section title: a short blue bar and, beside it, the title
// its owner puts into textL.
class PXMMainpageSNHD : public PXMBaseTableViewHFVW {
public:
    using PXMBaseTableViewHFVW::PXMBaseTableViewHFVW;

    static constexpr const char* kBarColor = "486EF3";
    static double tableViewHeaderFooterViewHeight() { return 35; }

    const std::shared_ptr<ui::Label>& textL() const { return textL_; }
    const std::shared_ptr<ui::View>& bar() const { return bar_; }

    // PXMBaseTableViewHFVW overrides:
    void p_setupViews() override;

private:
    std::shared_ptr<ui::View> bar_;
    std::shared_ptr<ui::Label> textL_;
};
