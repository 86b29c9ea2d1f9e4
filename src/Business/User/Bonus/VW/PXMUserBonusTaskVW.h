#pragma once

#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <vector>

struct PXMBonusTaskDTO;
namespace ui {
class CollectionView;
class Label;
class ViewController;
}  // namespace ui

// The recommended tasks of the bonus main page: a white card titled
// "Bonus_Recommended_Task_Title" over the tasks, three to the width and
// scrolled sideways. It loads its tasks when it is made and stays hidden
// while it has none. An open task follows its link through the router (an
// empty or unroutable link opens nothing); a claimable task claims its
// coupon under the page's HUD and then reloads the tasks.
class PXMUserBonusTaskVW : public ui::View, public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    using Task = std::shared_ptr<const PXMBonusTaskDTO>;
    static constexpr double kTitleHeight = 20;
    static constexpr double kHeight = 185;

    static std::shared_ptr<PXMUserBonusTaskVW> create();

    const std::vector<Task>& tasks() const { return tasks_; }
    // Stores the tasks and hides the block exactly when there are none.
    void setTasks(std::vector<Task> tasks);
    void setWeakSuperViewController(const std::shared_ptr<ui::ViewController>& page) { weakSuperViewController_ = page; }
    void p_requestTask(std::function<void()> completion);

    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

    void layoutSubviews() override;
    ui::Size intrinsicContentSize() const override;

    // ui::CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // ui::CollectionViewDelegate overrides:
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void claim(const PXMBonusTaskDTO& task);
    Task taskAt(int index) const;

    std::vector<Task> tasks_;
    std::weak_ptr<ui::ViewController> weakSuperViewController_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::CollectionView> collection_;
};
