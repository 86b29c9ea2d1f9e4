# Link with lld when it is installed. The sanitized test programs are several
# hundred megabytes each and all link the whole client; the GNU linker takes
# two and a half times lld's processor time and five times its wall time on each.
find_program(VEXLIN_LLD ld.lld)
if(VEXLIN_LLD)
  add_link_options(-fuse-ld=lld)
endif()
# A program records only the libraries it calls itself; the loader maps the
# rest only where a library it loads needs them.
add_link_options(LINKER:--as-needed)
