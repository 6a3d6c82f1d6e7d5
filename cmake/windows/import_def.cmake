cmake_policy(VERSION 3.25)
# The import library's definitions from the DLL's, in one of two styles:
# - mingw (GNU dlltool): each export under the C name a caller's compiler
#   makes (NV_X@n, to which the i386 convention adds the leading
#   underscore), imported by its exported name _NV_X@n;
# - msvc (lld-link, as Microsoft's lib.exe reads it): each export by its
#   full decorated name _NV_X@n, which is both the caller's symbol and the
#   name imported.
if(NOT DEFINED STYLE)
  set(STYLE mingw)
endif()
file(STRINGS ${DEF} lines REGEX "^ +_NV_")
set(text "LIBRARY Nolvane.dll\nEXPORTS\n")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ +_(NV_[A-Za-z]+@[0-9]+) = NV_[A-Za-z]+@[0-9]+ (@[0-9]+)$")
    message(FATAL_ERROR "unexpected line in ${DEF}: ${line}")
  endif()
  if(STYLE STREQUAL "msvc")
    string(APPEND text "_${CMAKE_MATCH_1} ${CMAKE_MATCH_2}\n")
  else()
    string(APPEND text "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ==_${CMAKE_MATCH_1}\n")
  endif()
endforeach()
file(WRITE ${OUT} "${text}")
