#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "StockChart/Charts/KLineIndicatorsItems.h"
#include "ui/graphics/Color.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class KLineSettingManager;

// The settings of one indicator: its code (MA, MACD ...) and its parameters
// in a meaningful order. The titles and colours the layers draw with are
// derived from the committed values and kept until the next reset or commit.
class KLineIndicators : public PXMBaseDTO {
public:
    // The line colours of the parameters by position, repeating after four.
    static const std::vector<ui::Color>& palette();

    std::string code;
    std::string explain;
    std::vector<KLineIndicatorsItems> items;

    // Every value back to its default, then the manager stores and announces.
    void resetAllItems();
    // The commit: every pending value becomes the value, then the manager
    // stores and announces.
    void saveAllItemsSet();

    // The committed values in item order: 12, 26, 9.
    const std::vector<int64_t>& parmsArray();
    // The code followed by each value: MACD12, MACD26, MACD9.
    const std::vector<std::string>& parmTitlesArray();
    // MACD(12,26,9)
    const std::string& parmTitleString();
    // The palette colour of each title by its position.
    const std::map<std::string, ui::Color>& parmTitleColorKey();
    // Clears the derived fields.
    void p_recalucuteInidcation();

    // Which manager stores this record on a reset or commit.
    void setManager(KLineSettingManager* manager) { manager_ = manager; }

    void describeFields(Fields& fields) override;

private:
    void saveThroughManager();

    KLineSettingManager* manager_ = nullptr;
    std::optional<std::vector<int64_t>> parmsArray_;
    std::optional<std::vector<std::string>> parmTitlesArray_;
    std::optional<std::string> parmTitleString_;
    std::optional<std::map<std::string, ui::Color>> parmTitleColorKey_;
};
