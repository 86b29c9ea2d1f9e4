# Warnings for the project's own targets. GCC also names a local that hides
# another local (-Wshadow=local). Clang has no such narrow check: its -Wshadow
# also names every local that hides a member or a name of a namespace, which
# the batched sources bring together by the dozen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(VEXLIN_SHADOW_WARNING -Wshadow=local)
endif()
function(vexlin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic ${VEXLIN_SHADOW_WARNING}
                         -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
endfunction()
