#pragma once

#include "ui/event/GestureRecognizerDelegate.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

class PXMCommonMenuDataModel;
namespace ui {
class TableView;
}

// A small drop-down list of choices that a screen opens over itself. It
// covers the whole screen with a clear layer; the list is a short rounded
// table with a soft shadow, as wide as its longest title needs. Choosing a
// row runs its action and closes the menu; a tap anywhere outside the list
// closes it without a choice. The menu does not place itself: the screen
// moves the list (table's origin) to where it belongs before show.
class PXMCommonMenuVW : public ui::View,
                        public ui::TableViewDataSource,
                        public ui::TableViewDelegate,
                        public ui::GestureRecognizerDelegate {
    struct Key {};

public:
    static constexpr double kMinTitleWidth = 75;
    // Room for the icon, the gaps and the picture beside the title.
    static constexpr double kRowExtraWidth = 58;
    // What the screen keeps beside the widest list: the list is at most this much narrower than the screen.
    static constexpr double kTitleWidthReserve = 158;
    static constexpr double kTitleFontSize = 15;

    static std::shared_ptr<PXMCommonMenuVW> initWithModels(std::vector<std::shared_ptr<PXMCommonMenuDataModel>> models);

    PXMCommonMenuVW(Key, std::vector<std::shared_ptr<PXMCommonMenuDataModel>> models);

    const std::vector<std::shared_ptr<PXMCommonMenuDataModel>>& models() const { return models_; }
    const std::shared_ptr<ui::TableView>& table() const { return table_; }

    bool blackStyle() const { return blackStyle_; }
    void setBlackStyle(bool blackStyle);
    // The chart look: plain centred 30-point rows in a list that keeps its height.
    bool klineStyle() const { return klineStyle_; }
    void setKlineStyle(bool klineStyle);

    // Over everything in the view of the current navigation controller;
    // nothing when the screen on top has none.
    void show();
    void hide();

    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    // The outside tap begins only outside the list; its edge counts as inside.
    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;

private:
    void setupViews();
    double listWidth() const;
    void applyLook();

    std::vector<std::shared_ptr<PXMCommonMenuDataModel>> models_;
    std::shared_ptr<ui::TableView> table_;
    bool blackStyle_ = false;
    bool klineStyle_ = false;
};
