#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Quotation/VC/detail/PXMBaseMarketDetailVC.h"
#include "ui/graphics/Image.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class PXMMarketDetailEmotionPriceVW;
class PXMMarketDetailPagerVC;
class PXMMarketPassOnVW;
namespace ui {
class Button;
}

// The chart tab of the quote detail page: a list whose header is the chart
// block (the tick line and the nine candle periods) and which reloads the
// symbol's detail on a pull, on every change of the account's positions and
// after a symbol switch. It forwards every change of the symbol, its detail
// and its quotes to the page that owns it, so that the page's header, panels
// and order bar follow the data. Its share composes a card of the page's
// upper part with the user's invitation link as a QR code.
class PXMMarketDetailVC : public PXMBaseMarketDetailVC, public PXMMetaTraderACTManagerProtocol {
public:
    using Params = std::map<std::string, std::string>;

    // "symbolCode" (required: nothing is made without it), "desc" and
    // "isOnLive" ("1" embeds the page in a live room).
    static std::shared_ptr<PXMMarketDetailVC> instanceWithParms(const Params& params);
    PXMMarketDetailVC(const std::string& symbolCode, const std::string& desc, bool isOnLive);

    std::weak_ptr<PXMMarketDetailPagerVC> weakSuperVC;
    bool isOnLive() const { return isOnLive_; }
    const std::shared_ptr<ui::Button>& fullScreenButton();
    // The sentiment, change and range block under the chart; none on live.
    const std::shared_ptr<PXMMarketDetailEmotionPriceVW>& emotionPriceView() const { return emotionPriceView_; }

    void resetSymbolCode(const std::string& code, const std::string& desc, const std::string& lineTypeCode) override;
    using PXMBaseMarketDetailVC::resetSymbolCode;
    // Also the page's copied orders and analysis of the symbol, from their first page.
    void reloadShownPage(const std::string& type) override;

    // Asks for the user's invitation link, then brings the page to its top
    // and chart tab and, once that has been drawn, composes the share card.
    // A refused or unreadable answer shows the server's message and no card.
    void shareAction();
    // How long the page is left to settle at its top before the snapshot.
    static constexpr int64_t kShareSnapshotDelayMs = 500;
    // The card the last share presented in the snapshot sheet.
    const std::shared_ptr<PXMMarketPassOnVW>& shareCard() const { return shareCard_; }
    // The picture a share puts on its card: the page's header, tab bar,
    // chart and sentiment bar as they stand; none without the page.
    ui::ImagePtr shareSnapshot() const;

    // ui::ViewController overrides:
    void viewDidLoad() override;

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) override;

protected:
    // PXMBaseMarketDetailVC hooks:
    void startPageLoading() override;
    void stopPageLoading() override;
    void onSymbolDetailChanged() override;
    void onSymbolInfoChanged() override;
    void onSymbolAskBidDidChanged() override;
    bool showsLoadFailure() const override;

private:
    // A symbol the broker does not know: no detail, and the broker said why.
    bool showsSymbolRefusal() const;
    // The sellers' and buyers' shares of the detail; none without one.
    void showSentiment();
    void p_setupViews();
    void p_setupChartContentView();
    // Opens the chart full screen in landscape; on closing it brings this
    // tab to the landscape screen's symbol and period.
    void p_onHorizonAction();
    void shareWithInviteUrl(const std::string& inviteUrl);

    bool isOnLive_ = false;
    std::shared_ptr<ui::Button> fullScreenButton_;
    std::shared_ptr<PXMMarketDetailEmotionPriceVW> emotionPriceView_;
    std::shared_ptr<PXMMarketPassOnVW> shareCard_;
};
