# What the parsers of outside input link: the client and the fuzz targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0 gobject-2.0 gio-2.0)
pkg_check_modules(SOUP REQUIRED IMPORTED_TARGET libsoup-3.0)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(WEBKIT REQUIRED IMPORTED_TARGET webkitgtk-6.0)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
# The HTML reader of the rules texts: read as text, with nothing run or fetched.
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
# gmodule, which the network and web libraries require, asks every program to
# export all its symbols for modules that look them up by name. Nothing here
# does, and without the export the programs start faster.
foreach(target PkgConfig::SOUP PkgConfig::WEBKIT)
  get_target_property(options ${target} INTERFACE_LINK_OPTIONS)
  list(REMOVE_ITEM options "-Wl,--export-dynamic")
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_OPTIONS "${options}")
endforeach()
