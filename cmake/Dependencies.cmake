include(${CMAKE_CURRENT_LIST_DIR}/ParserDependencies.cmake)
pkg_check_modules(SECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo pango pangocairo pangoft2 fontconfig)
pkg_check_modules(PIXBUF REQUIRED IMPORTED_TARGET gdk-pixbuf-2.0 librsvg-2.0)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.3)
pkg_check_modules(GTK REQUIRED IMPORTED_TARGET gtk4)
# Opens the web engine module; the variant that leaves the program's symbols unexported.
pkg_check_modules(GMODULE REQUIRED IMPORTED_TARGET gmodule-no-export-2.0)
# The animation player's files: a zlib stream of a protocol-buffer record.
find_package(Protobuf REQUIRED)
find_package(ZLIB REQUIRED)

# The test support library, and with it the local test broker, links GoogleTest.
if(VEXLIN_BUILD_TESTS OR VEXLIN_BUILD_TEST_BROKER)
  find_package(GTest REQUIRED)
  # The broker makes its test video from GStreamer's test sources.
  pkg_check_modules(GST REQUIRED IMPORTED_TARGET gstreamer-1.0)
endif()
if(VEXLIN_BUILD_TESTS)
  include(GoogleTest)
  # The window test clicks through the X server, as a person's mouse would.
  pkg_check_modules(XTEST REQUIRED IMPORTED_TARGET xtst x11)
endif()
if(VEXLIN_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Headers worth precompiling: the standard library pieces every file uses, and
# the JSON library, the heaviest header in the tree.
set(VEXLIN_PCH_HEADERS
  <algorithm> <chrono> <cstdint> <functional> <map> <memory> <optional>
  <string> <string_view> <unordered_map> <utility> <vector>
  <nlohmann/json.hpp>)
