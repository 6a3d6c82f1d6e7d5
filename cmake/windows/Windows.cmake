# The Windows build: Nolvane.dll with pdfium.dll beside it, its import
# library and module-definition file, nolvane.exe, and the Windows tests.
include(cmake/windows/Pdfium.cmake)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
enable_language(RC)
include(cmake/windows/VersionResource.cmake)

# The GCC runtime and winpthreads go into each binary, so that only system
# DLLs and pdfium.dll are imported.
add_link_options(-static -static-libgcc -static-libstdc++)
add_compile_definitions(UNICODE _UNICODE NOMINMAX)

add_subdirectory(toolkit)
add_subdirectory(tools)
add_subdirectory(testbed/core)
add_subdirectory(testbed/win32)
if(NOLVANE_BUILD_TESTS)
  add_subdirectory(samples)
  add_subdirectory(tests/windows)
  add_subdirectory(tests/testbed/win32)
endif()
# Last, so that every program it ships is known.
include(cmake/windows/ReleaseZip.cmake)
