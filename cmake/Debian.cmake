# The Debian package, nolvane_<version>_<arch>.deb, made by CPack
# (`cpack -G DEB` in a build configured for the /usr prefix; scripts/build.sh
# makes one). One package: the library, its development files, the tool and
# the test bed are small and used together, and the private PDFium serves
# them all. Its Depends come from the binaries (dpkg-shlibdeps); PDFium and
# the print module are the library's own, in /usr/lib/<multiarch>/nolvane/.
include(${PROJECT_SOURCE_DIR}/cmake/pdfium_components.cmake)
set(debian_doc ${CMAKE_INSTALL_DATADIR}/doc/nolvane)
set(debian_stage ${PROJECT_BINARY_DIR}/debian)
set(NOLVANE_MAINTAINER "${NOLVANE_COMPANY} <nolvane@example.org>" CACHE STRING
    "The Debian package's maintainer, as name <address>")

# /usr/share/doc/nolvane/copyright: Nolvane's notice and the licences of the
# PDFium build it ships with the libraries built into it. The Apache 2.0
# text, which several of them include, is Debian's own common licence.
nolvane_read_pdfium_lock()
if(NOT EXISTS ${PDFIUM_ROOT}/licenses/pdfium.txt)
  message(FATAL_ERROR "PDFium's licences are not in ${PDFIUM_ROOT}/licenses, where "
                      "scripts/fetch-pdfium.sh puts them; the package must carry them")
endif()
nolvane_pdfium_components(${PROJECT_SOURCE_DIR}/packaging/licenses/pdfium-components.txt part)
configure_file(${PROJECT_SOURCE_DIR}/packaging/licenses/Nolvane.txt ${debian_stage}/notice @ONLY)
file(READ ${debian_stage}/notice copyright)
string(APPEND copyright "
PDFium, build ${PDFIUM_BUILD}, is installed as
${CMAKE_INSTALL_FULL_LIBDIR}/${NOLVANE_PRIVATE_FOLDER}/libpdfium.so, as built for the
pypdfium2 ${PYPDFIUM2_VERSION} wheel for ${PYPDFIUM2_PLATFORM}
(SHA-256 ${PYPDFIUM2_SHA256}),
with the libraries built into it; their versions are those of PDFium build
${PDFIUM_BUILD}'s sources. The licences below are the wheel's (BUILD_LICENSES).
")
set(apache "On Debian systems, the full text of the Apache License 2.0 is in\n/usr/share/common-licenses/Apache-2.0.")
foreach(file component license IN ZIP_LISTS part_FILES part_NAMES part_LICENSES)
  file(READ ${PDFIUM_ROOT}/licenses/${file} text)
  string(REGEX REPLACE "#include [./]*SHARED/Apache-2\\.0\\.txt" "${apache}" text "${text}")
  string(APPEND copyright "\n----------------------------------------------------------------------\n"
                          "${component} (${license})\n\n${text}\n")
endforeach()
file(WRITE ${debian_stage}/copyright "${copyright}")

# A native package's changelog, dated by SOURCE_DATE_EPOCH when it is set.
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${debian_stage}/changelog @ONLY)
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9nf ${debian_stage}/changelog)
install(FILES ${debian_stage}/copyright ${debian_stage}/changelog.gz DESTINATION ${debian_doc})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME nolvane)

# Manual pages from the programs' own --help.
function(nolvane_man_page target summary)
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  set(page ${debian_stage}/${name}.1.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DSUMMARY=${summary}
            -DVERSION=${PROJECT_VERSION} -DGZIP=${GZIP} -DOUT=${page}
            -P ${PROJECT_SOURCE_DIR}/cmake/make_man_page.cmake
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/make_man_page.cmake
    COMMENT "Manual page of ${name}"
    VERBATIM)
  add_custom_target(${target}_man_page ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
nolvane_man_page(nolvane_cli "call the Nolvane PDF toolkit from a shell")
if(TARGET vexbed)
  nolvane_man_page(vexbed "the Nolvane test bed")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nolvane)
set(CPACK_PACKAGE_VENDOR "${NOLVANE_COMPANY}")
set(CPACK_PACKAGE_CONTACT "${NOLVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PDF toolkit with a flat C interface")
# CPack indents every line of the long description itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Nolvane checks, counts, renders, searches, splits, merges, rotates, prints
and builds PDFs on top of PDFium, through 21 C functions that take only
32-bit integers and UTF-8 strings. Every PDF it writes is flushed, loaded
again and checked before it is renamed into place.
.
This package holds the shared library with its header, pkg-config file and
CMake package, the nolvane command-line tool and the Vexbed test bed.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The library's own libraries, which the programs and libnolvane.so load
# through their RUNPATH, need no package of their own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/${NOLVANE_PRIVATE_FOLDER})
# Other packages' dpkg-shlibdeps find libnolvane.so.1 here; the loader's
# cache is renewed by a trigger (CPack's own shlibs come with ldconfig calls
# in the maintainer scripts instead).
file(WRITE ${debian_stage}/shlibs "libnolvane 1 nolvane (>= ${PROJECT_VERSION})\n")
file(WRITE ${debian_stage}/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${debian_stage}/shlibs ${debian_stage}/triggers)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
