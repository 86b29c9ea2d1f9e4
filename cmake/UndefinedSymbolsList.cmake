# Writes the symbols an archive's objects use but do not define as a linker
# dynamic list, one per line:
#   cmake -DNM=nm -DARCHIVE=lib.a -DOUTPUT=list -P UndefinedSymbolsList.cmake
execute_process(COMMAND ${NM} --undefined-only --format=posix ${ARCHIVE}
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not read ${ARCHIVE}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(symbols "")
foreach(line IN LISTS lines)
  # "name U", after each object's "archive[object]:" heading.
  if(line MATCHES "^([^ ]+) U")
    list(APPEND symbols "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES symbols)
list(SORT symbols)
list(JOIN symbols ";\n  " body)
file(WRITE ${OUTPUT}.new "{\n  ${body};\n};\n")
# Written only when it changed, so that the programs are linked again only then.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
