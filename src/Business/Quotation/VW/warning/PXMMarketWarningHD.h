#pragma once

#include "ui/view/View.h"

#include <memory>

struct PXMSymbolDTO;
namespace ui {
class Label;
}

// The band over one symbol's alerts: the symbol code and its bid and ask,
// each side coloured by whether its last quote rose or fell ("--" for a
// side the record has no price of).
class PXMMarketWarningHD : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 60;

    static std::shared_ptr<PXMMarketWarningHD> create();
    explicit PXMMarketWarningHD(Key);

    const std::shared_ptr<PXMSymbolDTO>& model() const { return model_; }
    // Stores the record and redraws both labels; none leaves the labels.
    void setModel(std::shared_ptr<PXMSymbolDTO> model);

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& priceL() const { return priceL_; }

private:
    void build();

    std::shared_ptr<PXMSymbolDTO> model_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> priceL_;
};
