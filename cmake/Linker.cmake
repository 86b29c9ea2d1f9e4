# Link with lld when it is installed. The sanitized test programs are several
# hundred megabytes each and all link the whole client; the GNU linker takes
# two and a half times lld's processor time and five times its wall time on each.
find_program(VEXLIN_LLD ld.lld)
if(VEXLIN_LLD)
  add_link_options(-fuse-ld=lld)
endif()
# Debug information of a debug build stays in a file beside each object
# instead of being copied into every program: the fourteen test programs each
# link the whole client, and carrying its debug information fourteen times made
# them most of the build folder's size and of its link time.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-gsplit-dwarf)
endif()
