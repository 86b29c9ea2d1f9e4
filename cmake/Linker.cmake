# Link with lld when it is installed. The sanitized test programs are several
# hundred megabytes each and all link the whole client; the GNU linker takes
# three times the processor time and ten times the wall time on each of them.
find_program(VEXLIN_LLD ld.lld)
if(VEXLIN_LLD)
  add_link_options(-fuse-ld=lld)
endif()
