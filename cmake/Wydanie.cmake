# Run by CPack once it has made the zip: makes it again so that the same
# commit gives the same bytes on any machine, in any folder, at any time.
# CPack's own zip lists the files in the order the folder happens to give
# them and writes the builder's user and group into every entry; this one
# holds the files sorted by name, with fixed permissions, all dated at the
# commit, and no fields but the file's own, and carries SHA256SUMS of them.

set(folder ${CPACK_TEMPORARY_DIRECTORY})
cmake_path(GET folder FILENAME top)
cmake_path(GET folder PARENT_PATH staging)
# CPack copies the zip from here into the build folder after this script.
set(zip ${CPACK_PACKAGE_FILES})

# The date of every file: SOURCE_DATE_EPOCH if the builder gives one, else
# the commit's own time.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
  execute_process(COMMAND git -C ${CPACK_WYDANIE_ZRODLA} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE git_status)
  if(NOT git_status EQUAL 0 OR epoch STREQUAL "")
    message(FATAL_ERROR "No commit to date the release by: build it from a git clone or set SOURCE_DATE_EPOCH.")
  endif()
endif()

file(REMOVE ${folder}/SHA256SUMS)
file(GLOB files RELATIVE ${folder} ${folder}/*)
list(SORT files)
set(sums "")
foreach(f ${files})
  file(SHA256 ${folder}/${f} sum)
  string(APPEND sums "${sum}  ${f}\n")
endforeach()
file(WRITE ${folder}/SHA256SUMS "${sums}")
list(APPEND files SHA256SUMS)
list(SORT files)

set(entries "")
foreach(f ${files})
  if(f MATCHES "\\.exe$")
    file(CHMOD ${folder}/${f} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD ${folder}/${f} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
  list(APPEND entries ${top}/${f})
endforeach()
execute_process(COMMAND touch -d @${epoch} ${entries} WORKING_DIRECTORY ${staging} COMMAND_ERROR_IS_FATAL ANY)

# -X: no extra fields (user, group, Unix times); -D: no folder entries. A
# zip's times are local times, so the zone is fixed.
find_program(ZIP_PROGRAM zip)
if(NOT ZIP_PROGRAM)
  message(FATAL_ERROR "The release zip needs Info-ZIP's zip (apt-get install zip).")
endif()
file(REMOVE ${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_PROGRAM} -X -D -9 -q ${zip} ${entries}
                WORKING_DIRECTORY ${staging} COMMAND_ERROR_IS_FATAL ANY)

file(SHA256 ${zip} zip_sum)
cmake_path(GET zip FILENAME zip_name)
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/${zip_name}.sha256 "${zip_sum}  ${zip_name}\n")
message(STATUS "SHA-256 of ${zip_name}: ${zip_sum}")
