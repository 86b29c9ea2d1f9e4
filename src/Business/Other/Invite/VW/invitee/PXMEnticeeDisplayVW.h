#pragma once

#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct PXMEnticeBindInfoDTO;
namespace ui {
class ImageView;
class TableView;
}  // namespace ui

// The bound invitee's summary at the top of the invitee page: under a light
// blue fade, a white card with the binding icon and three rows (the
// inviter's nickname, the days bound, this month's lots). The rows are fixed
// when the card is made; the page makes a new card on every load. The card
// is as wide as the screen's shorter side and 224 high, whatever the texts.
class PXMEnticeeDisplayVW : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    using Row = std::map<std::string, std::string>;  // "title", "value"
    static constexpr double kRowHeight = 38;
    static constexpr double kHeight = 224;

    static std::shared_ptr<PXMEnticeeDisplayVW> initWithModel(const PXMEnticeBindInfoDTO& model);

    const std::vector<Row>& datas() const { return datas_; }
    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

    void layoutSubviews() override;

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();

    std::vector<Row> datas_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::TableView> tableView_;
};
