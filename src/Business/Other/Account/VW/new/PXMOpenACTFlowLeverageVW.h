#pragma once

#include "Business/User/Setting/DTO/PXMLeverageDTO.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMLabel;
namespace ui {
class Button;
class CollectionView;
class Label;
}  // namespace ui

// The leverage page of the live-account opening: the server's explanation,
// a hint naming the trade settings, and the offered leverages as a grid of
// 1:n tiles (one row shows, more scroll) with Next. The choice lives in the
// host's records: a tap marks the tapped record current and every other one
// not, so the host finds the choice by its current flag. No tile is chosen
// by the page itself. No screen places this page yet.
class PXMOpenACTFlowLeverageVW : public ui::View,
                                 public ui::CollectionViewDataSource,
                                 public ui::CollectionViewDelegate {
    struct Key {};

public:
    using Leverages = std::vector<std::shared_ptr<PXMLeverageDTO>>;

    static std::shared_ptr<PXMOpenACTFlowLeverageVW> initWithLeverages(Leverages leverages,
                                                                       std::optional<std::string> leverageText);
    PXMOpenACTFlowLeverageVW(Key, Leverages leverages, std::optional<std::string> leverageText);

    // Called by Next.
    void setBlock(std::function<void()> block) { block_ = std::move(block); }

    const Leverages& leverages() const { return leverages_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
    const std::shared_ptr<PXMLabel>& settingLabel() const { return settingLabel_; }
    const std::shared_ptr<ui::Label>& subTitleLabel() const { return subTitleLabel_; }
    const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }

    // ui::CollectionViewDataSource / ui::CollectionViewDelegate overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void makeLabels();
    void makeGrid();
    void layOut();
    void onNext();

    Leverages leverages_;
    std::string leverageText_;
    std::function<void()> block_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> descLabel_;
    std::shared_ptr<PXMLabel> settingLabel_;
    std::shared_ptr<ui::View> separator_;
    std::shared_ptr<ui::Label> subTitleLabel_;
    std::shared_ptr<ui::CollectionView> collectionView_;
    std::shared_ptr<ui::Button> nextButton_;
};
