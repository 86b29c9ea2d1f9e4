#pragma once

#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {
class Label;
}

// The column header of the bonus lists: three titles over the columns of the
// rows below, in the column geometry they share (see columnFrames). Type 0
// titles time gained, source and quantity (30 %, 40 %, 30 %); type 1 titles
// the redemptions' time, quantity and status (30 %, 30 %, 40 %).
class PXMBonusHeaderVW : public ui::View {
public:
    static constexpr uint64_t kTypeRecords = 0;
    static constexpr uint64_t kTypeExchange = 1;
    static constexpr double kHeight = 40;

    static std::shared_ptr<PXMBonusHeaderVW> viewWithType(uint64_t type);
    template <class Header>
    static std::shared_ptr<Header> viewWithType(uint64_t type) {
        auto header = std::make_shared<Header>(type);
        header->p_setupView();
        return header;
    }
    explicit PXMBonusHeaderVW(uint64_t type) : type_(type) {}

    // The frames of three columns of the given shares of width, starting at
    // left, each as high as height.
    static std::vector<ui::Rect> columnFrames(double left, double width, const std::vector<double>& shares,
                                              double top, double height);
    // The shares of the columns of a type.
    static std::vector<double> columnShares(uint64_t type);

    uint64_t type() const { return type_; }
    const std::shared_ptr<ui::Label>& exchangeTimeL() const { return exchangeTimeL_; }
    const std::shared_ptr<ui::Label>& quantityL() const { return quantityL_; }
    const std::shared_ptr<ui::Label>& statusL() const { return statusL_; }
    std::vector<std::shared_ptr<ui::Label>> columnLabels() const { return {exchangeTimeL_, quantityL_, statusL_}; }

    // Builds the header; a subclass extends it after calling this one.
    virtual void p_setupView();

private:
    uint64_t type_;
    std::shared_ptr<ui::Label> exchangeTimeL_;
    std::shared_ptr<ui::Label> quantityL_;
    std::shared_ptr<ui::Label> statusL_;
};
