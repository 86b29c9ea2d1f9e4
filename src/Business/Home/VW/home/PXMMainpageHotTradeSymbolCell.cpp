/*
 * Shows one symbol with its price, change figure and heat rating, and keeps the prices current
 * from the market socket. create() runs setup(), which registers the cell with the socket and
 * builds the subviews; the destructor takes the registration back. Both ways in, setModel() for a
 * new symbol and the socket callback for a new quote, end in showModel(), which redraws the
 * figures from model_. The model is shared by pointer, so a quote written into it is also seen by
 * the line view and whoever else holds it.
 */
#include "Business/Home/VW/home/PXMMainpageHotTradeSymbolCell.h"

#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"
#include "Extension/NSString+Decimal.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

#include <algorithm>

namespace {

constexpr double kMainpageHotTradeSymbolCellEdge = 15;
constexpr double kCodeHeight = 16;
constexpr double kDescGap = 8;
constexpr double kDescHeight = 15;
constexpr double kFlameSize = 14;
constexpr double kRatingWidth = 50;
constexpr double kRatingGap = 5;
constexpr double kLineRight = 102;
constexpr double kLineGap = 15;
constexpr const char* kEmptyPrice = "--";

}  // namespace

std::shared_ptr<PXMMainpageHotTradeSymbolCell> PXMMainpageHotTradeSymbolCell::create() {
    auto cell = std::make_shared<PXMMainpageHotTradeSymbolCell>();
    cell->setup();
    return cell;
}

// The raw pointer is needed here, because shared_from_this() no longer works once the destructor
// runs.
PXMMainpageHotTradeSymbolCell::~PXMMainpageHotTradeSymbolCell() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

void PXMMainpageHotTradeSymbolCell::setup() {
    // Registering needs a shared_ptr to the cell, so this has to happen after construction and not
    // in the constructor.
    PXMMarketSocket::sharedInstance().addDelegate(
        std::static_pointer_cast<PXMMainpageHotTradeSymbolCell>(shared_from_this()));
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    const auto label = [this](ui::Font font, const ui::Color& color, ui::TextAlignment alignment) {
        auto made = std::make_shared<ui::Label>();
        made->setFont(std::move(font));
        made->setTextColor(color);
        made->setTextAlignment(alignment);
        addSubview(made);
        return made;
    };
    titleLabel_ = label(ui::Font::system(14, ui::FontWeight::medium), theme.titleColor, ui::TextAlignment::left);
    descLabel_ = label(ui::Font::system(13), theme.lightTitleColor, ui::TextAlignment::left);
    descLabel_->setLineBreakMode(ui::LineBreakMode::truncatingTail);
    volatilityLabel_ = label(CommonKit::numberFontWithFontName("Roboto-Medium", 14), theme.titleColor,
                             ui::TextAlignment::right);
    priceLabel_ = label(CommonKit::numberFontWithFontName("Roboto-Medium", 13), theme.titleColor,
                        ui::TextAlignment::right);
    for (auto& flame : flames_) {
        flame = std::make_shared<ui::ImageView>(ui::Image::named("icon_fire"));
        // The flames start hidden, so a cell without a model shows no rating.
        flame->setHidden(true);
        addSubview(flame);
    }
    lineView_ = PXMMarketLineVW::create();
    addSubview(lineView_);
}

void PXMMainpageHotTradeSymbolCell::setModel(std::shared_ptr<PXMHotTradeSymbolDTO> model) {
    // A null model leaves the earlier symbol on show; model_, once set, never goes back to null.
    if (!model) return;
    model_ = std::move(model);
    lineView_->setModel(model_);
    showModel();
}

// Needs model_ to be set; both callers check that first.
void PXMMainpageHotTradeSymbolCell::showModel() {
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_->setText(model_->symbolCode.value_or(""));
    descLabel_->setText(model_->desc.value_or(""));
    // A missing and an empty bid count alike as no price, and then both figures show the dashes.
    const bool priced = model_->bid && !model_->bid->empty();
    priceLabel_->setText(priced ? *model_->bid : kEmptyPrice);
    volatilityLabel_->setText(priced ? model_->u_amplitude() : kEmptyPrice);
    // The change is the bid less yc, and only its result decides the colour: a bid of 1.25 against
    // a yc of 1.20 gives a rise of 0.05. If either is missing there is no change to pass on, so
    // the colour is chosen without one.
    const auto change = priced && model_->yc && !model_->yc->empty()
                            ? calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, model_->bid,
                                                                 *model_->yc, static_cast<int16_t>(model_->priceScale.value_or(0)))
                            : std::nullopt;
    volatilityLabel_->setTextColor(PXMMarketUtil::figureColor(change, theme.titleColor));
    const int lit = litFlames();
    // With 2 lit, the flames at index 0 and 1 show and any further ones are hidden. Each flame is
    // set on every call, so a lower rating also puts out those lit before.
    for (int index = 0; index < kFlames; ++index) flames_[static_cast<std::size_t>(index)]->setHidden(index >= lit);
}

int PXMMainpageHotTradeSymbolCell::litFlames() const {
    if (!model_) return 0;
    // The level comes from the data and may be out of range: a negative one lights nothing, and
    // one above the maximum counts as the maximum. Clamping in 64 bits comes before the cast, so a
    // huge value cannot wrap.
    return static_cast<int>(std::clamp<int64_t>(model_->hotLevel, 0, PXMHotTradeSymbolDTO::kMaxHotLevel));
}

void PXMMainpageHotTradeSymbolCell::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    // The socket's quotes are not limited to this cell's symbol, so those for another one are
    // passed over, as is any that comes before a model.
    if (!model_ || quote.s != model_->symbolCode) return;
    // Both prices must be plain decimals. If one is not, the whole quote is dropped and the last
    // good figures stay, so the model never gets half a quote.
    if (!isPlainDecimalText(quote.a) || !isPlainDecimalText(quote.b)) return;
    model_->syncAsk(quote.a, quote.b);
    showModel();
}

void PXMMainpageHotTradeSymbolCell::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Size size = bounds().size;
    const ui::Size code = titleLabel_->sizeThatFits(ui::Size{size.width, kCodeHeight});
    titleLabel_->setFrame(ui::Rect{kMainpageHotTradeSymbolCellEdge, kMainpageHotTradeSymbolCellEdge, code.width, kCodeHeight});
    const double codeCentre = kMainpageHotTradeSymbolCellEdge + kCodeHeight / 2;
    for (int index = 0; index < kFlames; ++index) {
        // The flames follow the code's measured width and share 50 points evenly. Their centre is
        // the code's, 15 + 8 = 23, so each one starts at 16.
        flames_[static_cast<std::size_t>(index)]->setFrame(ui::Rect{
            kMainpageHotTradeSymbolCellEdge + code.width + kRatingGap + index * (kRatingWidth / kFlames), codeCentre - kFlameSize / 2, kFlameSize,
            kFlameSize});
    }
    // Only the position is set here; the line view keeps the size it already has, and the columns
    // on both sides are worked out from that width.
    const ui::Size line = lineView_->frame().size;
    const double lineLeft = size.width - kLineRight - line.width;
    lineView_->setFrame(ui::Rect{lineLeft, (size.height - line.height) / 2, line.width, line.height});
    const double descTop = kMainpageHotTradeSymbolCellEdge + kCodeHeight + kDescGap;
    // In a cell 345 wide with a line view 60 wide, the line starts at 345 - 102 - 60 = 183 and the
    // description gets 183 - 15 - 15 = 153. A narrow cell stops at 0 instead of going negative.
    descLabel_->setFrame(ui::Rect{kMainpageHotTradeSymbolCellEdge, descTop, std::max(0.0, lineLeft - kLineGap - kMainpageHotTradeSymbolCellEdge), kDescHeight});
    const double valueLeft = lineLeft + line.width;
    // Whatever the cell's width, this comes to 102 - 15 = 87, so the figures have a fixed column
    // between the line and the right margin.
    const double valueWidth = size.width - kMainpageHotTradeSymbolCellEdge - valueLeft;
    volatilityLabel_->setFrame(ui::Rect{valueLeft, kMainpageHotTradeSymbolCellEdge, valueWidth, kCodeHeight});
    priceLabel_->setFrame(ui::Rect{valueLeft, descTop, valueWidth, kDescHeight});
}
