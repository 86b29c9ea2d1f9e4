#pragma once

#include "Business/Other/Live/VW/Expression/PXMExpressionTypeModel.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
class CollectionView;
class TextField;
}  // namespace ui

// The live rooms' keyboard of emoji and custom expressions, one for the
// whole process. An emoji is typed into inputResponder (the room's typing
// rule does not apply to it); a custom expression is sent at once through
// messageBlock, percent-encoded, and leaves the field as it was; the send
// key sends the field's text unchanged. The field is held weakly; whoever
// set the field and the block last gets the keys. It never shows or hides
// itself: a bar makes it a field's input view.
class PXMExpressionKeyboard : public ui::View,
                              public ui::CollectionViewDataSource,
                              public ui::CollectionViewDelegateFlowLayout {
    struct Key {};

public:
    static constexpr double kHeight = 225;
    static constexpr int kItemsPerRow = 7;

    using MessageBlock = std::function<void(const std::string& text)>;

    static PXMExpressionKeyboard& keyboard();
    static std::shared_ptr<PXMExpressionKeyboard> sharedPointer();
    explicit PXMExpressionKeyboard(Key);

    void setInputResponder(const std::shared_ptr<ui::TextField>& field) { inputResponder_ = field; }
    std::shared_ptr<ui::TextField> inputResponder() const { return inputResponder_.lock(); }
    void setMessageBlock(MessageBlock block) { messageBlock_ = std::move(block); }

    const PXMExpressionTypeModel& currentModel() const { return currentModel_; }
    void selectType(const PXMExpressionTypeModel& model);
    const std::shared_ptr<ui::CollectionView>& expressCollection() const { return expressCollection_; }
    const std::shared_ptr<ui::CollectionView>& expressTypeCollection() const { return expressTypeCollection_; }
    const std::shared_ptr<ui::Button>& deleteB() const { return deleteB_; }
    const std::shared_ptr<ui::Button>& sendB() const { return sendB_; }

    // What the keys do.
    void tapEmojiAt(std::size_t index);
    void tapExpressionAt(std::size_t index);
    void deleteAction();
    void sendAction();

    void layoutSubviews() override;

    // ui::CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // ui::CollectionViewDelegateFlowLayout overrides:
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;
    std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                              ui::CollectionViewLayout& layout, int section) override;
    std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                                   ui::CollectionViewLayout& layout,
                                                                   int section) override;
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void setupViews();
    double safeBottom() const;

    std::weak_ptr<ui::TextField> inputResponder_;
    MessageBlock messageBlock_;
    std::vector<PXMExpressionTypeModel> expressionTypes_;
    PXMExpressionTypeModel currentModel_;
    std::shared_ptr<ui::View> topLine_;
    std::shared_ptr<ui::View> bottomLine_;
    std::shared_ptr<ui::CollectionView> expressCollection_;
    std::shared_ptr<ui::CollectionView> expressTypeCollection_;
    std::shared_ptr<ui::View> buttonContainer_;
    std::shared_ptr<ui::Button> deleteB_;
    std::shared_ptr<ui::Button> sendB_;
};
