# What other builds find after `cmake --install`: a pkg-config file and a
# CMake package (find_package(Nolvane) gives Nolvane::nolvane). Callers need
# only the header and libnolvane.so; PDFium and the print module are found by
# the library itself in its private folder.
include(CMakePackageConfigHelpers)

set(NOLVANE_CMAKE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Nolvane)

install(EXPORT NolvaneTargets NAMESPACE Nolvane:: DESTINATION ${NOLVANE_CMAKE_INSTALL_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/NolvaneConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/NolvaneConfig.cmake
  INSTALL_DESTINATION ${NOLVANE_CMAKE_INSTALL_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/NolvaneConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/NolvaneConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/NolvaneConfigVersion.cmake
        DESTINATION ${NOLVANE_CMAKE_INSTALL_DIR})

# The prefix is found from the .pc file's own place, so the installed tree
# can be moved.
file(RELATIVE_PATH NOLVANE_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" NOLVANE_PC_TO_PREFIX "${NOLVANE_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/nolvane.pc.in ${CMAKE_CURRENT_BINARY_DIR}/nolvane.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/nolvane.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
