# The system DLLs the project's Windows binaries may import, and the check of
# an import table (as pe_tables.py prints it) against them. Included by the
# table checks that run as scripts.
set(NOLVANE_SYSTEM_DLLS kernel32.dll msvcrt.dll ole32.dll oleaut32.dll windowscodecs.dll
                        user32.dll gdi32.dll comdlg32.dll advapi32.dll shell32.dll)

# Fails unless every DLL of `table` is a system DLL or one of the further
# names given after it; sets `out` to the DLLs imported.
function(nolvane_require_system_imports binary table out)
  set(allowed ${NOLVANE_SYSTEM_DLLS} ${ARGN})
  string(REGEX MATCHALL "[^\n\t]+\t" dlls "${table}")
  list(TRANSFORM dlls REPLACE "\t$" "")
  list(TRANSFORM dlls TOLOWER)
  list(REMOVE_DUPLICATES dlls)
  foreach(dll IN LISTS dlls)
    if(NOT dll IN_LIST allowed AND NOT dll MATCHES "^api-ms-win-")
      message(FATAL_ERROR "${binary} imports ${dll}, which is neither a system DLL nor one of ${ARGN}")
    endif()
  endforeach()
  set(${out} "${dlls}" PARENT_SCOPE)
endfunction()
