# PDFium for the Windows build: the 32-bit pdfium.dll that
# scripts/fetch-pdfium.sh win32 fetches, linked through an import library
# made from the DLL's own export table. Its exports are undecorated cdecl
# functions, so the import library maps each name as it is.
set(PDFIUM_WIN32_ROOT "${CMAKE_SOURCE_DIR}/third_party/pdfium-win32" CACHE PATH
    "Folder of a 32-bit PDFium build (holding bin/pdfium.dll)")
set(PDFIUM_DLL "${PDFIUM_WIN32_ROOT}/bin/pdfium.dll")
if(NOT EXISTS "${PDFIUM_DLL}")
  message(FATAL_ERROR "pdfium.dll not found under ${PDFIUM_WIN32_ROOT}; run "
                      "scripts/fetch-pdfium.sh win32 or pass -DPDFIUM_WIN32_ROOT=DIR")
endif()
set(PDFIUM_BUILD "unknown")
if(EXISTS "${PDFIUM_WIN32_ROOT}/BUILD")
  file(STRINGS "${PDFIUM_WIN32_ROOT}/BUILD" PDFIUM_BUILD LIMIT_COUNT 1)
endif()
message(STATUS "PDFium: ${PDFIUM_DLL} (build ${PDFIUM_BUILD})")

find_program(GENDEF gendef REQUIRED)
set(PDFIUM_STAGED "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/pdfium.dll")
set(PDFIUM_DEF "${CMAKE_BINARY_DIR}/pdfium/pdfium.def")
set(PDFIUM_IMPLIB "${CMAKE_BINARY_DIR}/pdfium/libpdfium.dll.a")
configure_file("${PDFIUM_DLL}" "${PDFIUM_STAGED}" COPYONLY)
add_custom_command(
  OUTPUT "${PDFIUM_IMPLIB}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/pdfium"
  COMMAND ${GENDEF} - "${PDFIUM_STAGED}" > "${PDFIUM_DEF}"
  COMMAND ${CMAKE_DLLTOOL} -d "${PDFIUM_DEF}" -D pdfium.dll -l "${PDFIUM_IMPLIB}"
  DEPENDS "${PDFIUM_STAGED}"
  COMMENT "Import library of pdfium.dll")
add_custom_target(pdfium_import_library DEPENDS "${PDFIUM_IMPLIB}")

add_library(pdfium SHARED IMPORTED GLOBAL)
set_target_properties(pdfium PROPERTIES IMPORTED_IMPLIB "${PDFIUM_IMPLIB}"
                                        IMPORTED_LOCATION "${PDFIUM_STAGED}"
                                        INTERFACE_INCLUDE_DIRECTORIES
                                          "${PROJECT_SOURCE_DIR}/third_party/pdfium_api")
