#pragma once

#include "Business/Base/PXMBottomSheetModel.h"

#include <memory>
#include <string>

// A bottom-sheet row of a choice; the chosen one carries a check mark.
class PXMBottomSheetSelectModel : public PXMBottomSheetModel {
public:
    static std::shared_ptr<PXMBottomSheetSelectModel> modelWithTitle(std::string title, bool selected,
                                                                     SelectBlock block);

    PXMBottomSheetSelectModel(std::string title, bool selected, SelectBlock block);

    bool selected() const { return selected_; }

private:
    bool selected_;
};
