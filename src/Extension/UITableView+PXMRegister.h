#pragma once

#include "core/ClassName.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/TableViewHeaderFooterView.h"

#include <concepts>
#include <string>
#include <type_traits>
#include <typeinfo>

// Registering cells and header/footer views with a table by class. A cell
// class goes under the identifier its static tableViewCellID() gives, or its
// class name when it has none; a header/footer class under its
// tableViewHeaderFooterViewID() or its class name. A class with a static
// create<Class>(...) (one that builds itself after construction) is made
// through it. Classes of another kind are skipped, so a list can mix cells,
// header/footer views and anything else.

template <typename Class>
concept PXMHasTableViewCellID = requires {
    { Class::tableViewCellID() } -> std::convertible_to<std::string>;
};

template <typename Class>
concept PXMHasTableViewHeaderFooterViewID = requires {
    { Class::tableViewHeaderFooterViewID() } -> std::convertible_to<std::string>;
};

template <typename Class>
concept PXMHasCellFactory = requires(ui::TableViewCellStyle style, const std::string& identifier) {
    Class::template create<Class>(style, identifier);
};

template <typename Class>
concept PXMHasHeaderFooterFactory = requires(const std::string& identifier) {
    Class::template create<Class>(identifier);
};

template <typename Class>
void registeReuseCellWithClass(ui::TableView& receiver) {
    if constexpr (std::is_base_of_v<ui::TableViewCell, Class>) {
        std::string identifier;
        if constexpr (PXMHasTableViewCellID<Class>) {
            identifier = Class::tableViewCellID();
        } else {
            identifier = core::className(typeid(Class));
        }
        if constexpr (PXMHasCellFactory<Class>) {
            receiver.registerCell(identifier, [](const std::string& reuseIdentifier) {
                return Class::template create<Class>(ui::TableViewCellStyle::standard, reuseIdentifier);
            });
        } else {
            receiver.registerCellClass<Class>(identifier);
        }
    }
}

template <typename Class>
void registeReuseHeaderFooterWithClass(ui::TableView& receiver) {
    if constexpr (std::is_base_of_v<ui::TableViewHeaderFooterView, Class>) {
        std::string identifier;
        if constexpr (PXMHasTableViewHeaderFooterViewID<Class>) {
            identifier = Class::tableViewHeaderFooterViewID();
        } else {
            identifier = core::className(typeid(Class));
        }
        if constexpr (PXMHasHeaderFooterFactory<Class>) {
            receiver.registerHeaderFooterView(identifier, [](const std::string& reuseIdentifier) {
                return Class::template create<Class>(reuseIdentifier);
            });
        } else {
            receiver.registerHeaderFooterClass<Class>(identifier);
        }
    }
}

template <typename... Classes>
void registeReuseCellsWithClasses(ui::TableView& receiver) {
    (registeReuseCellWithClass<Classes>(receiver), ...);
}

template <typename... Classes>
void registeReuseHeaderFootersWithClasses(ui::TableView& receiver) {
    (registeReuseHeaderFooterWithClass<Classes>(receiver), ...);
}

// Each cell class as a cell and each header/footer class as a header/footer
// view; other classes are skipped.
template <typename... Classes>
void registeAllReuseItemsWithClasses(ui::TableView& receiver) {
    (registeReuseCellWithClass<Classes>(receiver), ...);
    (registeReuseHeaderFooterWithClass<Classes>(receiver), ...);
}
