#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Puts the trading-account service into a state without the server: the
// accounts as a list load would leave them (the delegates told as after
// one), the identity status, the capital and the positions held.
class PXMMetaTraderACTManagerTestAccess {
public:
    using Account = PXMMetaTraderAccountModel;

    static Account account(std::string accountId, std::string groupId = "", bool underReview = false,
                           const char* type = Account::kAccountTypeLive) {
        Account account;
        account.accountId = std::move(accountId);
        account.groupId = std::move(groupId);
        account.underReview = underReview;
        account.accountType = type;
        return account;
    }

    // The live and the demo account, each as its type; the delegates hear
    // that the current account and the status may have changed.
    static void setAccounts(std::optional<Account> live, std::optional<Account> demo) {
        std::vector<Account> list;
        if (live) {
            live->accountType = Account::kAccountTypeLive;
            list.push_back(std::move(*live));
        }
        if (demo) {
            demo->accountType = Account::kAccountTypeDemo;
            list.push_back(std::move(*demo));
        }
        setAccountList(std::move(list));
    }
    static void setAccountList(std::vector<Account> list) {
        auto& manager = PXMMetaTraderACTManager::shardManager();
        manager.accountList_ = std::move(list);
        manager.accountListState_ = PXMMetaTraderACTManager::AccountListState::known;
        manager.delegates_.invokeLater([](PXMMetaTraderACTManagerProtocol& delegate) {
            delegate.onMTAccountManagerOpenAccountStatusChanged();
            delegate.onMTAccountManagerCurrentAccountChanged();
        });
    }

    // The identity status that gives openInfoStatus(): 3 approved, 1 in
    // review, 2 rejected, anything else none.
    static void setOpenInfoStatus(int64_t status) {
        PXMKycInfoModel kyc;
        switch (status) {
            case PXMMetaTraderACTManager::kOpenInfoApproved: kyc.status = PXMKycInfoModel::kStatusApproved; break;
            case PXMMetaTraderACTManager::kOpenInfoPendingReview:
                kyc.status = PXMKycInfoModel::kStatusPendingReview;
                break;
            case PXMMetaTraderACTManager::kOpenInfoRejected: kyc.status = PXMKycInfoModel::kStatusRejected; break;
            default: break;
        }
        setKycInfo(std::move(kyc));
    }
    static void setOpenInfo(std::optional<PXMMetaTraderOpenACTInfoDTO> openInfo) {
        PXMMetaTraderACTManager::shardManager().openInfo_ = std::move(openInfo);
    }
    static void setKycInfo(std::optional<PXMKycInfoModel> kyc) {
        PXMMetaTraderACTManager::shardManager().kycInfo_ = std::move(kyc);
    }

    static void setCapital(std::optional<PXMMetaTraderCapitalDTO> capital) {
        PXMMetaTraderACTManager::shardManager().capitalModel_ =
            capital ? std::make_shared<PXMMetaTraderCapitalDTO>(std::move(*capital)) : nullptr;
    }
    static void setPositions(std::optional<PXMMetaTraderACTManager::PositionList> positions) {
        PXMMetaTraderACTManager::shardManager().setPositionArray(std::move(positions));
    }
    // Drops what the service holds in memory, as a new launch starts, and
    // leaves the cache alone.
    static void forget() {
        auto& manager = PXMMetaTraderACTManager::shardManager();
        manager.accountList_.clear();
        manager.accountListState_ = PXMMetaTraderACTManager::AccountListState::asking;
        manager.capitalModel_.reset();
        manager.setPositionArray(std::nullopt);
        manager.positionTask_ = false;
        manager.capitalTask_ = false;
        ++manager.generation_;
    }
    // Works the totals out now, as every quote does.
    static void calculateTotals() { PXMMetaTraderACTManager::shardManager().p_calcuteTotalProfit(); }
    // Whether a positions or capital request is still to answer.
    static bool inFlight() {
        const auto& manager = PXMMetaTraderACTManager::shardManager();
        return manager.positionTask_ || manager.capitalTask_;
    }
    static bool timerRunning() { return PXMMetaTraderACTManager::shardManager().timer_ != nullptr; }
};
