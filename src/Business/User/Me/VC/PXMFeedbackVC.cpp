/*
 * Puts the form into the header slot of a table and refits that table to the view on each layout
 * pass.
 */
#include "Business/User/Me/VC/PXMFeedbackVC.h"

#include "Business/User/Me/VW/PXMFeedbackVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/table/TableView.h"

#include <utility>

void PXMFeedbackVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    setTitle(BundleEx::localized("Me_FeedBack"));
    view()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    feedbackView_ = PXMFeedbackVW::create();
    // The form belongs to this controller, so it is handed the way back through a weak setter.
    // shared_from_this() needs the controller to be held by a shared_ptr before its view loads.
    feedbackView_->setWeakParentViewController(std::static_pointer_cast<PXMBaseVC>(shared_from_this()));
    table_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::plain);
    table_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    table_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table_->setTableHeaderView(feedbackView_);
    table_->setTableFooterView(std::make_shared<ui::View>());
    view()->addSubview(table_);
}

void PXMFeedbackVC::viewDidLayoutSubviews() {
    PXMBaseVC::viewDidLayoutSubviews();
    // Uses table_ unchecked, so viewDidLoad has to have created it first.
    table_->setFrame(view()->bounds());
}
