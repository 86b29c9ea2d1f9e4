#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

// Lets code outside a view's class follow its layout: the callback runs with
// the view after each of its layout passes has placed its subviews.

using LayoutSubviewsCallback = std::function<void(ui::View& view)>;

// Keeps callback for view (an empty callback removes it). The callback is
// handed the view, so it need not capture it, which would keep it alive.
void setLayoutSubviewsCallback(const std::shared_ptr<ui::View>& view, LayoutSubviewsCallback callback);
// The view's callback, empty when it has none.
LayoutSubviewsCallback layoutSubviewsCallback(const ui::View& view);
