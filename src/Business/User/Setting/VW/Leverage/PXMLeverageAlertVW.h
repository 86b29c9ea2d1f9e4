#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class CollectionView;
class Label;
}  // namespace ui

struct PXMLeverageDTO;

// A centred pop-up to pick a leverage: the title, the explanation followed
// by leverageText, the tip, the choices as tiles two to a line and Confirm.
// A tap marks that choice current on the records it was given; Confirm
// closes the pop-up and then hands the last choice marked current to
// dismissBlock (nothing when none is marked).
class PXMLeverageAlertVW : public PXMBaseAlertSTVW,
                           public ui::CollectionViewDataSource,
                           public ui::CollectionViewDelegate {
public:
    using Datas = std::vector<std::shared_ptr<PXMLeverageDTO>>;
    using ChoiceBlock = std::function<void(const std::optional<std::string>& proportion)>;
    static constexpr double kFixedHeight = 118.5;
    static constexpr double kGridLineHeight = 45.5;
    static constexpr double kGridMargin = 15;

    static std::shared_ptr<PXMLeverageAlertVW> viewWithDatas(Datas datas, std::string leverageText,
                                                             ChoiceBlock dismissBlock);
    PXMLeverageAlertVW(Datas datas, std::string leverageText, ChoiceBlock dismissBlock);

    // The grid's height for n choices: whole lines of two and the margins.
    static double gridHeightWithItemCount(long count);

    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

    const Datas& datas() const { return datas_; }
    const std::string& leverageText() const { return leverageText_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

    void p_confirmAction();

    // CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // CollectionViewDelegate overrides:
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();

    Datas datas_;
    std::string leverageText_;
    ChoiceBlock dismissBlock_;
    std::shared_ptr<ui::CollectionView> collection_;
    std::shared_ptr<ui::Button> confirmButton_;
};
