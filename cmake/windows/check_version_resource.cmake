cmake_policy(VERSION 3.25)
# Reads the VERSIONINFO resource back from a built program or DLL: its
# binary and text versions must be the project's, and its names Nolvane's.
execute_process(COMMAND ${PYTHON} ${READER} version ${IMAGE} OUTPUT_VARIABLE table
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not read the version resource of ${IMAGE}")
endif()
get_filename_component(file_name ${IMAGE} NAME)
string(REGEX REPLACE "\\.[^.]*$" "" base_name "${file_name}")
set(expected "FILEVERSION\t${FILE_VERSION}\nPRODUCTVERSION\t${FILE_VERSION}\n")
string(APPEND expected "CompanyName\t${COMPANY}\n"
                       "FileDescription\t${DESCRIPTION}\n"
                       "FileVersion\t${FILE_VERSION}\n"
                       "InternalName\t${base_name}\n"
                       "LegalCopyright\t${COPYRIGHT}\n"
                       "OriginalFilename\t${file_name}\n"
                       "ProductName\tNolvane\n"
                       "ProductVersion\t${PRODUCT_VERSION}\n")
if(NOT table STREQUAL expected)
  message(FATAL_ERROR "${IMAGE} carries the version resource\n${table}\nbut should carry\n${expected}")
endif()
message(STATUS "${file_name}: version ${FILE_VERSION}, \"${DESCRIPTION}\"")
