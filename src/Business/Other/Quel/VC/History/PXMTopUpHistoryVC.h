#pragma once

#include "Business/Base/PXMTabbedListsVC.h"
#include "Util/Router/PXMURLQueryHelper.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMFundingHistoryListVC;

// The funding history on "vexlin://qzr/account/history": a bar of two
// tabs, deposits and withdrawals, over the two lists paged sideways
// ("type=withdraw" opens on the withdrawals). While the pages are dragged
// sideways neither list scrolls; once they settle only the page shown does.
// The back swipe works on the first page only.
class PXMTopUpHistoryVC : public PXMTabbedListsVC {
public:
    static constexpr const char* kWithdrawType = "withdraw";
    static constexpr int kDepositIndex = 0;
    static constexpr int kWithdrawIndex = 1;

    // The route's creator: "type" of the query ("" when absent).
    static std::shared_ptr<PXMTopUpHistoryVC> instanceWithParms(
        const std::optional<PXMURLQueryHelper::QueryDic>& parms);

    explicit PXMTopUpHistoryVC(std::string type);

    const std::string& type() const { return type_; }
    const std::vector<std::shared_ptr<PXMFundingHistoryListVC>>& childArray() const { return childArray_; }

    // ViewController overrides:
    void viewDidLoad() override;

protected:
    void setListVisible(std::size_t index, bool visible) override;

private:
    std::string type_;
    std::vector<std::shared_ptr<PXMFundingHistoryListVC>> childArray_;
};
