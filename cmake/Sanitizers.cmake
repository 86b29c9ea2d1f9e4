if(VEXLIN_SANITIZE)
  set(VEXLIN_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${VEXLIN_SAN_FLAGS})
  add_link_options(${VEXLIN_SAN_FLAGS})
endif()
