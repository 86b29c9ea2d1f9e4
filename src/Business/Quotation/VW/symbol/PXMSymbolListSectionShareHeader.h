#pragma once

#include "Business/Quotation/VW/symbol/PXMSymbolListSNHD.h"

#include "ui/graphics/Image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PXMIndustryDTO;
class PXMLabel;

namespace ui {
class Button;

}  // namespace ui

// The 64 pt header of the share list: over the column row, a bar with three
// sort buttons (change in percent, volume, amount) and the industry filter,
// which opens a bottom sheet of the industries. The header requests no
// symbols: a chosen sort key goes to filterBlock and a chosen industry code
// to industryBlock, and the owning list reloads. The sort and the industry
// live as long as the header; a new header starts with neither. The
// industries are asked for once at set-up and again on a filter tap while
// none have loaded; after one success they stay.
class PXMSymbolListSectionShareHeader : public PXMSymbolListSNHD {
public:
    static constexpr double kShareHeaderHeight = 64;
    // In the grid style the list leaves only this much of the header showing.
    static constexpr double kGridVisibleHeight = 38;
    static constexpr const char* kSortVolume = "VOLUME";
    static constexpr const char* kSortAmount = "AMOUNT";

    using IndustryBlock = std::function<void(const std::string& industryCode)>;
    using FilterBlock = std::function<void(const std::string& sortKey)>;
    using Industry = std::shared_ptr<const PXMIndustryDTO>;

    static double tableViewHeaderFooterViewHeight() { return kShareHeaderHeight; }

    using PXMSymbolListSNHD::PXMSymbolListSNHD;

    const std::shared_ptr<ui::Button>& chgButton() const { return chgButton_; }
    const std::shared_ptr<ui::Button>& volumeButton() const { return volumeButton_; }
    const std::shared_ptr<ui::Button>& amountButton() const { return amountButton_; }
    const std::shared_ptr<PXMLabel>& allButton() const { return allButton_; }
    const std::shared_ptr<ui::Button>& filterButton() const { return filterButton_; }
    const std::shared_ptr<ui::View>& line() const { return line_; }
    const std::optional<std::vector<Industry>>& industryDatas() const { return industryDatas_; }
    const std::string& currentIndusty() const { return currentIndusty_; }
    int64_t sort() const { return sort_; }
    bool isGirdStyle() const { return isGirdStyle_; }
    // The change button's image for each sort state, made on first use.
    const std::array<ui::ImagePtr, 3>& sortImages();
    // The key handed over for each sort state: none, falling first, rising first.
    static const std::array<std::string, 3>& sortKeys();

    void setIndustryBlock(IndustryBlock block) { industryBlock_ = std::move(block); }
    void setFilterBlock(FilterBlock block) { filterBlock_ = std::move(block); }
    void setIsGirdStyle(bool isGirdStyle);

    void p_setupViews() override;
    void reloadWhenSettingChanged() override;
    // Loads the industries; completion (may be empty) runs after the answer,
    // whatever it was.
    void p_requestIndustries(std::function<void()> completion);
    // Shows the industry sheet, loading the industries first while none are held.
    void p_filter();
    void p_showFilterSheet();

private:
    void buildBar();
    std::shared_ptr<ui::Button> sortButton(const std::string& title);
    void onChgTapped();
    void onVolumeTapped();
    void onAmountTapped();
    void handOverSortKey(const std::string& key);
    void chooseIndustry(const std::string& code, const std::string& name);
    void applyBarBackground();

    std::shared_ptr<ui::Button> chgButton_;
    std::shared_ptr<ui::Button> volumeButton_;
    std::shared_ptr<ui::Button> amountButton_;
    std::shared_ptr<PXMLabel> allButton_;
    std::shared_ptr<ui::Button> filterButton_;
    std::shared_ptr<ui::View> line_;
    std::optional<std::vector<Industry>> industryDatas_;
    std::string currentIndusty_;
    std::array<ui::ImagePtr, 3> sortImages_;
    int64_t sort_ = 0;
    bool isGirdStyle_ = false;
    IndustryBlock industryBlock_;
    FilterBlock filterBlock_;
};
