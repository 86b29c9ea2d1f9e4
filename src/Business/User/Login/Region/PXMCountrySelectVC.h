#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PXMRegionDTO;

namespace ui {
class TextField;
}

// The full-screen picker every phone input opens to choose a dialling
// region: a search field, the user's recent picks and every region the
// server offers, each row a region's name and "+" with its dialling code.
// The opener sets selectBlock and pushes the picker; a pick calls the block
// once with the region's code, name and dialling code, then pops the picker.
//
// The region list is asked for at each opening and not kept. The recent
// picks are kept on the device as their codes, newest first; picking a
// region that is already among them neither repeats nor moves it.
class PXMCountrySelectVC : public PXMBaseTBVC {
public:
    using Text = std::optional<std::string>;
    using SelectBlock = std::function<void(const Text& code, const Text& desc, const Text& phoneCode)>;
    using Regions = std::vector<std::shared_ptr<const PXMRegionDTO>>;

    static constexpr double kHeaderHeight = 30;
    static constexpr double kRowHeight = 44;

    PXMCountrySelectVC() = default;

    SelectBlock selectBlock;

    // The search: none for a text with nothing left to look for (blank, or
    // only plus signs); otherwise the regions, in the list's order, whose
    // name or dialling code holds every blank-separated word, whatever the
    // case. A leading "+" is dropped, so "+81" finds the dialling code 81.
    static std::optional<Regions> filterWithString(const std::string& text, const Regions& dataSource);

    // None until the view has loaded.
    const std::shared_ptr<ui::TextField>& searchField() const { return searchField_; }
    const std::shared_ptr<ui::TableView>& resultTableView() const { return resultTableView_; }
    // Every region the server listed, in its order.
    const Regions& regions() const { return regions_; }
    // The recent picks, newest first.
    const Regions& cacheSelectArray() const { return cacheSelectArray_; }
    const std::optional<Regions>& resultArray() const { return resultArray_; }

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    void willDisplayHeaderView(ui::TableView& tableView, ui::View& view, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void setupSearchHeader(ui::View& header);
    void p_getRegionList();
    void filterLocalCacheRegion(const Regions& regions);
    void fieldValueChanged(ui::TextField& field);
    bool isResultTableView(const ui::TableView& tableView) const;
    // The region a row shows; nullptr for a row out of range.
    std::shared_ptr<const PXMRegionDTO> regionAt(ui::TableView& tableView, const ui::IndexPath& indexPath) const;
    // Puts a region that is not yet among the recent picks first and stores them.
    void rememberPick(const std::shared_ptr<const PXMRegionDTO>& region);
    void pick(const PXMRegionDTO& region);

    std::shared_ptr<ui::TextField> searchField_;
    std::shared_ptr<ui::TableView> resultTableView_;
    Regions regions_;
    Regions cacheSelectArray_;
    std::string searchText_;
    std::optional<Regions> resultArray_;
};
