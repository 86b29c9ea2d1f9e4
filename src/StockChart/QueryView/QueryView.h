#pragma once

#include "ui/text/Font.h"
#include "ui/view/View.h"

#include <map>
#include <memory>
#include <string>

class QueryViewAbstract;

namespace ui {
class Label;
}

// The crosshair's box of label/value rows, filled from any record that
// answers QueryViewAbstract. Labels sit left, values right; rows are the
// height of one line of textFont, with interval above the first row and
// between rows and twice interval below the last.
class QueryView : public ui::View {
public:
    QueryView() = default;

    ui::Font textFont = ui::Font::system(9);
    double interval = 3;
    double width = 120;

    const std::shared_ptr<QueryViewAbstract>& queryData() const { return queryData_; }
    // Fills the rows and computes size(); the frame stays as it is.
    void setQueryData(std::shared_ptr<QueryViewAbstract> data);
    ui::Size size() const { return size_; }

    // The label of a tag (2i for row i's label, 2i + 1 for its value), made
    // on first request and kept.
    const std::shared_ptr<ui::Label>& getLableWithTag(int64_t tag);

private:
    std::shared_ptr<QueryViewAbstract> queryData_;
    std::map<std::string, std::shared_ptr<ui::Label>> dicLable_;
    ui::Size size_;
};
