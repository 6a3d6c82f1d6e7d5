# Nolvane.dll: stdcall exports under their decorated names only, from
# nolvane.def alone (a module library: no linker import library, whose
# names would be wrong); the import library callers link is made from the
# same file with dlltool. Included from CMakeLists.txt with the sources.
# The sources are compiled once, as on Linux; the DLL links the empty hook
# points, the static core for the Windows run of the portable tests the test
# hooks.
add_library(nolvane_objects OBJECT ${NOLVANE_SOURCES})
target_include_directories(nolvane_objects PUBLIC ${PROJECT_SOURCE_DIR}/include
                                                  ${CMAKE_CURRENT_SOURCE_DIR})
# Linked in, not imported: the static core's users see the exports as the
# library does.
target_compile_definitions(nolvane_objects PUBLIC NOLVANE_BUILDING)
target_link_libraries(nolvane_objects PUBLIC pdfium windowscodecs ole32 oleaut32 uuid comdlg32
                                             gdi32 user32)
add_dependencies(nolvane_objects pdfium_import_library)

add_library(nolvane MODULE ${NOLVANE_NO_TEST_HOOKS})
target_link_libraries(nolvane PRIVATE nolvane_objects)
target_link_options(nolvane PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/nolvane.def -Wl,--no-undefined)
set_target_properties(nolvane PROPERTIES
  OUTPUT_NAME Nolvane PREFIX "" SUFFIX ".dll"
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
  LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/nolvane.def)

add_library(nolvane_core STATIC ${NOLVANE_TEST_HOOKS})
target_link_libraries(nolvane_core PUBLIC nolvane_objects)

set(NOLVANE_IMPORT_DEF ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/Nolvane.def)
set(NOLVANE_IMPLIB ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/libNolvane.dll.a)
set(windows_cmake ${PROJECT_SOURCE_DIR}/cmake/windows)
add_custom_command(
  OUTPUT ${NOLVANE_IMPLIB} ${NOLVANE_IMPORT_DEF}
  COMMAND ${CMAKE_COMMAND} -DDEF=${CMAKE_CURRENT_SOURCE_DIR}/nolvane.def
          -DOUT=${NOLVANE_IMPORT_DEF} -P ${windows_cmake}/import_def.cmake
  COMMAND ${CMAKE_DLLTOOL} -d ${NOLVANE_IMPORT_DEF} -D Nolvane.dll -l ${NOLVANE_IMPLIB}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/nolvane.def ${windows_cmake}/import_def.cmake
  COMMENT "Import library of Nolvane.dll")
add_custom_target(nolvane_import_library ALL DEPENDS ${NOLVANE_IMPLIB})

# What callers link: the decorated names through the dlltool library.
add_library(nolvane_import SHARED IMPORTED GLOBAL)
set_target_properties(nolvane_import PROPERTIES
  IMPORTED_IMPLIB ${NOLVANE_IMPLIB}
  IMPORTED_LOCATION $<TARGET_FILE:nolvane>
  INTERFACE_INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/include)

# Nolvane.dll ships without its debug information, which goes into
# Nolvane.dll.debug beside it; the DLL names that file (.gnu_debuglink), so
# gdb finds it. Stripped first, so that the table checks below see the DLL
# as shipped.
add_custom_command(TARGET nolvane POST_BUILD
  COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:nolvane> $<TARGET_FILE:nolvane>.debug
  COMMAND ${CMAKE_OBJCOPY} --strip-debug --strip-unneeded $<TARGET_FILE:nolvane>
  COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=$<TARGET_FILE:nolvane>.debug $<TARGET_FILE:nolvane>
  WORKING_DIRECTORY $<TARGET_FILE_DIR:nolvane>
  VERBATIM)

# The export and import tables as the DLL really has them.
add_custom_command(TARGET nolvane POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPYTHON=${Python3_EXECUTABLE} -DREADER=${windows_cmake}/pe_tables.py
          -DDLL=$<TARGET_FILE:nolvane> -DHEADER=${PROJECT_SOURCE_DIR}/include/nolvane.h
          -P ${windows_cmake}/check_dll_tables.cmake
  VERBATIM)

nolvane_add_version_resource(nolvane DESCRIPTION "Nolvane PDF toolkit library")
