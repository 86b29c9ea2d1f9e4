/*
 * Derives what the chart needs to draw one indicator (values, titles, title text and colours) from
 * its committed item values. Each result is built on first request and kept in an optional.
 * Colours are built from titles and titles from values, so the four results must be cleared
 * together. Reset and commit both write the items, clear the results and then save.
 */
#include "StockChart/Charts/KLineIndicators.h"

#include "StockChart/Charts/KLineSettingManager.h"

const std::vector<ui::Color>& KLineIndicators::palette() {
    static const std::vector<ui::Color> kPalette = {
        ui::Color::rgb255(215, 161, 104),
        ui::Color::rgb255(115, 190, 222),
        ui::Color::rgb255(62, 121, 202),
        ui::Color::rgb255(110, 226, 121),
    };
    return kPalette;
}

void KLineIndicators::describeFields(Fields& fields) {
    fields("code", code);
    fields("explain", explain);
    fields("items", items);
}

void KLineIndicators::resetAllItems() {
    for (KLineIndicatorsItems& item : items) item.setValue(item.defaultValue);
    // Clearing comes before the save, so that code reacting to the save's notification derives its
    // titles from the new values.
    p_recalucuteInidcation();
    saveThroughManager();
}

void KLineIndicators::saveAllItemsSet() {
    for (KLineIndicatorsItems& item : items) item.setValue(item.tmpValue);
    p_recalucuteInidcation();
    saveThroughManager();
}

void KLineIndicators::saveThroughManager() {
    if (manager_) manager_->save();
}

const std::vector<int64_t>& KLineIndicators::parmsArray() {
    if (!parmsArray_) {
        parmsArray_.emplace();
        for (const KLineIndicatorsItems& item : items) parmsArray_->push_back(item.value());
    }
    return *parmsArray_;
}

const std::vector<std::string>& KLineIndicators::parmTitlesArray() {
    if (!parmTitlesArray_) {
        parmTitlesArray_.emplace();
        for (int64_t value : parmsArray()) parmTitlesArray_->push_back(code + std::to_string(value));
    }
    return *parmTitlesArray_;
}

const std::string& KLineIndicators::parmTitleString() {
    if (!parmTitleString_) {
        std::string values;
        // The comma is added only once something precedes it; an indicator without items ends as
        // its code and "()".
        for (int64_t value : parmsArray()) values += (values.empty() ? "" : ",") + std::to_string(value);
        parmTitleString_ = code + "(" + values + ")";
    }
    return *parmTitleString_;
}

const std::map<std::string, ui::Color>& KLineIndicators::parmTitleColorKey() {
    if (!parmTitleColorKey_) {
        parmTitleColorKey_.emplace();
        const auto& titles = parmTitlesArray();
        for (std::size_t i = 0; i < titles.size(); ++i) {
            (*parmTitleColorKey_)[titles[i]] = palette()[i % palette().size()];
        }
    }
    return *parmTitleColorKey_;
}

void KLineIndicators::p_recalucuteInidcation() {
    parmsArray_.reset();
    parmTitlesArray_.reset();
    parmTitleString_.reset();
    parmTitleColorKey_.reset();
}
