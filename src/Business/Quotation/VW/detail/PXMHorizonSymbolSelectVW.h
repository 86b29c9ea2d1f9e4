#pragma once

#include "ui/event/Responder.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct PXMCategorySymbolDTO;
struct PXMSymbolDTO;
namespace ui {
class TableView;
}

// A drop-down list of every symbol by category for a landscape chart: it
// unrolls under a 44-point header at the parent's left edge, marks the
// symbol shown, and hands the tapped symbol to onSelectBlock before folding
// up. A touch on the picker outside the list folds it without a choice. The
// categories are those of the market manager when it was made.
class PXMHorizonSymbolSelectVW : public ui::View,
                                 public ui::Responder,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
    struct Key {};

public:
    using SelectBlock = std::function<void(const std::shared_ptr<PXMSymbolDTO>& symbol)>;

    static constexpr double kHeaderHeight = 44;
    static constexpr double kListWidth = 180;
    static constexpr double kRowHeight = 50;
    static constexpr double kSlideSeconds = 0.25;
    static constexpr int kHeaderLabelTag = 1000;

    static std::shared_ptr<PXMHorizonSymbolSelectVW> showSymbolSelectViewWithCode(const std::string& code,
                                                                                 const std::shared_ptr<ui::View>& parent,
                                                                                 SelectBlock onSelctBlock);
    static std::shared_ptr<PXMHorizonSymbolSelectVW> initWithSymbolCode(const std::string& code);
    explicit PXMHorizonSymbolSelectVW(Key) {}

    void showOnView(const std::shared_ptr<ui::View>& parent);
    void onDismiss();

    SelectBlock onSelectBlock;
    const std::shared_ptr<ui::TableView>& tableView();
    const std::vector<std::shared_ptr<PXMCategorySymbolDTO>>& dataSourceArray() const { return dataSourceArray_; }
    // The row of the symbol shown, when a category lists it.
    const std::optional<ui::IndexPath>& selectedIndexPath() const { return selectedIndexPath_; }

    // ui::Responder overrides: a touch ending outside the list folds it.
    void touchesEnded(const ui::TouchSet& touches, const ui::Event& event) override;
    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void build(const std::string& code);
    // Holds the list folded (height 0) or unrolled to the picker's bottom.
    void placeList(bool unrolled);
    std::shared_ptr<PXMSymbolDTO> symbolAt(const ui::IndexPath& indexPath) const;

    std::shared_ptr<ui::TableView> tableView_;
    std::vector<std::shared_ptr<PXMCategorySymbolDTO>> dataSourceArray_;
    std::optional<ui::IndexPath> selectedIndexPath_;
};
