# nolvane_add_version_resource(TARGET DESCRIPTION text)
#
# Gives a Windows program or DLL its VERSIONINFO resource, compiled by
# windres from the project's version, so that Explorer's Properties and
# installers see what it is; after each link the resource is read back from
# the file and must say what was asked. Call it beside the target's
# add_executable/add_library, in the same folder:
#
#   nolvane_add_version_resource(vexbed DESCRIPTION "Nolvane test bed")
set(NOLVANE_VERSION_RESOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(nolvane_add_version_resource target)
  cmake_parse_arguments(PARSE_ARGV 1 resource "" "DESCRIPTION" "")
  if(NOT resource_DESCRIPTION)
    message(FATAL_ERROR "nolvane_add_version_resource(${target}): DESCRIPTION is required")
  endif()
  # Major, minor, patch, tweak, as the resource's binary version wants them.
  set(parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH}
            ${PROJECT_VERSION_TWEAK})
  list(TRANSFORM parts REPLACE "^$" "0")
  list(LENGTH parts count)
  while(count LESS 4)
    list(APPEND parts 0)
    math(EXPR count "${count} + 1")
  endwhile()
  list(JOIN parts "," NOLVANE_VERSION_COMMAS)
  list(JOIN parts "." NOLVANE_VERSION_DOTS)
  set(NOLVANE_FILE_DESCRIPTION "${resource_DESCRIPTION}")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(NOLVANE_FILE_TYPE VFT_APP)
  else()
    set(NOLVANE_FILE_TYPE VFT_DLL)
  endif()

  # The file name is known only at generation time, hence two steps.
  set(stem ${CMAKE_CURRENT_BINARY_DIR}/${target}_version)
  configure_file(${NOLVANE_VERSION_RESOURCE_DIR}/version.rc.in ${stem}.rc.in @ONLY)
  file(GENERATE OUTPUT ${stem}.rc INPUT ${stem}.rc.in)
  target_sources(${target} PRIVATE ${stem}.rc)

  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPYTHON=${Python3_EXECUTABLE}
            -DREADER=${NOLVANE_VERSION_RESOURCE_DIR}/pe_tables.py -DIMAGE=$<TARGET_FILE:${target}>
            -DFILE_VERSION=${NOLVANE_VERSION_DOTS} -DDESCRIPTION=${resource_DESCRIPTION}
            -DPRODUCT_VERSION=${PROJECT_VERSION} -DCOMPANY=${NOLVANE_COMPANY}
            -DCOPYRIGHT=${NOLVANE_LEGAL_COPYRIGHT}
            -P ${NOLVANE_VERSION_RESOURCE_DIR}/check_version_resource.cmake
    VERBATIM)
endfunction()
