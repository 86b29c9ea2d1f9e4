if(VEXLIN_SANITIZE)
  # Without the vptr check: the web engine's script library, built without type
  # information, frees its shared pointers through the standard library code our
  # programs compile, and the check takes its objects for broken ones.
  set(VEXLIN_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${VEXLIN_SAN_FLAGS})
  add_link_options(${VEXLIN_SAN_FLAGS})
endif()
