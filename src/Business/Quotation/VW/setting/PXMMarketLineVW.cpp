#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"

#include "Business/Quotation/Model/PXMMinuteDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Extension/NSString+Decimal.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/DashLine/PXMDashLineView.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/graphics/BezierPath.h"
#include "ui/view/Layer.h"
#include "ui/view/ShapeLayer.h"

#include <algorithm>

namespace {

constexpr double kDash = 3;
constexpr double kDashLineTop = 19;  // on the design width
constexpr double kLineInset = 4;     // on the design width
constexpr double kAreaAlpha = 0.1;

}  // namespace

std::shared_ptr<PXMMarketLineVW> PXMMarketLineVW::create(const ui::Rect& frame) {
    const ui::Rect sized = frame.size.width == 0 && frame.size.height == 0
                               ? ui::Rect(frame.origin.x, frame.origin.y, kDefaultWidth, kDefaultHeight)
                               : frame;
    auto view = std::make_shared<PXMMarketLineVW>(Key{}, sized);
    view->p_setupViews();
    return view;
}

PXMMarketLineVW::PXMMarketLineVW(Key, const ui::Rect& frame) : ui::View(frame) {}

void PXMMarketLineVW::p_setupViews() {
    line_ = PXMDashLineView::dashLineViewWithMftSettleLineLength(
        kDash, kDash, PXMThemeManager::sharedManager().separatorColor, ui::Color::clear(), true);
    lineTop_ = rowScaled(kDashLineTop);
    addSubview(line_);
    setNeedsLayout();
}

void PXMMarketLineVW::layoutSubviews() {
    ui::View::layoutSubviews();
    placeDashLine();
}

// Placed at once rather than through a layout pass: a row fills its views
// one after the other, and a pass in the middle would lay the row out
// with half of its texts.
void PXMMarketLineVW::placeDashLine() { line_->setFrame(ui::Rect(0, lineTop_, bounds().width(), 1)); }

void PXMMarketLineVW::setModel(std::shared_ptr<const PXMSymbolDTO> model) {
    model_ = std::move(model);
    static const nlohmann::ordered_json kNoCloses;
    const nlohmann::ordered_json& cache = model_ ? model_->selectKlineCache : kNoCloses;
    // A quote of the symbol leaves its minute line as it was: the closes are
    // read again only when it changed, and the drawing stands unless they
    // changed too; a change of direction alone recolours it.
    if (closesSource_ == cache) {
        applyDirectionColor();
        return;
    }
    closesSource_ = cache;
    std::vector<double> closes;
    if (cache.is_array()) {
        for (const auto& entry : cache) {
            const auto minute = PXMBaseDTO::modelWithJSON<PXMMinuteDTO>(entry);
            // An entry without a close is left out: read as 0 it would draw a spike.
            if (minute && minute->c && isPlainDecimalText(*minute->c)) closes.push_back(doubleValueOf(*minute->c));
        }
    }
    if (lineShapeLayer_ && closes == values_) {
        applyDirectionColor();
        return;
    }
    values_ = std::move(closes);
    stroke();
}

void PXMMarketLineVW::setValues(std::vector<double> values) {
    closesSource_.reset();
    values_ = std::move(values);
    stroke();
}

void PXMMarketLineVW::applyDirectionColor() {
    if (!lineShapeLayer_) return;
    const ui::Color color = directionColor();
    if (lineShapeLayer_->strokeColor() == color) return;
    lineShapeLayer_->setStrokeColor(color);
    viewShareLayer_->setFillColor(color.withAlpha(kAreaAlpha));
}

void PXMMarketLineVW::clearDrawing() {
    if (viewShareLayer_) viewShareLayer_->removeFromSuperlayer();
    if (lineShapeLayer_) lineShapeLayer_->removeFromSuperlayer();
    viewShareLayer_.reset();
    lineShapeLayer_.reset();
}

// Rising unless the bid is below the previous close.
ui::Color PXMMarketLineVW::directionColor() const {
    const auto& theme = PXMThemeManager::sharedManager();
    const bool falling = model_ && PXMMarketUtil::compare(model_->bid, model_->yc) < 0;
    return falling ? theme.decreasePriceColor : theme.increasePriceColor;
}

void PXMMarketLineVW::stroke() {
    clearDrawing();
    if (values_.empty()) {
        lineTop_ = rowScaled(kDashLineTop);
        placeDashLine();
        return;
    }
    const ui::Color color = directionColor();

    const double width = bounds().width();
    const double height = bounds().height();
    const auto [minIt, maxIt] = std::minmax_element(values_.begin(), values_.end());
    const double min = *minIt;
    const double max = *maxIt;
    const double inset = rowScaled(kLineInset);
    const double count = static_cast<double>(values_.size());

    ui::BezierPath area;
    ui::BezierPath path;
    area.moveTo({0, height});
    ui::Point last;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const double x = static_cast<double>(i) * width / count;
        const double y = max == min ? 0 : inset + (max - values_[i]) / (max - min) * (height - 2 * inset);
        last = {x, y};
        area.lineTo(last);
        if (i == 0) {
            path.moveTo(last);
        } else {
            path.lineTo(last);
        }
    }
    area.lineTo({width, height});
    area.close();

    // A list draws its rows' lines on every frame while it scrolls.
    viewShareLayer_ = std::make_shared<ui::ShapeLayer>();
    viewShareLayer_->setFastAntialiasing(true);
    viewShareLayer_->setFillColor(color.withAlpha(kAreaAlpha));
    viewShareLayer_->setStrokeColor(ui::Color::clear());
    viewShareLayer_->setPath(area);

    lineShapeLayer_ = std::make_shared<ui::ShapeLayer>();
    lineShapeLayer_->setFastAntialiasing(true);
    lineShapeLayer_->setStrokeColor(color);
    lineShapeLayer_->setLineWidth(1);
    lineShapeLayer_->setLineCap(ui::LineCap::round);
    lineShapeLayer_->setLineJoin(ui::LineJoin::round);
    lineShapeLayer_->setFillColor(ui::Color::clear());
    lineShapeLayer_->setPath(path);

    layer()->insertSublayer(viewShareLayer_, 0);
    layer()->insertSublayerAbove(lineShapeLayer_, viewShareLayer_.get());

    lineTop_ = last.y;
    placeDashLine();
}
