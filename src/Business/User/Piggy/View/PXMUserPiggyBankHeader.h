#pragma once

#include "ui/view/View.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PXMUserPiggyBankPostModel;
namespace ui {
class Button;
class ImageView;
class Label;
class RollingCycleView;
}  // namespace ui

// The piggy bank page's tall header: its own back button, the title, the
// rules, a ticker of other users' withdrawals that moves on every 5
// seconds, the balance as received, the way to the records and the
// withdrawal button, which leads into the live-account opening.
class PXMUserPiggyBankHeader : public ui::View {
public:
    static constexpr double kHeight = 324;
    static constexpr int64_t kNoticeIntervalMs = 5'000;

    static std::shared_ptr<PXMUserPiggyBankHeader> create();

    const std::string& balance() const { return balance_; }
    // Shows "$" and the text as it came.
    void setBalance(const std::string& balance);
    const std::vector<std::shared_ptr<const PXMUserPiggyBankPostModel>>& posts() const { return posts_; }
    void setPosts(std::vector<std::shared_ptr<const PXMUserPiggyBankPostModel>> posts);
    // The front configuration's "piggyBankRule", as it came.
    void setRules(std::optional<nlohmann::ordered_json> rules) { rules_ = std::move(rules); }
    // The rules as one text: each text of a list on its own line, a single
    // text as it is, anything else nothing.
    std::string rulesText() const;
    void showRulesAlert();

    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
    const std::shared_ptr<ui::Button>& rulesButton() const { return rulesButton_; }
    const std::shared_ptr<ui::Button>& recordButton() const { return recordButton_; }
    const std::shared_ptr<ui::Button>& withdrawButton() const { return withdrawButton_; }
    const std::shared_ptr<ui::Label>& amountLabel() const { return amountLabel_; }
    const std::shared_ptr<ui::RollingCycleView>& noticeView() const { return noticeView_; }

private:
    void setupViews();

    std::string balance_;
    std::vector<std::shared_ptr<const PXMUserPiggyBankPostModel>> posts_;
    std::optional<nlohmann::ordered_json> rules_;
    std::shared_ptr<ui::Button> backButton_;
    std::shared_ptr<ui::Button> rulesButton_;
    std::shared_ptr<ui::Button> recordButton_;
    std::shared_ptr<ui::Button> withdrawButton_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> amountLabel_;
    std::shared_ptr<ui::RollingCycleView> noticeView_;
};
