#pragma once

#include <functional>
#include <memory>
#include <string>

// A plain row of the bottom sheet: its text and what runs once the sheet has
// closed after the row was tapped.
class PXMBottomSheetModel {
public:
    using SelectBlock = std::function<void()>;

    static std::shared_ptr<PXMBottomSheetModel> modelWithTitle(std::string title, SelectBlock selectBlock);

    PXMBottomSheetModel(std::string title, SelectBlock selectBlock);
    virtual ~PXMBottomSheetModel() = default;

    const std::string& title() const { return title_; }
    const SelectBlock& selectBlock() const { return selectBlock_; }

private:
    std::string title_;
    SelectBlock selectBlock_;
};
