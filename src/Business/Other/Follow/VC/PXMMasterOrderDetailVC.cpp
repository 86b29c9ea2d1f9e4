/*
 * Shows one order, either from a record given at construction or from one fetched by id. Both ways
 * end in buildScreen, which needs model_ set: viewDidLoad calls it directly when there is a
 * record, and loadDetail calls it after a good answer. Until then header_ and followButton_ are
 * null, so the layout code has to cope with a screen without a button.
 */
#include "Business/Other/Follow/VC/PXMMasterOrderDetailVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Follow/Manager/PXMMasterManager.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Business/Other/Follow/VW/PXMMasterOrderDetailHD.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Action.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kDetailFollowSide = 25;
constexpr double kDetailFollowHeight = 36;

}  // namespace

// A missing query and a query without the key both leave the id empty. A controller is still
// returned, and viewDidLoad then shows the incomplete-link state.
std::shared_ptr<PXMMasterOrderDetailVC> PXMMasterOrderDetailVC::instanceWithParms(
    const std::optional<PXMURLQueryHelper::QueryDic>& parms) {
    std::string followOrderId;
    if (parms) {
        if (const auto found = parms->find("followOrderId"); found != parms->end()) followOrderId = found->second;
    }
    return std::make_shared<PXMMasterOrderDetailVC>(std::move(followOrderId));
}

PXMMasterOrderDetailVC::PXMMasterOrderDetailVC(std::shared_ptr<PXMMasterFollowListDTO> model)
    : model_(std::move(model)) {
    setHidesBottomBarWhenPushed(true);
}

PXMMasterOrderDetailVC::PXMMasterOrderDetailVC(std::string followOrderId) : followOrderId_(std::move(followOrderId)) {
    setHidesBottomBarWhenPushed(true);
}

void PXMMasterOrderDetailVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    // A null record passed to the constructor falls through to the empty-id check, since
    // followOrderId_ is empty in that case too.
    if (model_) {
        buildScreen();
        return;
    }
    // Without an id there is nothing to ask for: the screen says the link
    // is incomplete at once, offers nothing to retry and sends nothing.
    if (followOrderId_.empty()) {
        showPageLoad(*view(), PXMPageLoadConfig::refusedConfig(BundleEx::localized("Genius_Order_Link_Incomplete")));
        return;
    }
    loadDetail();
}

void PXMMasterOrderDetailVC::loadDetail() {
    showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    PXMMasterNetwork::geniusOrderDetailWithModelClass(
        PXMResponseResult::modelClass<PXMMasterFollowListDTO>(), followOrderId_,
        core::weakCallback(this, [](PXMMasterOrderDetailVC& self, const PXMResponseResult& result) {
            const auto record = result.record<PXMMasterFollowListDTO>();
            // A successful answer that carries no record counts as a failure, because buildScreen
            // dereferences model_.
            if (!result.isSuccess() || !record) {
                self.showLoadFailure(result);
                return;
            }
            dismissPageLoadView(*self.view());
            // The answer's record is copied into a shared object of this screen's own. A record
            // given to the constructor stays shared with whoever passed it.
            self.model_ = std::make_shared<PXMMasterFollowListDTO>(*record);
            self.buildScreen();
        }));
}

void PXMMasterOrderDetailVC::showLoadFailure(const PXMResponseResult& result) {
    // No answer came: the network is at fault, and Retry asks again. An
    // answer that refused the order (gone, unknown) says why, in the
    // broker's words.
    showPageLoad(*view(), PXMPageLoadConfig::answerFailedConfig(
                              result, core::weakCallback(this, [](PXMMasterOrderDetailVC& self) { self.loadDetail(); })));
}

void PXMMasterOrderDetailVC::buildScreen() {
    const auto& theme = PXMThemeManager::sharedManager();
    setTitle(BundleEx::localized("Genius_Transcation_Detail"));
    header_ = PXMMasterOrderDetailHD::create();
    header_->setModel(model_);
    const auto symbolCode = model_->symbol;
    const int64_t side = model_->side();
    // The block keeps its own copies of the symbol and the side, so it needs neither the
    // controller nor the record when it runs.
    header_->setQuotationBlock([symbolCode, side] {
        PXMSymbolDTO symbol;
        symbol.symbolCode = symbolCode;
        PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(symbol, side);
    });
    // The controller owns header_, so a block kept there with a strong reference back would tie
    // the two in a cycle. The master's id is read from model_ at the tap.
    header_->setMasterBlock(core::weakCallback(this, [](PXMMasterOrderDetailVC& self) {
        PXMMasterInfoVC::pushWithGeniusId(std::static_pointer_cast<ui::ViewController>(self.shared_from_this()),
                                          self.model_->userId);
    }));
    tableView()->setTableHeaderView(header_);
    followButton_ = std::make_shared<ui::Button>();
    followButton_->setTitle(BundleEx::localized("Transcation_Message_Follow"), ui::ControlState::normal);
    followButton_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    followButton_->titleLabel()->setFont(ui::Font::system(15, ui::FontWeight::medium));
    followButton_->setBackgroundColor(theme.mainColor);
    // Half of kDetailFollowHeight (36 / 2 = 18) gives fully round ends; change the two together.
    followButton_->layer()->setCornerRadius(18);
    followButton_->setClipsToBounds(true);
    const auto& user = PXMUserManager::sharedManager().user();
    // Hidden only when a signed-in user has an id equal to the master's. Without a user or an id
    // the button stays. This is decided once, when the screen is built.
    followButton_->setHidden(user && user->userId && *user->userId == model_->userId);
    handleButtonSingleTapEvent(*followButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterOrderDetailVC& self, auto&&...) {
                                   const auto host = std::static_pointer_cast<ui::ViewController>(
                                       self.shared_from_this());
                                   // Side and volume are read from the record at the tap, so they
                                   // match its state at that moment.
                                   PXMMasterManager::follow(host, *self.model_, self.model_->side(),
                                                            self.model_->volume());
                               }));
    view()->addSubview(followButton_);
    // After a network load the view may have been laid out already without the button; a new pass
    // is needed to give it a frame.
    view()->setNeedsLayout();
}

void PXMMasterOrderDetailVC::viewDidLayoutSubviews() {
    PXMBaseTBVC::viewDidLayoutSubviews();
    // There is no button while the order loads or after a failed load.
    if (!followButton_) return;
    const ui::Rect bounds = view()->bounds();
    const double bottom = bounds.size.height - PXMSystemProfile::safeAreaBottomAdapter(15);
    // The button is anchored to the bottom. In a 375 by 800 view, with 15 from the adapter, bottom
    // is 785, so the button starts at x 25 and y 749 and is 325 wide.
    followButton_->setFrame(ui::Rect{kDetailFollowSide, bottom - kDetailFollowHeight,
                                     bounds.size.width - 2 * kDetailFollowSide, kDetailFollowHeight});
}
