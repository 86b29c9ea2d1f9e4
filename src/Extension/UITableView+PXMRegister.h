#pragma once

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
// tableViewHeaderFooterViewID() or its class name. Classes of another kind
// are skipped, so a list can mix cells, header/footer views and anything
// else.

// A class's name as the code spells it, qualified by its namespaces (the
// application's own classes have none).
std::string NSStringFromClass(const std::type_info& type);

template <typename Class>
concept PXMHasTableViewCellID = requires {
    { Class::tableViewCellID() } -> std::convertible_to<std::string>;
};

template <typename Class>
concept PXMHasTableViewHeaderFooterViewID = requires {
    { Class::tableViewHeaderFooterViewID() } -> std::convertible_to<std::string>;
};

template <typename Class>
void registeReuseCellWithClass(ui::TableView& receiver) {
    if constexpr (std::is_base_of_v<ui::TableViewCell, Class>) {
        if constexpr (PXMHasTableViewCellID<Class>) {
            receiver.registerCellClass<Class>(Class::tableViewCellID());
        } else {
            receiver.registerCellClass<Class>(NSStringFromClass(typeid(Class)));
        }
    }
}

template <typename Class>
void registeReuseHeaderFooterWithClass(ui::TableView& receiver) {
    if constexpr (std::is_base_of_v<ui::TableViewHeaderFooterView, Class>) {
        if constexpr (PXMHasTableViewHeaderFooterViewID<Class>) {
            receiver.registerHeaderFooterClass<Class>(Class::tableViewHeaderFooterViewID());
        } else {
            receiver.registerHeaderFooterClass<Class>(NSStringFromClass(typeid(Class)));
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
