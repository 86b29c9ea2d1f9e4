#pragma once

#include "core/NotificationCenter.h"
#include "ui/view/View.h"

#include <memory>

class PXMMarketLineVW;
namespace ui {
class Label;
}

// A schematic custom-columns row under the column switches of the quotation
// settings: every part of a real row is a light placeholder block, shown or
// hidden with the column setting it stands for, and the price boxes filled
// or not with the colour setting. Nothing in it is live: the price, spread
// and trend line are fixed samples. It redraws whenever the list settings
// are saved. Create it with create(): it observes the change notification
// for its whole life.
class PXMMarketPreferencesExampleVW : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMMarketPreferencesExampleVW> create();
    explicit PXMMarketPreferencesExampleVW(Key);

    // The view's height on a screen whose shorter side is shorterSide.
    static double heightForShorterSide(double shorterSide);

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& updateTimeL() const { return updateTimeL_; }
    const std::shared_ptr<ui::Label>& riseFallL() const { return riseFallL_; }
    const std::shared_ptr<PXMMarketLineVW>& lineImageV() const { return lineImageV_; }
    const std::shared_ptr<ui::Label>& askL() const { return askL_; }
    const std::shared_ptr<ui::Label>& spreadL() const { return spreadL_; }
    const std::shared_ptr<ui::Label>& bidL() const { return bidL_; }
    const std::shared_ptr<ui::Label>& maxL() const { return maxL_; }
    const std::shared_ptr<ui::Label>& minL() const { return minL_; }

private:
    void p_setupViews();
    void p_reload();
    void addBlocks();
    void placeBlocks(double k);

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> updateTimeL_;
    std::shared_ptr<ui::Label> riseFallL_;
    std::shared_ptr<PXMMarketLineVW> lineImageV_;
    std::shared_ptr<ui::Label> askL_;
    std::shared_ptr<ui::Label> spreadL_;
    std::shared_ptr<ui::Label> bidL_;
    std::shared_ptr<ui::Label> maxL_;
    std::shared_ptr<ui::Label> minL_;
    core::NotificationCenter::Token settingsObserver_;
};
