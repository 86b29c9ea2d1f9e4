/*
 * Runs the form that creates, changes or deletes one price alert. The form sits in the table's
 * header and the action bar is pinned to the bottom; the bar's buttons lead to p_saveNew,
 * p_saveChange or p_delete. Each of these reads the alert from addView_, shows the loading state
 * and sends its request, and all three answers end in answered, which either reports success and
 * leaves the screen or shows a message and stays. The models and isChange_ are read in
 * viewDidLoad, so they must be set before the view loads.
 */
#include "Business/Quotation/VC/warning/PXMMarketWarningAddVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Quotation/DTO/PXMMarketWarningDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Network/PXMMarketWarningNetwork.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningActionVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAddVW.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableView.h"

#include <algorithm>

PXMMarketWarningAddVC::PXMMarketWarningAddVC() { setHidesBottomBarWhenPushed(true); }

void PXMMarketWarningAddVC::setModel(const PXMSymbolDTO& model) {
    // The form gets an object of its own with just these six fields; a field the form newly needs
    // must be added here, or it arrives with its default.
    auto snapshot = std::make_shared<PXMSymbolDTO>();
    snapshot->symbolCode = model.symbolCode;
    snapshot->ask = model.ask;
    snapshot->bid = model.bid;
    snapshot->tickSize = model.tickSize;
    snapshot->priceScale = model.priceScale;
    snapshot->desc = model.desc;
    model_ = std::move(snapshot);
}

void PXMMarketWarningAddVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized(isChange_ ? "Deal_Warning_Change" : "Deal_Warning_New"));
    addView_ = PXMMarketWarningAddVW::create();
    addView_->setModel(model_);
    if (warningModel_) addView_->setWarningModel(warningModel_);
    ui::View& root = *view();
    ui::TableView& table = *tableView();
    table.setTableHeaderView(addView_);
    gpt_recreateMasonries(table, [&root](ui::ConstraintMaker& make) { make.edges().equalTo(root); });
    actionView_ = PXMMarketWarningActionVW::viewWithChange(isChange_);
    actionView_->setOperationBlock(core::weakCallback(this, [](PXMMarketWarningAddVC& self, int64_t operation) {
        if (operation == PXMMarketWarningActionVW::kOperationSave) self.p_saveNew();
        if (operation == PXMMarketWarningActionVW::kOperationChange) self.p_saveChange();
        if (operation == PXMMarketWarningActionVW::kOperationDelete) self.p_delete();
    }));
    root.addSubview(actionView_);
    // The bar's constraints and the table's inset both come from this frame size, so
    // viewWithChange must return a view that already has its size.
    const ui::Size barSize = actionView_->frame().size;
    pxm_createMasonries(*actionView_, [&root, barSize](ui::ConstraintMaker& make) {
        make.left().bottom().equalTo(root);
        make.width().equalTo(barSize.width);
        make.height().equalTo(barSize.height);
    });
    auto inset = table.contentInset();
    // The bar covers the bottom of the table; the inset lets the end of the form scroll clear of
    // it.
    inset.bottom = barSize.height;
    table.setContentInset(inset);
}

// There are no rows because the whole form is the table's header view.
int PXMMarketWarningAddVC::numberOfRowsInSection(ui::TableView&, int) { return 0; }

// Finds this form in the navigation stack and returns the controller just before it: for a stack
// of list and form, the list. The result is null without a navigation controller, or when the form
// is not in the stack or is its first entry, where self - 1 would point before the beginning.
std::shared_ptr<ui::ViewController> PXMMarketWarningAddVC::screenBelow() const {
    const auto navigation = navigationController();
    if (!navigation) return nullptr;
    const auto& stack = navigation->viewControllers();
    const auto self = std::find_if(stack.begin(), stack.end(), [this](const auto& each) { return each.get() == this; });
    if (self == stack.end() || self == stack.begin()) return nullptr;
    return *(self - 1);
}

bool PXMMarketWarningAddVC::isValidPrice(const std::optional<std::string>& price) {
    return price && isAboveZeroDecimalText(*price);
}

// On true the loading state stays up for the request that follows, and answered ends it. On false
// the user has already been told, so the caller just returns without sending anything.
bool PXMMarketWarningAddVC::startWithValidPrice() {
    ui::View& root = *view();
    showHUDLoading(root);
    if (isValidPrice(addView_->warningModel()->price)) return true;
    showHUDMessage(root, BundleEx::localized("Deal_Warning_Invalid_Price"));
    addView_->shakePrice();
    return false;
}

void PXMMarketWarningAddVC::answered(const PXMResponseResult& result, bool limitApplies) {
    ui::View& root = *view();
    if (result.isSuccess()) {
        dismissHUDLoading(root);
        // The message stays over the alert list below, which the pop reveals: on the form's own view it
        // would leave the screen with the form.
        const auto navigation = navigationController();
        // Looked up before the pop: afterwards the form is no longer in the stack and screenBelow
        // would find nothing.
        const auto below = screenBelow();
        showHUDSuccess(below ? *below->view() : root, BundleEx::localized("Record_Status_SUCCESS"));
        if (navigation) navigation->popViewController(true);
        return;
    }
    // Code 1501 gets its own text only for a new alert, as p_saveNew alone passes true. After a
    // change or a deletion the same code shows the server's message.
    if (limitApplies && result.responseCode() == 1501) {
        showHUDMessage(root, BundleEx::localized("Deal_Warning_Max"));
        return;
    }
    showHUDMessage(root, result.responseMessage().value_or(""));
}

void PXMMarketWarningAddVC::p_saveNew() {
    if (!startWithValidPrice()) return;
    const auto& alert = *addView_->warningModel();
    PXMMarketWarningNetwork::newWarningWithRemindType(
        alert.u_alarmType(), alert.u_compareOperator(), alert.u_direction(), alert.price, alert.symbolCode,
        core::weakCallback(this, [](PXMMarketWarningAddVC& self, const PXMResponseResult& result) {
            self.answered(result, true);
        }));
}

// Beyond what p_saveNew sends, this passes the alert's id, so that the existing one is changed,
// and its switchFlag.
void PXMMarketWarningAddVC::p_saveChange() {
    if (!startWithValidPrice()) return;
    const auto& alert = *addView_->warningModel();
    PXMMarketWarningNetwork::changeWarningWithRemindType(
        alert.u_alarmType(), alert.u_compareOperator(), alert.u_direction(), alert.id, alert.price, alert.symbolCode,
        alert.switchFlag, core::weakCallback(this, [](PXMMarketWarningAddVC& self, const PXMResponseResult& result) {
            self.answered(result, false);
        }));
}

// The price is not checked, since only the id is sent; an unusable price in the field does not
// stop a deletion.
void PXMMarketWarningAddVC::p_delete() {
    showHUDLoading(*view());
    const auto& alert = *addView_->warningModel();
    PXMMarketWarningNetwork::deleteWarningWithIds(
        {alert.id.value_or("")}, core::weakCallback(this, [](PXMMarketWarningAddVC& self, const PXMResponseResult& result) {
            self.answered(result, false);
        }));
}
