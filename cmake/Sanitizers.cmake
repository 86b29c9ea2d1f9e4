if(VEXLIN_SANITIZE)
  # Without the vptr check: the web engine's script library, built without type
  # information, frees its shared pointers through the standard library code our
  # programs compile, and the check takes its objects for broken ones.
  set(VEXLIN_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${VEXLIN_SAN_FLAGS})
  add_link_options(${VEXLIN_SAN_FLAGS})
  # The sanitized programs are test programs, never shipped, so they are
  # built at a fixed address: the loader then has none of their own pointers
  # to relocate, six million in the largest, which took a sixth of a second
  # and 150 MB of every test process.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Clang's runtime goes in as a shared library, as GCC's does. The leak
    # check at exit matches each leak's stack against the suppressions frame by
    # frame, and a frame whose module matches none is symbolized: the first
    # frame is the allocator, so with the runtime linked in the symbolizer had
    # to load the whole program, some two seconds of every test process. The
    # runtime's own module is small, and the program is loaded only for a leak
    # that our code made.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-x86_64.so
                    OUTPUT_VARIABLE VEXLIN_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(VEXLIN_ASAN_RUNTIME_DIR "${VEXLIN_ASAN_RUNTIME}" DIRECTORY)
    add_link_options(-shared-libsan "LINKER:-rpath,${VEXLIN_ASAN_RUNTIME_DIR}")
  endif()
endif()
