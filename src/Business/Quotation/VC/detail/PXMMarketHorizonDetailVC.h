#pragma once

#include "Business/Quotation/VC/detail/PXMBaseMarketDetailVC.h"

#include <functional>
#include <memory>
#include <string>

class PXMMarketChangeVW;
class PXMMarketDetailPagerVC;
class PXMNewHorizonDetailHeaderVW;

// The chart of one symbol across the whole screen, in landscape right: the
// landscape header, a landscape chart container of its own (periods,
// candles, tick line, indicators and their settings) and the change-symbol
// sheet over everything. It starts on the opener's period and open-price
// line; a symbol picked here switches the quote detail page behind it at
// once (weakPager), and on closing the opener's close block takes symbol and
// period back.
class PXMMarketHorizonDetailVC : public PXMBaseMarketDetailVC {
public:
    // The symbol's record (copied) and the opener's portrait chart container.
    static std::shared_ptr<PXMMarketHorizonDetailVC> initWithSymbolModel(const PXMSymbolDTO& symbol,
                                                                          const std::shared_ptr<PXMChartContentVW>& chartContent);
    PXMMarketHorizonDetailVC(const std::string& symbolCode, const std::string& desc);

    // The settings screen's analytics event after a commit.
    static constexpr const char* kIndicatorEditEvent = "edit_kline_indicate";

    std::function<void()> onCloseBlock;
    // The page to switch on a symbol change; only a quote detail page is
    // ever sent one.
    std::weak_ptr<PXMMarketDetailPagerVC> weakPager;

    const std::shared_ptr<PXMNewHorizonDetailHeaderVW>& headerView() const { return headerView_; }
    const std::shared_ptr<PXMMarketChangeVW>& changeView() const { return changeView_; }
    std::shared_ptr<PXMChartContentVW> originChartContent() const { return originChartContent_.lock(); }
    // The time frame now selected here; none before the chart is built.
    std::shared_ptr<PXMKLineTypeDTO> selectedTimeFrame() const;

    // The base's switch; the header shows none of the previous symbol's
    // day figures, nor a change against its close, until the new detail.
    void resetSymbolCode(const std::string& code, const std::string& desc, const std::string& lineTypeCode) override;
    using PXMBaseMarketDetailVC::resetSymbolCode;

    // Runs the opener's close block, then goes without animation.
    void close();
    // Presents the indicator settings in portrait over this screen.
    void openIndicatorSettings();

    // ui::ViewController overrides:
    ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return ui::InterfaceOrientationMask::landscapeRight;
    }
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
        return ui::InterfaceOrientation::landscapeRight;
    }
    bool shouldAutorotate() const override { return true; }

protected:
    // PXMBaseMarketDetailVC hooks:
    void setupView() override;
    void startPageLoading() override;
    void stopPageLoading() override;
    void onSymbolDetailChanged() override;
    void onSymbolInfoChanged() override;
    void onSymbolAskBidDidChanged() override;

private:
    void p_setupChartContentView();
    void p_setupChangeView();
    void symbolChosen(const PXMSymbolDTO& symbol);
    void updateHeaderPrices();

    std::shared_ptr<PXMNewHorizonDetailHeaderVW> headerView_;
    std::shared_ptr<PXMMarketChangeVW> changeView_;
    std::weak_ptr<PXMChartContentVW> originChartContent_;
};
