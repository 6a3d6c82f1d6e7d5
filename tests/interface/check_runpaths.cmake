cmake_policy(VERSION 3.25)
# Every library and program, as built and as installed, finds its companions
# only through $ORIGIN: an empty or relative RUNPATH entry would make the
# loader take a library planted in the caller's current folder.
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix}
                RESULT_VARIABLE install_result OUTPUT_QUIET)
if(NOT install_result EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${prefix} failed")
endif()

file(GLOB_RECURSE candidates ${BINARY_DIR}/lib/* ${BINARY_DIR}/bin/* ${prefix}/*)
set(checked 0)
foreach(file IN LISTS candidates)
  if(IS_SYMLINK ${file} OR file MATCHES "\\.a$")
    continue()
  endif()
  execute_process(COMMAND readelf -d ${file} OUTPUT_VARIABLE dynamic
                  RESULT_VARIABLE readelf_result ERROR_QUIET)
  if(NOT readelf_result EQUAL 0)
    continue()  # not an ELF file
  endif()
  math(EXPR checked "${checked} + 1")
  string(REGEX MATCHALL "(RUNPATH|RPATH)\\)[^[]*\\[[^]]*\\]" entries "${dynamic}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" path_list "${entry}")
    # Keep empty items: an empty entry is exactly the fault looked for.
    string(REPLACE ":" ";" items "x${path_list}x")
    foreach(item IN LISTS items)
      string(REGEX REPLACE "^x|x$" "" item "${item}")
      if(NOT item MATCHES "^\\$ORIGIN(/|$)")
        message(FATAL_ERROR "${file} has the search path [${path_list}]: "
                            "entry '${item}' is not under $ORIGIN")
      endif()
    endforeach()
  endforeach()
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no ELF file found under ${BINARY_DIR} and ${prefix}")
endif()
message(STATUS "${checked} ELF files searched only under $ORIGIN")
