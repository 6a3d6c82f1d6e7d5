# Interim: the test bed links only once libnolvane defines every export it
# imports. Removed when the last of them is in the library.
set(VEXBED_IMPORTS NV_TestConnection NV_CheckPDF NV_GetPageCount NV_SavePDFPages NV_SplitPDF
    NV_MergePDFs NV_ExtractJPG NV_ExtractTest NV_GetPDFMetadata
    NV_SearchPDFPage NV_FindPDFText NV_GetPDFPageText NV_GetPDFBookmarks NV_BeginImagePDF
    NV_AddImageFile NV_FinishImagePDF NV_AbortImagePDF)
file(GLOB_RECURSE _vexbed_library_sources ${CMAKE_SOURCE_DIR}/toolkit/*.cpp)
set(_vexbed_library_text "")
foreach(_source ${_vexbed_library_sources})
  file(READ ${_source} _text)
  string(APPEND _vexbed_library_text "${_text}")
endforeach()
set(VEXBED_MISSING_IMPORTS "")
foreach(_name ${VEXBED_IMPORTS})
  if(NOT _vexbed_library_text MATCHES "int32_t ${_name}\\(")
    list(APPEND VEXBED_MISSING_IMPORTS ${_name})
  endif()
endforeach()
