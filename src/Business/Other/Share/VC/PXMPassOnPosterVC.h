#pragma once

#include "Business/Other/Share/VC/PXMPassOnBaseVC.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "ui/graphics/Image.h"
#include "ui/kit/PagedFlowView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The poster share page, one of the share sheets: the four invitation
// posters as a paged strip with a counter and a save button above the share
// row, whose cancel alone closes the page. Set inviteAddress and infoModel
// before it is presented; the posters are built once, when the view loads.
class PXMPassOnPosterVC : public PXMPassOnBaseVC,
                          public ui::PagedFlowViewDataSource,
                          public ui::PagedFlowViewDelegate {
public:
    std::string inviteAddress;
    std::shared_ptr<const PXMWelcomeBonusInfoModel> infoModel;

    const std::vector<std::shared_ptr<ui::View>>& posters() const { return posters_; }
    const std::shared_ptr<ui::PagedFlowView>& posterView() const { return posterView_; }
    const std::shared_ptr<ui::Label>& indexLabel() const { return indexLabel_; }
    const std::shared_ptr<ui::Button>& saveButton() const { return saveButton_; }
    // The poster on show, at the screen's scale.
    ui::ImagePtr currentPoster() const;

    // PagedFlowViewDataSource overrides:
    int numberOfPagesInFlowView(ui::PagedFlowView& flowView) override;
    std::shared_ptr<ui::View> cellForPageAtIndex(ui::PagedFlowView& flowView, int index) override;
    // PagedFlowViewDelegate overrides:
    ui::Size sizeForPageInFlowView(ui::PagedFlowView& flowView) override;
    void didScrollToPage(ui::PagedFlowView& flowView, int index) override;

protected:
    void p_shareAction(uint64_t type) override;
    bool offersInstagram() const override { return true; }
    void setupContent() override;
    void layoutContent(double rowTop) override;

private:
    void p_setupPosterData();
    void p_setupPosterView();
    void showIndex(int index);

    std::vector<std::shared_ptr<ui::View>> posters_;
    std::shared_ptr<ui::PagedFlowView> posterView_;
    std::shared_ptr<ui::Label> indexLabel_;
    std::shared_ptr<ui::Button> saveButton_;
};
