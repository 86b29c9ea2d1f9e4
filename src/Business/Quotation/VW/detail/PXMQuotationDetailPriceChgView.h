#pragma once

#include "Business/Quotation/Model/PXMSymbolPriceRiseFallDTO.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMTitleValueNewView;
struct PXMSymbolDetailNewDTO;
namespace core {
class Timer;
}
namespace net {
class HttpTask;
}
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The change section under the chart of a quote detail page: the symbol's
// change over the last 5 minutes, the last 60 minutes and today, as signed
// percentages coloured by direction. The server's three figures are fetched
// at once for every new record and then every 60 seconds; between fetches
// each live bid of the symbol recomputes the day figure against the previous
// close. Listens to the quote feed for as long as it exists.
class PXMQuotationDetailPriceChgView : public ui::View, public PXMQuotationWebSocketDelegate {
    struct Key {};

public:
    static constexpr double kHeight = 118;
    static constexpr int64_t kRefreshMs = 60000;
    // What a figure the server gave as no number shows.
    static constexpr const char* kNoFigure = "--";

    static std::shared_ptr<PXMQuotationDetailPriceChgView> create();
    explicit PXMQuotationDetailPriceChgView(Key);
    ~PXMQuotationDetailPriceChgView() override;
    static double viewHeight() { return kHeight; }

    // One shown figure: its text and its rise kind (0 none, 1 rise, 2 fall).
    struct Figure {
        std::string text;
        int64_t rise = 0;
        bool operator==(const Figure&) const = default;
    };
    // A period's change ratio times 100, exact: 0.0123 gives "1.23%". An
    // absent ratio counts as 0; one that is no number gives "--".
    static Figure volatilityFigure(const std::optional<std::string>& volatility);
    // The day change of bid against the previous close, as a ratio rounded
    // toward +infinity at four places, times 100. A close that is absent or
    // zero gives "0%"; one that is no number gives "--".
    static Figure dayFigure(const std::string& bid, const std::optional<std::string>& previousClose);

    // Shows the record's three periods and restarts the refresh: a request
    // goes out at once and then every 60 seconds.
    void setModel(std::shared_ptr<PXMSymbolDetailNewDTO> model);
    // Kept in any case; shown only when it holds exactly the three periods.
    void setRiseFallList(std::vector<PXMSymbolPriceRiseFallDTO> list);
    void requestRiseFallList();

    const std::shared_ptr<PXMSymbolDetailNewDTO>& model() const { return model_; }
    const std::vector<PXMSymbolPriceRiseFallDTO>& riseFallList() const { return riseFallList_; }
    const std::shared_ptr<ui::ImageView>& infoImageView() const { return infoImageView_; }
    // The 5-minute, 60-minute and day cells; each one's title is its figure.
    const std::shared_ptr<PXMTitleValueNewView>& five_minutes() const { return five_minutes_; }
    const std::shared_ptr<PXMTitleValueNewView>& sixty_minutes() const { return sixty_minutes_; }
    const std::shared_ptr<PXMTitleValueNewView>& today() const { return today_; }

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

private:
    void p_setupViews();
    void p_showInfo();
    static void show(PXMTitleValueNewView& cell, const Figure& figure);

    std::shared_ptr<PXMSymbolDetailNewDTO> model_;
    std::vector<PXMSymbolPriceRiseFallDTO> riseFallList_;
    std::shared_ptr<core::Timer> timer_;
    std::shared_ptr<net::HttpTask> request_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> infoImageView_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<PXMTitleValueNewView> five_minutes_;
    std::shared_ptr<PXMTitleValueNewView> sixty_minutes_;
    std::shared_ptr<PXMTitleValueNewView> today_;
};
