/*
 * Stacks symbol lines on one page and opens a link for the line that is tapped. setDatas() throws
 * the old lines away and builds new ones, each with its own recognizer, and layoutSubviews()
 * places them from the top.
 */
#include "Business/Home/VW/home/PXMMainpageHotTradeItemCell.h"

#include "Business/Home/VW/home/PXMMainpageHotTradeSymbolCell.h"
#include "Extension/NSString+Base64.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"

namespace {

constexpr const char* kDetailRoute = "vexlin://qzr/quotation/detail?symbolCode=";

}  // namespace

std::shared_ptr<PXMMainpageHotTradeItemCell> PXMMainpageHotTradeItemCell::create(const ui::Rect& frame) {
    auto page = std::make_shared<PXMMainpageHotTradeItemCell>(frame);
    page->setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    return page;
}

PXMMainpageHotTradeItemCell::PXMMainpageHotTradeItemCell(const ui::Rect& frame) : ui::View(frame) {}

void PXMMainpageHotTradeItemCell::setDatas(std::vector<std::shared_ptr<PXMHotTradeSymbolDTO>> datas) {
    for (const auto& line : lines_) line->removeFromSuperview();
    lines_.clear();
    for (auto& symbol : datas) {
        // Symbols beyond the third are dropped, so the caller has to split a longer list into
        // pages itself.
        if (lines_.size() == kSymbolsPerPage) break;
        auto line = PXMMainpageHotTradeSymbolCell::create();
        line->setUserInteractionEnabled(true);
        // The line holds its recognizer; a strong pointer in the handler would close a circle and
        // the line would never be freed.
        const std::weak_ptr<PXMMainpageHotTradeSymbolCell> weakLine = line;
        ui::ViewGestureRecognizers::add(line, std::make_shared<ui::TapGestureRecognizer>([weakLine](ui::GestureRecognizer&) {
            const auto tapped = weakLine.lock();
            // The model is read at the time of the tap. A line given a null symbol keeps its place
            // on the page but has no model, so tapping it opens nothing.
            if (!tapped || !tapped->model()) return;
            // A code is server text: encoded, it stays one value of the link.
            PXMRouter::openURLString(kDetailRoute + zt_stringByURLEncode(tapped->model()->symbolCode.value_or("")));
        }));
        line->setModel(std::move(symbol));
        addSubview(line);
        lines_.push_back(std::move(line));
    }
    setNeedsLayout();
}

void PXMMainpageHotTradeItemCell::layoutSubviews() {
    ui::View::layoutSubviews();
    const double height = PXMMainpageHotTradeSymbolCell::tableViewRowHeight();
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        // The lines start at 0, 64 and 128; a page with fewer leaves the space below empty.
        lines_[index]->setFrame(ui::Rect{0, static_cast<double>(index) * height, bounds().size.width, height});
    }
}
