cmake_policy(VERSION 3.25)
# The import library's definitions from the DLL's: each export under the
# C name a caller's compiler makes (NV_X@n, to which the i386 convention adds
# the leading underscore), imported by its exported name _NV_X@n.
file(STRINGS ${DEF} lines REGEX "^ +_NV_")
set(text "LIBRARY Nolvane.dll\nEXPORTS\n")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ +_(NV_[A-Za-z]+@[0-9]+) = NV_[A-Za-z]+@[0-9]+ (@[0-9]+)$")
    message(FATAL_ERROR "unexpected line in ${DEF}: ${line}")
  endif()
  string(APPEND text "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ==_${CMAKE_MATCH_1}\n")
endforeach()
file(WRITE ${OUT} "${text}")
