#include "Request/Manager/PXMNetworkApplicationJsonManager.h"

PXMNetworkApplicationJsonManager& PXMNetworkApplicationJsonManager::sharedInstance() {
    static auto* manager = [] {
        auto* created = new PXMNetworkApplicationJsonManager();
        created->setTimeOutInterval(kSharedTimeOutInterval);
        return created;
    }();
    return *manager;
}

PXMNetworkApplicationJsonManager::PXMNetworkApplicationJsonManager()
    : PXMNetworkRequestManager(PXMHTTPClient::kParameterStyleJSON) {}
