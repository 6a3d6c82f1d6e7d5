# PDFium comes as a prebuilt libpdfium.so: the one scripts/fetch-pdfium.sh
# fetches into third_party/pdfium, or a user's own build given with
# -DPDFIUM_ROOT=DIR (holding lib/libpdfium.so or libpdfium.so).
set(PDFIUM_ROOT "${PROJECT_SOURCE_DIR}/third_party/pdfium" CACHE PATH "Folder of a PDFium build")

find_library(PDFIUM_LIBRARY NAMES pdfium PATHS "${PDFIUM_ROOT}/lib" "${PDFIUM_ROOT}" NO_DEFAULT_PATH)
if(NOT PDFIUM_LIBRARY)
  message(FATAL_ERROR "libpdfium.so not found under ${PDFIUM_ROOT}; run scripts/setup.sh "
                      "or pass -DPDFIUM_ROOT=DIR")
endif()

# The ctypes bindings the wheel generated from this build's headers, if the
# build came from the wheel; the tests check our declarations against them.
set(PDFIUM_BINDINGS "${PDFIUM_ROOT}/bindings.py")

set(PDFIUM_BUILD "unknown")
if(EXISTS "${PDFIUM_ROOT}/BUILD")
  file(STRINGS "${PDFIUM_ROOT}/BUILD" PDFIUM_BUILD LIMIT_COUNT 1)
endif()
message(STATUS "PDFium: ${PDFIUM_LIBRARY} (build ${PDFIUM_BUILD})")

# A copy in the library's private folder, where libnolvane.so finds it.
set(PDFIUM_STAGED "${NOLVANE_PRIVATE_OUTPUT_DIRECTORY}/libpdfium.so")
configure_file("${PDFIUM_LIBRARY}" "${PDFIUM_STAGED}" COPYONLY)

add_library(pdfium SHARED IMPORTED GLOBAL)
set_target_properties(pdfium PROPERTIES IMPORTED_LOCATION "${PDFIUM_STAGED}"
                                        IMPORTED_NO_SONAME TRUE
                                        INTERFACE_INCLUDE_DIRECTORIES
                                          "${PROJECT_SOURCE_DIR}/third_party/pdfium_api")
install(FILES "${PDFIUM_STAGED}" DESTINATION ${NOLVANE_PRIVATE_INSTALL_DIR})
# A stripped install (cmake --install --strip, as the Debian package is
# made) drops PDFium's symbol table as well; its dynamic exports stay.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${NOLVANE_PRIVATE_INSTALL_DIR}/libpdfium.so\")
endif()")
