#include "Business/Trade/VW/PXMTradeSymbolTagLine.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Quotation/Model/PXMCommonSymbolListModel.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Extension/NSString+Decimal.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "ui/controls/Label.h"

#include <algorithm>

namespace {

constexpr const char* kTagLineTagText = "158BFF";
constexpr const char* kTagLineTagBackground = "E2F2FF";
constexpr const char* kTagLineHkText = "FA7A00";
constexpr const char* kTagLineHkBackground = "FFF2EA";
constexpr const char* kTagLineLeverageText = "488A84";
constexpr const char* kTagLineLeverageBackground = "ECF4F6";

ui::Color tagLineHex(const char* text) { return *ui::Color::fromHex(text); }

std::shared_ptr<PXMLabel> tagLineBadge() {
    auto label = std::make_shared<PXMLabel>();
    label->setFont(ui::Font::system(10, ui::FontWeight::medium));
    label->setU_edgeInset({2, 2, 2, 2});
    label->setTextAlignment(ui::TextAlignment::center);
    label->setHidden(true);
    return label;
}

}  // namespace

PXMTradeSymbolTagLine::PXMTradeSymbolTagLine()
    : tagLabel_(tagLineBadge()), leverageLabel_(tagLineBadge()), descLabel_(std::make_shared<ui::Label>()) {
    tagLabel_->setTextColor(tagLineHex(kTagLineTagText));
    leverageLabel_->setTextColor(tagLineHex(kTagLineLeverageText));
    leverageLabel_->setBackgroundColor(tagLineHex(kTagLineLeverageBackground));
    descLabel_->setFont(ui::Font::system(11));
    descLabel_->setTextColor(PXMThemeManager::sharedManager().lightTitleColor);
    descLabel_->setHidden(true);
}

void PXMTradeSymbolTagLine::addTo(ui::View& card) const {
    card.addSubview(tagLabel_);
    card.addSubview(leverageLabel_);
    card.addSubview(descLabel_);
}

void PXMTradeSymbolTagLine::update(const std::optional<std::string>& symbol, const std::string& desc) {
    tagLabel_->setHidden(true);
    leverageLabel_->setHidden(true);
    descLabel_->setHidden(true);
    if (!symbol) return;
    const auto entry = PXMCommonSymbolListManager::sharedManager().getCommonSymbolListModelWithCode(*symbol);
    if (entry && entry->tag && !entry->tag->empty()) {
        const bool hk = entry->categoryCode == "SHARE_HK";
        tagLabel_->setText(*entry->tag);
        tagLabel_->setTextColor(tagLineHex(hk ? kTagLineHkText : kTagLineTagText));
        tagLabel_->setBackgroundColor(tagLineHex(hk ? kTagLineHkBackground : kTagLineTagBackground));
        tagLabel_->setHidden(false);
    }
    if (entry && (entry->categoryCode == "SHARE" || entry->categoryCode == "SHARE_HK")) {
        const std::string leverage = entry->u_leverage();
        const auto value = plainDecimalValue(leverage);
        // A leverage of exactly 1 is no leverage.
        if (value && Decimal::fromString("1").subtract(*value).isNegative()) {
            leverageLabel_->setText(leverage + "X");
            leverageLabel_->setHidden(false);
        }
    }
    if (!desc.empty()) {
        descLabel_->setText(desc);
        descLabel_->setHidden(false);
    }
}

bool PXMTradeSymbolTagLine::anyShown() const {
    return !tagLabel_->isHidden() || !leverageLabel_->isHidden() || !descLabel_->isHidden();
}

bool PXMTradeSymbolTagLine::layout(double x, double centreY, double maxRight) const {
    bool shown = false;
    for (ui::Label* label : {static_cast<ui::Label*>(tagLabel_.get()), static_cast<ui::Label*>(leverageLabel_.get()),
                             descLabel_.get()}) {
        if (label->isHidden()) continue;
        ui::Size size = label->sizeThatFits({1e6, 1e6});
        if (label == descLabel_.get()) size.width = std::max(0.0, std::min(size.width, maxRight - x));
        label->setFrame({x, centreY - size.height / 2, size.width, size.height});
        x += size.width + kGap;
        shown = true;
    }
    return shown;
}

void PXMTradeSymbolTagLine::openQuoteDetail(const std::string& symbol, const std::string& desc) {
    if (symbol.empty()) return;
    auto model = std::make_shared<PXMSymbolDTO>();
    model->symbolCode = symbol;
    if (!desc.empty()) model->desc = desc;
    PXMQuotationDetailHandler::pushQuotationDetailWithSourceSymbol(model);
}
