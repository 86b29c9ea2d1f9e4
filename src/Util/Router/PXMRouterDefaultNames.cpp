/*
 * Ties the names used in the route table to code: a target name to a factory that builds a screen,
 * an interceptor name to a ready object. PXMRouter calls this before it loads the table, and looks
 * the names up when a link is opened or a control asks whether its link leads anywhere. A row
 * whose target or handler name is not found refuses its link, so these strings must match the
 * table's exactly.
 */
#include "Util/Router/PXMRouterDefaultNames.h"

#include "Business/Other/Follow/VC/PXMMasterOrderDetailVC.h"
#include "Business/Other/Invite/VC/PXMEnticeVC.h"
#include "Business/Other/Invite/VC/PXMEnticeeVC.h"
#include "Business/Other/Message/VC/PXMCorrespondenceListVC.h"
#include "Business/Other/Message/VC/PXMCorrespondenceNoticeListVC.h"
#include "Business/Other/Message/VC/PXMCorrespondenceTypeVC.h"
#include "Business/Other/Live/New/ORVELLiveViewController.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamVC.h"
#include "Business/Other/Quel/VC/Card/PXMCardListVC.h"
#include "Business/User/Coupon/VC/PXMCouponsVC.h"
#include "Business/User/Group/VC/PXMGroupViewController.h"
#include "Business/Other/Quel/VC/History/PXMTopUpHistoryVC.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Withdraw/VC/Audit/PXMCashOutAuditResultVC.h"
#include "Business/Quotation/VC/watch/PXMWatchSelectVC.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Me/VC/PXMFeedbackVC.h"
#include "Business/User/Me/VC/PXMUserInfoVC.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Business/User/Setting/VC/PXMAboutUsVC.h"
#include "Business/User/Setting/VC/PXMEditPasswordVC.h"
#include "Business/User/Setting/VC/PXMLanguagePreferencesVC.h"
#include "Business/User/Setting/VC/PXMMetaTrader5LeverageVC.h"
#include "Business/User/Setting/VC/PXMMetaTrader5PasswordChangeVC.h"
#include "Business/User/Setting/VC/PXMMetaTrader5VC.h"
#include "Business/User/Setting/VC/PXMPreferencesVC.h"
#include "Business/User/Service/VC/PXMCustomeServiceListVC.h"
#include "Util/Router/PXMAppTabHandler.h"
#include "Util/Router/PXMCalendarDetailHandler.h"
#include "Util/Router/PXMChatDetailHandler.h"
#include "Util/Router/PXMDepositArrivedAlertHandler.h"
#include "Util/Router/PXMDepositInterceptor.h"
#include "Util/Router/PXMKycHandler.h"
#include "Util/Router/PXMFirstDepositInterceptor.h"
#include "Util/Router/PXMKycInterceptor.h"
#include "Util/Router/PXMLoginInterceptor.h"
#include "Util/Router/PXMMarketWarningATHandler.h"
#include "Util/Router/PXMOpenAccountHandler.h"
#include "Util/Router/PXMOpenLiveAccountInterceptor.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "Util/Router/PXMRankHandler.h"
#include "Util/Router/PXMRouterRegistry.h"
#include "Util/Router/PXMWithdrawalInterceptor.h"
#include "Util/Webview/PXMWebViewVC.h"

#include <memory>

// The order of the lines does not matter, since the names all differ and are looked up only later.
// Interceptors and handlers are built here at once; screens wait until a link asks for them.
void registerDefaultRouterNames() {
    auto& registry = PXMRouterRegistry::shared();
    // A screen that takes parameters gets the link's query as an optional, so its
    // instanceWithParms has to cope with none. A null answer shows nothing, and p_handleURL still
    // counts the link as taken.
    registry.registerTarget("PXMWebViewVC", [](const auto& query) { return PXMWebViewVC::instanceWithParms(query); });
    // This kind of factory ignores the query, so parameters in the link have no effect on how the
    // screen is built. Each opening makes a new object; none is reused between two openings.
    registry.registerTarget("PXMCorrespondenceTypeVC",
                            [](const auto&) { return std::make_shared<PXMCorrespondenceTypeVC>(); });
    registry.registerTarget("PXMCorrespondenceListVC",
                            [](const auto& query) { return PXMCorrespondenceListVC::instanceWithParms(query); });
    registry.registerTarget("PXMCorrespondenceNoticeListVC",
                            [](const auto&) { return std::make_shared<PXMCorrespondenceNoticeListVC>(); });
    registry.registerTarget("PXMLogInVC", [](const auto&) { return std::make_shared<PXMLogInVC>(); });
    registry.registerTarget("PXMRegisterVC", [](const auto&) { return std::make_shared<PXMRegisterVC>(); });
    registry.registerTarget("PXMTopUpAuditResultVC",
                            [](const auto& query) { return PXMTopUpAuditResultVC::instanceWithParms(query); });
    registry.registerTarget("PXMTopUpHistoryVC",
                            [](const auto& query) { return PXMTopUpHistoryVC::instanceWithParms(query); });
    // No condition for opening a screen is set at this level. Needs such as being signed in come
    // from the interceptors named in the route's row, which run before the factory.
    registry.registerTarget("PXMCashOutAuditResultVC",
                            [](const auto& query) { return PXMCashOutAuditResultVC::instanceWithParms(query); });
    registry.registerTarget("PXMCardListVC", [](const auto&) { return std::make_shared<PXMCardListVC>(); });
    registry.registerTarget("PXMEnticeVC", [](const auto&) { return std::make_shared<PXMEnticeVC>(); });
    registry.registerTarget("PXMEnticeeVC", [](const auto&) { return std::make_shared<PXMEnticeeVC>(); });
    registry.registerTarget("PXMCouponsVC", [](const auto&) { return std::make_shared<PXMCouponsVC>(); });
    registry.registerTarget("PXMMasterOrderDetailVC",
                            [](const auto& query) { return PXMMasterOrderDetailVC::instanceWithParms(query); });
    registry.registerTarget("PXMLiveStreamVC", [](const auto& query) { return PXMLiveStreamVC::instanceWithParms(query); });
    registry.registerTarget("ORVELLiveViewController",
                            [](const auto& query) { return ORVELLiveViewController::instanceWithParms(query); });
    registry.registerTarget("PXMWatchSelectVC", [](const auto&) { return std::make_shared<PXMWatchSelectVC>(); });
    registry.registerTarget("PXMUserInfoVC", [](const auto&) { return std::make_shared<PXMUserInfoVC>(); });
    registry.registerTarget("PXMFeedbackVC", [](const auto&) { return std::make_shared<PXMFeedbackVC>(); });
    registry.registerTarget("PXMPreferencesVC", [](const auto&) { return std::make_shared<PXMPreferencesVC>(); });
    registry.registerTarget("PXMMetaTrader5LeverageVC",
                            [](const auto&) { return std::make_shared<PXMMetaTrader5LeverageVC>(); });
    registry.registerTarget("PXMAboutUsVC", [](const auto&) { return std::make_shared<PXMAboutUsVC>(); });
    // The registered name differs from the class here and in the next two registrations, as it
    // does for PXMLanguageVC below. The table knows only the string, so renaming a class must
    // leave the string as it is.
    registry.registerTarget("PXMMetaTraderAccountVC", [](const auto&) { return std::make_shared<PXMMetaTrader5VC>(); });
    registry.registerTarget("PXMSetPasswordVC", [](const auto&) { return std::make_shared<PXMEditPasswordVC>(); });
    registry.registerTarget("PXMMetaTraderSetPwdVC",
                            [](const auto&) { return std::make_shared<PXMMetaTrader5PasswordChangeVC>(); });
    registry.registerTarget("PXMCustomeServiceListVC",
                            [](const auto& query) { return PXMCustomeServiceListVC::instanceWithParms(query); });
    registry.registerTarget("PXMGroupViewController", [](const auto&) { return std::make_shared<PXMGroupViewController>(); });
    registry.registerTarget("PXMLanguageVC", [](const auto&) { return std::make_shared<PXMLanguagePreferencesVC>(); });
    // One object serves all routes that name it, so an interceptor or handler must not keep the
    // state of a single link in its fields.
    registry.registerInterceptor("PXMAppTabHandler", std::make_shared<PXMAppTabHandler>());
    registry.registerInterceptor("PXMLoginInterceptor", std::make_shared<PXMLoginInterceptor>());
    registry.registerInterceptor("PXMOpenLiveAccountInterceptor", std::make_shared<PXMOpenLiveAccountInterceptor>());
    // May have the same link opened a second time once approval arrives; interceptors listed ahead
    // of it in the row are then asked again.
    registry.registerInterceptor("PXMKycInterceptor", std::make_shared<PXMKycInterceptor>());
    registry.registerInterceptor("PXMDepositInterceptor", std::make_shared<PXMDepositInterceptor>());
    registry.registerInterceptor("PXMWithdrawalInterceptor", std::make_shared<PXMWithdrawalInterceptor>());
    registry.registerInterceptor("PXMFirstDepositInterceptor", std::make_shared<PXMFirstDepositInterceptor>());
    // Handlers share this table with interceptors, so a name must be unique across both. The row
    // decides the role, by naming the object as its handler or in its interceptor list.
    registry.registerInterceptor("PXMMarketWarningATHandler", std::make_shared<PXMMarketWarningATHandler>());
    // Can serve both a live and a demo route, because accountTypeOf reads the type from the row it
    // is passed.
    registry.registerInterceptor("PXMOpenAccountHandler", std::make_shared<PXMOpenAccountHandler>());
    registry.registerInterceptor("PXMKycHandler", std::make_shared<PXMKycHandler>());
    // PXMMarketWarningATHandler relies on this too: a tapped alert opens the quote detail through
    // its link, not by calling the class.
    registry.registerInterceptor("PXMQuotationDetailHandler", std::make_shared<PXMQuotationDetailHandler>());
    registry.registerInterceptor("PXMDepositArrivedAlertHandler", std::make_shared<PXMDepositArrivedAlertHandler>());
    registry.registerInterceptor("PXMCalendarDetailHandler", std::make_shared<PXMCalendarDetailHandler>());
    // Checks sign-in itself, so its row works without PXMLoginInterceptor.
    registry.registerInterceptor("PXMRankHandler", std::make_shared<PXMRankHandler>());
    registry.registerInterceptor("PXMChatDetailHandler", std::make_shared<PXMChatDetailHandler>());
}
