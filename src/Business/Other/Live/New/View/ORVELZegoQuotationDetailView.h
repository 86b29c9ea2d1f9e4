#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

class PXMMarketDetailPagerVC;
namespace ui {
class Button;
class Label;
}  // namespace ui

// The symbol page of the live room's market sheet: a header with a back
// arrow, the symbol's code and description over the quote detail pager in
// its live-room form (the chart with the order bar, whose orders end with a
// short message). The pager belongs to no screen: the page holds it for its
// whole life, and both go together.
class ORVELZegoQuotationDetailView : public ui::View {
public:
    static constexpr double kBackSide = 16;
    static constexpr double kBackLeft = 15;
    static constexpr double kBackTop = 23;
    static constexpr double kTitleTop = 18;
    static constexpr double kTitleHeight = 14;

    static std::shared_ptr<ORVELZegoQuotationDetailView> initWithCode(const std::string& code, const std::string& desc);

    // Runs on a tap of the back arrow.
    std::function<void()> backBlock;

    const std::string& code() const { return code_; }
    const std::string& desc() const { return desc_; }
    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<PXMMarketDetailPagerVC>& pagerController() const { return pagerController_; }

private:
    void setupViews();
    void setupHeader();
    void setupPager();

    std::string code_;
    std::string desc_;
    std::shared_ptr<ui::Button> backButton_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<PXMMarketDetailPagerVC> pagerController_;
};
