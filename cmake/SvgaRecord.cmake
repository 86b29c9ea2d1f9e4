# The animation player's file record: protoc writes svga_movie.pb.{h,cc}
# from platform/ui/kit/svga/svga_movie.proto into OUT_DIR, and
# VEXLIN_SVGA_RECORD_SOURCE names the .pb.cc for the library that builds it.
function(vexlin_generate_svga_record out_dir)
  set(proto_dir ${PROJECT_SOURCE_DIR}/platform/ui/kit/svga)
  add_custom_command(
    OUTPUT ${out_dir}/svga_movie.pb.cc ${out_dir}/svga_movie.pb.h
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND protobuf::protoc --proto_path=${proto_dir} --cpp_out=${out_dir} svga_movie.proto
    DEPENDS ${proto_dir}/svga_movie.proto protobuf::protoc
    COMMENT "Generating the animation file record")
  set(VEXLIN_SVGA_RECORD_SOURCE ${out_dir}/svga_movie.pb.cc PARENT_SCOPE)
endfunction()
