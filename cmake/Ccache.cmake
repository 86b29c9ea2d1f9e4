# Cache compilations when ccache is installed. The sloppiness settings let ccache
# serve objects built with precompiled headers.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(VEXLIN_LAUNCHER "${CMAKE_COMMAND}" -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      "${CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER ${VEXLIN_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${VEXLIN_LAUNCHER})
endif()
