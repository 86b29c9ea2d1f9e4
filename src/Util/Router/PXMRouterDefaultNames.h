#pragma once

// Registers with PXMRouterRegistry the screens, handlers and interceptors
// the route table may name that the app has; what is not registered is
// skipped by the router.
void registerDefaultRouterNames();
