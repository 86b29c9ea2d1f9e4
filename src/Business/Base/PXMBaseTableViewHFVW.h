#pragma once

#include "core/ClassName.h"
#include "ui/table/TableViewHeaderFooterView.h"

#include <memory>
#include <string>
#include <typeinfo>

// The base of every table section header or footer: the platform's
// construction, then the view's own building hook p_setupViews. Views are
// made with create<View>(identifier), which registeReuseHeaderFooterWithClass
// uses, because a constructor cannot reach a subclass's hook.
class PXMBaseTableViewHFVW : public ui::TableViewHeaderFooterView {
public:
    template <class HeaderFooter = PXMBaseTableViewHFVW>
    static std::shared_ptr<HeaderFooter> create(const std::string& reuseIdentifier) {
        auto view = std::make_shared<HeaderFooter>(reuseIdentifier);
        view->p_setupViews();
        return view;
    }

    // The reuse identifier of a header/footer class: the class's own name.
    template <class HeaderFooter>
    static std::string tableViewHeaderFooterViewID() {
        return core::className(typeid(HeaderFooter));
    }
    // The height list screens give this header or footer.
    static double tableViewHeaderFooterViewHeight() { return 10; }

    explicit PXMBaseTableViewHFVW(std::string reuseIdentifier = {});

    // Builds the view's content; the base does nothing.
    virtual void p_setupViews() {}
};
