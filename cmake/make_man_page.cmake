cmake_policy(VERSION 3.25)
# A manual page, gzipped, from a program's --help: NAME with SUMMARY, then
# the help text as it is printed. Run at build time on the built program.
get_filename_component(name ${PROGRAM} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} --help
                OUTPUT_VARIABLE help RESULT_VARIABLE failed ERROR_QUIET)
if(failed)
  message(FATAL_ERROR "${PROGRAM} --help failed")
endif()
# The program's path as it was called is its name in the page.
string(REPLACE "${PROGRAM}" "${name}" help "${help}")
# roff: backslashes escaped, no line read as a request, hyphens as minus signs.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(TOUPPER ${name} title)
file(WRITE ${OUT}.roff ".TH ${title} 1 \"\" \"Nolvane ${VERSION}\" \"User Commands\"
.SH NAME
${name} \\- ${SUMMARY}
.SH DESCRIPTION
.nf
${help}.fi
.SH SEE ALSO
The Nolvane README, and nolvane.h for the library's interface.
")
file(REMOVE ${OUT})
execute_process(COMMAND ${GZIP} -9nc ${OUT}.roff OUTPUT_FILE ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not compress ${OUT}")
endif()
