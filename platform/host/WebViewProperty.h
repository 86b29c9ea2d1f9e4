#pragma once

namespace host {

// The observable properties of a web view.
enum class WebViewProperty { url, title, loading, estimatedProgress, canGoBack, canGoForward };

}  // namespace host
