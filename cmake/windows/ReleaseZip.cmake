# The Windows release: build-windows/Nolvane-<version>-win32.zip, one folder
# of that name holding bin/ (Nolvane.dll, pdfium.dll, nolvane.exe and the
# test bed when it is built), debug/, include/, lib/ (the MinGW and the
# Microsoft import library, the definitions), clarion/, licenses/,
# README.txt and THIRD-PARTY-NOTICES.txt. Included at the end of
# Windows.cmake, when every shipped target exists; made by the default build.
set(windows_cmake ${PROJECT_SOURCE_DIR}/cmake/windows)
set(NOLVANE_RELEASE_NAME Nolvane-${PROJECT_VERSION}-win32)
set(NOLVANE_RELEASE_ZIP ${PROJECT_BINARY_DIR}/${NOLVANE_RELEASE_NAME}.zip)

# Nolvane.lib in the convention of Microsoft's linker, from the same
# definitions as the MinGW one (lld-link writes what lib.exe would).
find_program(LLD_LINK lld-link REQUIRED)
# The DLL's own definitions, which its link depends on.
get_target_property(NOLVANE_MODULE_DEF nolvane LINK_DEPENDS)
if(NOT NOLVANE_MODULE_DEF MATCHES "\\.def$" OR NOT EXISTS "${NOLVANE_MODULE_DEF}")
  message(FATAL_ERROR "Nolvane.dll's link does not depend on its module-definition file")
endif()
get_target_property(NOLVANE_IMPLIB nolvane_import IMPORTED_IMPLIB)
get_filename_component(NOLVANE_IMPORT_DEF ${NOLVANE_IMPLIB} DIRECTORY)
set(NOLVANE_IMPORT_DEF ${NOLVANE_IMPORT_DEF}/Nolvane.def)
set(NOLVANE_MSVC_DEF ${PROJECT_BINARY_DIR}/msvc/Nolvane.def)
set(NOLVANE_MSVC_IMPLIB ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/Nolvane.lib)
add_custom_command(
  OUTPUT ${NOLVANE_MSVC_IMPLIB}
  COMMAND ${CMAKE_COMMAND} -DSTYLE=msvc -DDEF=${NOLVANE_MODULE_DEF} -DOUT=${NOLVANE_MSVC_DEF}
          -P ${windows_cmake}/import_def.cmake
  COMMAND ${LLD_LINK} /machine:x86 /def:${NOLVANE_MSVC_DEF} /out:Nolvane.dll
          /implib:${NOLVANE_MSVC_IMPLIB}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/msvc
  DEPENDS ${NOLVANE_MODULE_DEF} ${windows_cmake}/import_def.cmake
  COMMENT "Microsoft-format import library of Nolvane.dll")
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/msvc)
add_custom_target(nolvane_msvc_import_library ALL DEPENDS ${NOLVANE_MSVC_IMPLIB})

# What the notices name: the pinned wheel and the runtime packages.
include(${PROJECT_SOURCE_DIR}/cmake/pdfium_components.cmake)
nolvane_read_pdfium_lock()
function(debian_version package out)
  execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
                  OUTPUT_VARIABLE version RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "the Debian package ${package}, whose licence the release carries, is not installed")
  endif()
  string(REGEX REPLACE "^([0-9.]+).*$" "\\1" version "${version}")
  set(${out} ${version} PARENT_SCOPE)
endfunction()
debian_version(gcc-mingw-w64-i686-posix-runtime GCC_RUNTIME_VERSION)
debian_version(mingw-w64-i686-dev MINGW_RUNTIME_VERSION)

set(release_stage ${PROJECT_BINARY_DIR}/release)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
# The test bed, once the Windows build has one.
set(NOLVANE_ZIP_TESTBED_LINE "")
set(testbed_files "")
if(TARGET vexbed)
  set(NOLVANE_ZIP_TESTBED_LINE
      "bin\\Vexbed.exe       the test bed: a button per function, and a PDF viewer\n")
  set(testbed_files $<TARGET_FILE:vexbed>)
endif()
configure_file(${packaging}/windows/README.txt.in ${release_stage}/README.txt @ONLY)
configure_file(${packaging}/licenses/Nolvane.txt ${release_stage}/Nolvane.txt @ONLY)

set(binaries $<TARGET_FILE:nolvane> ${PDFIUM_STAGED} $<TARGET_FILE:nolvane_cli> ${testbed_files})
set(stage_script ${windows_cmake}/stage_release_zip.cmake)
add_custom_command(
  OUTPUT ${NOLVANE_RELEASE_ZIP}
  COMMAND ${CMAKE_COMMAND}
          "-DBINARIES=${binaries}" -DDEBUG_FILE=$<TARGET_FILE:nolvane>.debug
          -DHEADER=${PROJECT_SOURCE_DIR}/include/nolvane.h
          "-DLIBRARIES=${NOLVANE_IMPORT_DEF};${NOLVANE_IMPLIB};${NOLVANE_MSVC_IMPLIB}"
          -DCLARION=${packaging}/windows/clarion -DREADME=${release_stage}/README.txt
          -DNOTICE=${release_stage}/Nolvane.txt -DCOMPONENTS=${packaging}/licenses/pdfium-components.txt
          -DPDFIUM_LICENSES=${PDFIUM_WIN32_ROOT}/licenses -DPDFIUM_BUILD=${PDFIUM_BUILD}
          -DPYPDFIUM2_VERSION=${PYPDFIUM2_VERSION} -DWHEEL_SHA256=${PYPDFIUM2_WIN32_SHA256}
          -DGCC_VERSION=${GCC_RUNTIME_VERSION} -DMINGW_VERSION=${MINGW_RUNTIME_VERSION}
          -DVERSION=${PROJECT_VERSION} -DSTAGE=${release_stage}/${NOLVANE_RELEASE_NAME}
          -DZIP=${NOLVANE_RELEASE_ZIP} -DOBJCOPY=${CMAKE_OBJCOPY} -P ${stage_script}
  DEPENDS nolvane nolvane_cli ${testbed_files} ${NOLVANE_IMPLIB} ${NOLVANE_MSVC_IMPLIB}
          ${PROJECT_SOURCE_DIR}/include/nolvane.h ${release_stage}/README.txt
          ${release_stage}/Nolvane.txt ${packaging}/windows/clarion/Nolvane.inc
          ${packaging}/windows/clarion/README.txt ${packaging}/licenses/pdfium-components.txt
          ${PDFIUM_WIN32_ROOT}/licenses/pdfium.txt ${stage_script}
  COMMENT "Windows release ${NOLVANE_RELEASE_NAME}.zip"
  VERBATIM)
add_custom_target(nolvane_release_zip ALL DEPENDS ${NOLVANE_RELEASE_ZIP})
add_dependencies(nolvane_release_zip nolvane_import_library nolvane_msvc_import_library)
