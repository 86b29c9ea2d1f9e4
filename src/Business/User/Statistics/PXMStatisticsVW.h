#pragma once

#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"
#include "Business/User/Statistics/PXMStatisticsDTO.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMLabel;
class PXMMasterDealDataNewCLView;
class PXMTTitleValueVW;
class PXMTitleValueNewView;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// Every figure of the trading statistics page, top to bottom: the header
// with the days since registration and the two dates, the card of closed
// profit, profitable trades, leverage, lots and trading cycle, the user's
// entry in today's profit ranking, and the progress towards weekly or
// monthly master status. Built with placeholders; handle() fills it once.
// The two check buttons show only where the ranking screens they open exist.
class PXMStatisticsVW : public ui::View {
public:
    static constexpr const char* kProfitRankingLink = "vexlin://qzr/app/master/ranking";
    static constexpr const char* kMasterRankingLink = "vexlin://qzr/app/master/ranking?type=master";

    static std::shared_ptr<PXMStatisticsVW> create();
    PXMStatisticsVW() = default;

    // The trading cycle: "--" for none, minutes and seconds up to two hours,
    // whole hours beyond.
    static std::string cycleText(double seconds);

    // Stores both; a record fills the header, the card and the ranking
    // panel; the master panel fills only from exactly two records (week, month).
    void handle(std::optional<PXMStatisticsDTO> model, std::vector<PXMMasterRecordDTO> records);

    bool isMonth() const { return isMonth_; }
    const std::shared_ptr<ui::Label>& dayLabel() const { return dayLabel_; }
    const std::vector<std::shared_ptr<PXMTTitleValueVW>>& views() const { return views_; }
    const std::vector<std::shared_ptr<PXMMasterDealDataNewCLView>>& cellViews() const { return cellViews_; }
    const std::shared_ptr<PXMLabel>& profitCurrentRankLabel() const { return profitCurrentRankLabel_; }
    const std::shared_ptr<ui::Label>& masterLabel() const { return masterLabel_; }
    const std::shared_ptr<ui::Button>& masterWeekButton() const { return masterWeekButton_; }
    const std::shared_ptr<ui::Button>& masterMonthButton() const { return masterMonthButton_; }

private:
    void p_setupViews();
    void p_setupHeader();
    void p_setupShapeView();
    void p_setupProfitView();
    void p_setupMasterView();
    void p_layout();
    void p_handleDays(int64_t days);
    void p_handleShape();
    void p_handleMaster();
    void p_handleRanking();
    void chooseMonth(bool month);

    std::shared_ptr<ui::ImageView> topBackgroudImageView_;
    std::shared_ptr<ui::ImageView> clockImageView_;
    std::shared_ptr<ui::Label> welcomeLabel_;
    std::shared_ptr<ui::Label> dayLabel_;
    std::shared_ptr<PXMTitleValueNewView> registerTimeView_;
    std::shared_ptr<PXMTitleValueNewView> firstProfitView_;
    std::vector<std::shared_ptr<PXMTTitleValueVW>> views_;
    std::shared_ptr<ui::View> shapeView_;
    std::shared_ptr<ui::View> profitRankContainer_;
    std::shared_ptr<ui::Label> profitRankLabel_;
    std::shared_ptr<ui::View> profitRankLine_;
    std::shared_ptr<PXMTitleValueNewView> closeCountView_;
    std::shared_ptr<PXMTitleValueNewView> lotsView_;
    std::shared_ptr<PXMTitleValueNewView> profitView_;
    std::shared_ptr<PXMLabel> profitCurrentRankLabel_;
    std::shared_ptr<ui::Button> profitCheckButton_;
    std::shared_ptr<ui::View> masterContainer_;
    std::shared_ptr<ui::Label> masterLabel_;
    std::shared_ptr<ui::Button> masterWeekButton_;
    std::shared_ptr<ui::Button> masterMonthButton_;
    std::vector<std::shared_ptr<PXMMasterDealDataNewCLView>> cellViews_;
    std::shared_ptr<ui::View> masterLine1_;
    std::shared_ptr<ui::View> masterLine2_;
    std::shared_ptr<ui::View> masterLine_v_;
    std::shared_ptr<ui::Button> masterCheckButton_;
    bool isMonth_ = false;
    std::optional<PXMStatisticsDTO> model_;
    std::vector<PXMMasterRecordDTO> records_;
};
