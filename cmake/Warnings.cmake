# Warnings for the project's own targets. A local that hides another local is
# -Wshadow=local in GCC; clang's -Wshadow is the nearest it has (it also names a
# local that hides a member).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(VEXLIN_SHADOW_WARNING -Wshadow=local)
else()
  set(VEXLIN_SHADOW_WARNING -Wshadow)
endif()
function(vexlin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic ${VEXLIN_SHADOW_WARNING}
                         -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
endfunction()
