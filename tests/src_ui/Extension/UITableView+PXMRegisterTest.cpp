/*
 * Registers lists of classes with a table view and then dequeues by identifier to see what was
 * registered and as which kind. A class goes under the identifier its static function returns, or
 * under its class name if it has none. The mixed call sorts cells from header/footer views and
 * skips other types, while the two single-kind calls skip the classes of the other kind. A null
 * result from a dequeue is how the tests see that nothing was registered.
 */
#include "Extension/UITableView+PXMRegister.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Classes of the kinds a screen registers, at file scope so that their class
// names are plain.
class PXMRegisterTestQuoteTVCL : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    // Differs from the class name, so a dequeue under quoteCell succeeds only if this function was
    // used.
    static std::string tableViewCellID() { return "quoteCell"; }
};

// Has no identifier function, which makes it the case for falling back to the class name.
class PXMRegisterTestPlainTVCL : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
};

class PXMRegisterTestSectionHD : public ui::TableViewHeaderFooterView {
public:
    using ui::TableViewHeaderFooterView::TableViewHeaderFooterView;
    static std::string tableViewHeaderFooterViewID() { return "sectionHeader"; }
};

class PXMRegisterTestPlainHD : public ui::TableViewHeaderFooterView {
public:
    using ui::TableViewHeaderFooterView::TableViewHeaderFooterView;
};

// Neither a cell nor a header/footer view, though it names a cell identifier.
struct PXMRegisterTestRecordDTO {
    static std::string tableViewCellID() { return "recordCell"; }
};

namespace {

TEST(UITableViewPXMRegisterTest, MixedListRegistersEachKindUnderItsIdentifierAndSkipsTheRest) {
    const auto tablePointer = std::make_shared<ui::TableView>();
    ui::TableView& table = *tablePointer;
    // The record type stands between two cells, so the cell after it also shows that a skipped
    // type does not end the registration.
    registeAllReuseItemsWithClasses<PXMRegisterTestQuoteTVCL, PXMRegisterTestRecordDTO, PXMRegisterTestPlainTVCL,
                                    PXMRegisterTestSectionHD, PXMRegisterTestPlainHD>(table);

    // The cast checks the class as well as the identifier; a plain TableViewCell under the right
    // name would fail.
    EXPECT_NE(std::dynamic_pointer_cast<PXMRegisterTestQuoteTVCL>(table.dequeueReusableCellWithIdentifier("quoteCell")),
              nullptr);
    const auto plain = table.dequeueReusableCellWithIdentifier("PXMRegisterTestPlainTVCL");
    EXPECT_NE(std::dynamic_pointer_cast<PXMRegisterTestPlainTVCL>(plain), nullptr)
        << "a cell class without an identifier goes under its class name";
    EXPECT_EQ(plain->reuseIdentifier(), "PXMRegisterTestPlainTVCL");
    EXPECT_EQ(table.dequeueReusableCellWithIdentifier("recordCell"), nullptr);
    EXPECT_EQ(table.dequeueReusableCellWithIdentifier("PXMRegisterTestSectionHD"), nullptr)
        << "a header class is no cell";

    EXPECT_NE(std::dynamic_pointer_cast<PXMRegisterTestSectionHD>(
                  table.dequeueReusableHeaderFooterViewWithIdentifier("sectionHeader")),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<PXMRegisterTestPlainHD>(
                  table.dequeueReusableHeaderFooterViewWithIdentifier("PXMRegisterTestPlainHD")),
              nullptr);
    EXPECT_EQ(table.dequeueReusableHeaderFooterViewWithIdentifier("PXMRegisterTestPlainTVCL"), nullptr)
        << "a cell class is no header";
}

TEST(UITableViewPXMRegisterTest, CellAndHeaderListsTakeOnlyTheirOwnKind) {
    const auto tablePointer = std::make_shared<ui::TableView>();
    ui::TableView& table = *tablePointer;
    // Each call is given one class of the wrong kind. Cells and headers are looked up by separate
    // dequeue functions, so the null checks below use the kind that the call registers.
    registeReuseCellsWithClasses<PXMRegisterTestQuoteTVCL, PXMRegisterTestSectionHD>(table);
    registeReuseHeaderFootersWithClasses<PXMRegisterTestPlainTVCL, PXMRegisterTestPlainHD>(table);

    EXPECT_NE(table.dequeueReusableCellWithIdentifier("quoteCell"), nullptr);
    EXPECT_EQ(table.dequeueReusableHeaderFooterViewWithIdentifier("sectionHeader"), nullptr);
    EXPECT_EQ(table.dequeueReusableCellWithIdentifier("PXMRegisterTestPlainTVCL"), nullptr);
    EXPECT_NE(table.dequeueReusableHeaderFooterViewWithIdentifier("PXMRegisterTestPlainHD"), nullptr);
}

}  // namespace
