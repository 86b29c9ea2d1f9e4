# Cache compilations when ccache is installed. The base folder is the source root
# and the build folder is left out of the hash, so another clone or work tree of
# the project reuses the objects built here. The sloppiness settings let ccache
# serve objects built with precompiled headers.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(VEXLIN_LAUNCHER "${CMAKE_COMMAND}" -E env
      "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
      "CCACHE_NOHASHDIR=1"
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      "${CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER ${VEXLIN_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${VEXLIN_LAUNCHER})
endif()
