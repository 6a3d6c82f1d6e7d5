cmake_policy(VERSION 3.25)
# Stages the Windows release folder STAGE and packs it into ZIP: the files
# named by ReleaseZip.cmake, the licences of everything in bin/ and the list
# of third-party components. Text files get Windows line ends.
file(REMOVE_RECURSE ${STAGE})
get_filename_component(stage_parent ${STAGE} DIRECTORY)
get_filename_component(folder ${STAGE} NAME)

function(copy_into subfolder)
  file(MAKE_DIRECTORY ${STAGE}/${subfolder})
  file(COPY ${ARGN} DESTINATION ${STAGE}/${subfolder})
endfunction()

# Writes text with CR LF line ends, whatever the source had.
function(write_windows_text path text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${path} "${text}")
endfunction()

function(copy_windows_text source destination)
  file(READ ${source} text)
  write_windows_text(${destination} "${text}")
endfunction()

copy_into(bin ${BINARIES})
# The programs ship without their debug information (the DLL is stripped
# when it is linked, its debug file kept).
file(GLOB programs ${STAGE}/bin/*.exe)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${OBJCOPY} --strip-debug ${program} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not strip ${program}")
  endif()
endforeach()
copy_into(debug ${DEBUG_FILE})
copy_into(include ${HEADER})
copy_into(lib ${LIBRARIES})
file(MAKE_DIRECTORY ${STAGE}/clarion)
foreach(name Nolvane.inc README.txt)
  copy_windows_text(${CLARION}/${name} ${STAGE}/clarion/${name})
endforeach()
copy_windows_text(${README} ${STAGE}/README.txt)

# Licences: Nolvane's notice; PDFium's set, as the wheel keeps it (its
# files point to each other by relative path); the GCC runtime (libstdc++,
# libgcc: GPL 3 with the runtime library exception) and the MinGW-w64 CRT
# and winpthreads, linked statically into Nolvane.dll and nolvane.exe.
set(licenses ${STAGE}/licenses)
copy_windows_text(${NOTICE} ${licenses}/Nolvane.txt)
file(COPY ${PDFIUM_LICENSES}/ DESTINATION ${licenses}/pdfium)
set(gcc_copyright /usr/share/doc/gcc-mingw-w64-base/copyright)
file(READ ${gcc_copyright} gcc_text)
string(FIND "${gcc_text}" "GCC RUNTIME LIBRARY EXCEPTION" exception_start)
string(FIND "${gcc_text}" "requirements of the license of GCC." exception_end)
if(exception_start LESS 0 OR exception_end LESS exception_start)
  message(FATAL_ERROR "the GCC runtime library exception is not in ${gcc_copyright}")
endif()
math(EXPR exception_length "${exception_end} - ${exception_start} + 35")
string(SUBSTRING "${gcc_text}" ${exception_start} ${exception_length} exception)
write_windows_text(${licenses}/gcc-runtime/RUNTIME-LIBRARY-EXCEPTION-3.1.txt "${exception}\n")
copy_windows_text(/usr/share/common-licenses/GPL-3 ${licenses}/gcc-runtime/GPL-3.txt)
copy_windows_text(/usr/share/doc/mingw-w64-i686-dev/copyright ${licenses}/mingw-w64/copyright.txt)

# The list of components, from PDFium's list and the runtimes.
include(${CMAKE_CURRENT_LIST_DIR}/../pdfium_components.cmake)
nolvane_pdfium_components(${COMPONENTS} part)
set(notices "Third-party components of Nolvane ${VERSION} for 32-bit Windows\n")
string(APPEND notices "
Nolvane itself: licenses\\Nolvane.txt

bin\\pdfium.dll
  PDFium, build ${PDFIUM_BUILD}, as built for the pypdfium2 ${PYPDFIUM2_VERSION} wheel
  for win32 (SHA-256 ${WHEEL_SHA256}), with the libraries built into it.
  Versions are those of PDFium build ${PDFIUM_BUILD}'s sources.
")
foreach(file component license IN ZIP_LISTS part_FILES part_NAMES part_LICENSES)
  if(NOT EXISTS ${licenses}/pdfium/${file})
    message(FATAL_ERROR "${file} of the component list is not among PDFium's licences")
  endif()
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND notices "  - ${component}: ${license}; licenses\\pdfium\\${file}\n")
endforeach()
string(APPEND notices "  (licenses\\pdfium\\SHARED\\Apache-2.0.txt is the Apache 2.0 text the others include.)

Linked into bin\\Nolvane.dll and bin\\nolvane.exe
  - GCC ${GCC_VERSION} runtime (libstdc++, libgcc), MinGW-w64 build of Debian:
    GPL-3.0-or-later WITH GCC-exception-3.1; licenses\\gcc-runtime\\GPL-3.txt and
    licenses\\gcc-runtime\\RUNTIME-LIBRARY-EXCEPTION-3.1.txt
  - MinGW-w64 ${MINGW_VERSION} C runtime start-up code and winpthreads: ZPL-2.1, MIT,
    public domain and others, file by file; licenses\\mingw-w64\\copyright.txt
")
write_windows_text(${STAGE}/THIRD-PARTY-NOTICES.txt "${notices}")

file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${folder}
                WORKING_DIRECTORY ${stage_parent} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not pack ${ZIP}")
endif()
