#include "Business/Quotation/Manager/PXMMarketManager.h"

#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Request/PXMResponseResult.h"
#include "core/JsonParsing.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "net/Reachability.h"
#include "ui/window/Application.h"

#include <algorithm>

namespace {

bool isMissing(const auto& list) { return !list || list->empty(); }

template <class Record>
std::vector<std::shared_ptr<Record>> mutableRecords(const PXMResponseResult& result) {
    std::vector<std::shared_ptr<Record>> records;
    for (const auto& record : result.records<Record>()) records.push_back(std::make_shared<Record>(*record));
    return records;
}

// Every add and remove answers, also when nothing had to change: a star
// waits with its spinner until the answer comes.
void answerWatchEdit(const PXMMarketManager::SuccessCompletion& completion, bool success) {
    if (completion) completion(success);
}

}  // namespace

PXMMarketManager& PXMMarketManager::sharedInstance() {
    static const std::shared_ptr<PXMMarketManager> manager = create();
    return *manager;
}

PXMMarketManager::PXMMarketManager(Key) {}

std::shared_ptr<PXMMarketManager> PXMMarketManager::create() { return std::make_shared<PXMMarketManager>(Key{}); }

void PXMMarketManager::config() {
    restoreCachedCategoryList();
    syncMarketSymbolListOnCompletionBlock({});
    syncWatchListFromServer({});
    auto& center = core::NotificationCenter::defaultCenter();
    // A second start (a new scene) follows the changes once, not twice.
    observers_.clear();
    observers_.push_back(center.addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        core::weakCallback(this, [](PXMMarketManager& self, const core::Notification&) {
            self.p_hanleLoginStatusChanged();
        })));
    observers_.push_back(center.addObserver(
        ui::Application::kDidBecomeActiveNotification, nullptr,
        core::weakCallback(this, [](PXMMarketManager& self, const core::Notification&) {
            self.p_handleAppBecomeActive();
        })));
    reachabilityObserver_ = net::Reachability::shared().addObserver(
        core::weakCallback(this, [](PXMMarketManager& self, net::Reachability::Status status) {
            self.p_handleNetWorkChange(status == net::Reachability::Status::ReachableViaCellular ||
                                       status == net::Reachability::Status::ReachableViaWiFi);
        }));
}

void PXMMarketManager::reset() {
    const auto before = watchedCodes();
    ++listGeneration_;
    categorySymbolList_.reset();
    watchList_.reset();
    watchListLoaded_ = false;
    postWatchListChangedSince(before);
    core::UserDefaults::standard().removeObjectForKey(kCategorySymbolListKey);
    p_refreshDataIfNeed();
}

void PXMMarketManager::restoreCachedCategoryList() {
    categorySymbolList_.reset();
    const auto text = core::UserDefaults::standard().stringForKey(kCategorySymbolListKey);
    if (!text) return;
    const auto json = core::parseOrderedJson(*text);
    if (!json || !json->is_array()) return;
    CategoryList list;
    for (auto& category : PXMBaseDTO::modelArrayWithJSON<PXMCategorySymbolDTO>(*json)) {
        list.push_back(std::make_shared<PXMCategorySymbolDTO>(std::move(category)));
    }
    categorySymbolList_ = std::move(list);
}

void PXMMarketManager::syncMarketSymbolListOnCompletionBlock(CategoryCompletion completion) {
    if (completion) categorySymbolBlocks_.push_back(std::move(completion));
    if (categoryTask_) return;
    categoryTask_ = true;
    PXMMarketNetwork::getAllCategorySymbolListWithModelClass(
        PXMResponseResult::modelClass<PXMCategorySymbolDTO>(),
        core::weakCallback(this, [](PXMMarketManager& self, const PXMResponseResult& result) {
            if (result.isSuccess()) self.storeCategoryList(result);
            self.finishCategoryLoad();
        }));
}

void PXMMarketManager::storeCategoryList(const PXMResponseResult& result) {
    auto& defaults = core::UserDefaults::standard();
    if (!result.hasData()) {
        categorySymbolList_.reset();
        defaults.removeObjectForKey(kCategorySymbolListKey);
        return;
    }
    // Data that is no list is a broken answer, not an empty list: the list
    // held and its stored copy stay.
    if (!std::holds_alternative<std::vector<PXMResponseResult::Record>>(result.responseData())) return;
    categorySymbolList_ = mutableRecords<PXMCategorySymbolDTO>(result);
    nlohmann::ordered_json cached = nlohmann::ordered_json::array();
    for (const auto& category : *categorySymbolList_) cached.push_back(category->toJSONObject());
    defaults.setString(cached.dump(), kCategorySymbolListKey);
}

void PXMMarketManager::finishCategoryLoad() {
    // Taken first: a completion may ask for the list again, which must send
    // a new request and queue anew.
    auto waiting = std::move(categorySymbolBlocks_);
    categorySymbolBlocks_.clear();
    categoryTask_ = false;
    for (const auto& completion : waiting) completion(categorySymbolList_);
}

void PXMMarketManager::syncWatchListFromServer(SuccessCompletion completion) {
    const uint64_t generation = listGeneration_;
    PXMMarketNetwork::getWatchListWithModelClass(
        PXMResponseResult::modelClass<PXMSymbolDTO>(),
        core::weakCallback(this, [generation, completion = std::move(completion)](PXMMarketManager& self,
                                                                                  const PXMResponseResult& result) {
            // An answer for an earlier sign-in is another user's list.
            const bool current = generation == self.listGeneration_;
            // An answer whose data is no list is no watchlist: taking it
            // would empty the list, and the next upload would wipe it.
            const bool isList = std::holds_alternative<std::vector<PXMResponseResult::Record>>(result.responseData());
            const bool loaded = current && result.isSuccess() && isList;
            if (loaded) {
                const auto before = self.watchedCodes();
                self.watchList_ = mutableRecords<PXMSymbolDTO>(result);
                self.watchListLoaded_ = true;
                self.postWatchListChangedSince(before);
            }
            if (completion) completion(loaded);
        }));
}

std::optional<PXMMarketManager::SymbolList> PXMMarketManager::filterSymbolsWithCategoryCode(
    const std::string& categoryCode) const {
    if (categoryCode.empty() || isMissing(categorySymbolList_)) return std::nullopt;
    for (const auto& category : *categorySymbolList_) {
        if (category->categoryCode != categoryCode) continue;
        SymbolList symbols;
        // Aliasing pointers: the category list's own records, kept alive with their category.
        for (auto& symbol : category->symbolList) symbols.push_back(Symbol(category, &symbol));
        return symbols;
    }
    return std::nullopt;
}

PXMMarketManager::Symbol PXMMarketManager::filterSymbolsWithSymbolCode(const std::string& symbolCode) const {
    if (symbolCode.empty() || isMissing(categorySymbolList_)) return nullptr;
    for (const auto& category : *categorySymbolList_) {
        for (auto& symbol : category->symbolList) {
            if (symbol.symbolCode == symbolCode) return Symbol(category, &symbol);
        }
    }
    return nullptr;
}

bool PXMMarketManager::isWatchedWithSymbolCode(const std::string& symbolCode) const {
    if (symbolCode.empty() || isMissing(watchList_)) return false;
    return std::any_of(watchList_->begin(), watchList_->end(),
                       [&symbolCode](const Symbol& symbol) { return symbol->symbolCode == symbolCode; });
}

void PXMMarketManager::addWatch(const std::string& symbolCode, SuccessCompletion completion) {
    if (!watchListLoaded_) return answerWatchEdit(completion, false);
    if (isWatchedWithSymbolCode(symbolCode)) return answerWatchEdit(completion, true);
    const Symbol symbol = filterSymbolsWithSymbolCode(symbolCode);
    if (!symbol) return answerWatchEdit(completion, false);
    const auto before = watchedCodes();
    watchList_->push_back(symbol);
    postWatchListChangedSince(before);
    uploadWatchEdit(
        [symbol](PXMMarketManager& self) {
            const auto held = self.watchedCodes();
            std::erase(*self.watchList_, symbol);
            self.postWatchListChangedSince(held);
        },
        std::move(completion));
}

void PXMMarketManager::removeWatch(const std::string& symbolCode, SuccessCompletion completion) {
    if (!watchListLoaded_) return answerWatchEdit(completion, false);
    if (!isWatchedWithSymbolCode(symbolCode)) return answerWatchEdit(completion, true);
    const auto first = std::find_if(watchList_->begin(), watchList_->end(),
                                    [&symbolCode](const Symbol& symbol) { return symbol->symbolCode == symbolCode; });
    const Symbol record = *first;
    const auto place = static_cast<std::size_t>(first - watchList_->begin());
    const auto before = watchedCodes();
    std::erase(*watchList_, record);
    postWatchListChangedSince(before);
    uploadWatchEdit(
        [record, place, symbolCode](PXMMarketManager& self) {
            // Added again meanwhile: it is on the list already.
            if (self.isWatchedWithSymbolCode(symbolCode)) return;
            const auto held = self.watchedCodes();
            auto& list = *self.watchList_;
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(place, list.size())), record);
            self.postWatchListChangedSince(held);
        },
        std::move(completion));
}

void PXMMarketManager::uploadWatchEdit(std::function<void(PXMMarketManager&)> undo, SuccessCompletion completion) {
    const uint64_t generation = listGeneration_;
    // Held weakly, but the completion is called even when the manager has gone.
    updateWatchListToServer([weak = core::weakSelf(this), generation, undo = std::move(undo),
                             completion = std::move(completion)](bool success) {
        const auto self = weak.lock();
        if (!success && self && self->watchList_ && generation == self->listGeneration_) undo(*self);
        if (completion) completion(success);
    });
}

void PXMMarketManager::updateWatchListWithSymbols(const SymbolList& symbols, UploadCompletion completion) {
    if (!watchListLoaded_) {
        if (completion) completion(false, std::nullopt);
        return;
    }
    const SymbolList before = watchList_.value_or(SymbolList{});
    watchList_ = symbols;
    const uint64_t generation = listGeneration_;
    const std::vector<std::string> sent = watchedCodes();
    // Held weakly, but the completion is called even when the manager has gone.
    updateWatchList(watchListCodes(),
                    UploadCompletion([weak = core::weakSelf(this), generation, before, sent,
                                      completion = std::move(completion)](bool success,
                                                                          const std::optional<std::string>& message) {
                        const auto self = weak.lock();
                        // Refused: the server keeps the list from before, and so does every screen.
                        // A later edit or load that replaced the list in the meantime is kept.
                        if (!success && self && self->watchList_ && generation == self->listGeneration_ &&
                            self->watchedCodes() == sent) {
                            self->watchList_ = before;
                            self->postWatchListChangedSince(sent);
                        }
                        if (completion) completion(success, message);
                    }));
}

void PXMMarketManager::updateWatchListToServer(SuccessCompletion completion) {
    if (!watchListLoaded_) {
        if (completion) completion(false);
        return;
    }
    updateWatchList(watchListCodes(), std::move(completion));
}

std::vector<std::string> PXMMarketManager::watchedCodes() const {
    std::vector<std::string> codes;
    if (!watchList_) return codes;
    for (const Symbol& symbol : *watchList_) codes.push_back(symbol->symbolCode.value_or(""));
    return codes;
}

std::string PXMMarketManager::watchListCodes() const {
    std::string joined;
    for (const std::string& code : watchedCodes()) {
        if (!joined.empty()) joined += ',';
        joined += code;
    }
    return joined;
}

void PXMMarketManager::updateWatchList(const std::string& symbolCodes, SuccessCompletion completion) {
    updateWatchList(symbolCodes, UploadCompletion([completion = std::move(completion)](bool success, const auto&) {
                        if (completion) completion(success);
                    }));
}

void PXMMarketManager::updateWatchList(const std::string& symbolCodes, UploadCompletion completion) {
    PXMMarketNetwork::updateWatchList(symbolCodes, PXMMarketNetwork::ModelClass(),
                                      [completion = std::move(completion)](const PXMResponseResult& result) {
                                          if (!completion) return;
                                          if (result.isSuccess()) {
                                              completion(true, std::nullopt);
                                          } else {
                                              completion(false, result.responseMessage());
                                          }
                                      });
}

void PXMMarketManager::p_refreshDataIfNeed() {
    if (isMissing(categorySymbolList_)) syncMarketSymbolListOnCompletionBlock({});
    if (isMissing(watchList_)) syncWatchListFromServer({});
}

void PXMMarketManager::p_hanleLoginStatusChanged() {
    ++listGeneration_;
    watchListLoaded_ = false;
    if (!PXMUserManager::sharedManager().isLogin()) {
        // The previous user's symbols leave the screen at once.
        const auto before = watchedCodes();
        if (watchList_) watchList_->clear();
        postWatchListChangedSince(before);
    }
    syncWatchListFromServer({});
}

void PXMMarketManager::p_handleNetWorkChange(bool reachable) {
    if (reachable) p_refreshDataIfNeed();
}

void PXMMarketManager::p_handleAppBecomeActive() {
    core::dispatchAfter(kBecomeActiveDelayMs,
                        core::weakCallback(this, [](PXMMarketManager& self) { self.p_refreshDataIfNeed(); }));
}

void PXMMarketManager::postWatchListChangedSince(const std::vector<std::string>& before) const {
    if (watchedCodes() == before) return;
    core::NotificationCenter::defaultCenter().post(kWatchListChangedNotification);
}
