#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "ui/text/AttributedString.h"

#include <cstdint>
#include <optional>
#include <string>

// One task of the piggy bank: its steps, reward and the address its button opens.
struct PXMUserPiggyBankTaskModel : PXMBaseDTO {
    int64_t finished = 0;
    int64_t total = 0;  // 0 or less: no step count shown
    std::optional<std::string> name;
    std::optional<std::string> rewardAmount;
    std::optional<std::string> status;  // "INIT" while the task can be done
    std::optional<std::string> url;

    bool isOpen() const { return status == "INIT"; }
    // The title line: the name, then "(finished/total)" when total is above
    // 0, the finished count in the main colour when above 0. Built on the
    // first read and kept until set to nothing.
    const ui::AttributedString& u_titleAttr() const;
    void setU_titleAttr(std::optional<ui::AttributedString> titleAttr) { u_titleAttr_ = std::move(titleAttr); }

    void describeFields(Fields& fields) override {
        fields("finished", finished);
        fields("total", total);
        fields("name", name);
        fields("rewardAmount", rewardAmount);
        fields("status", status);
        fields("url", url);
    }

private:
    mutable std::optional<ui::AttributedString> u_titleAttr_;
};
