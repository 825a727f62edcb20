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
cmake_path(GET zip FILENAME zip_name)
set(released ${CPACK_PACKAGE_DIRECTORY}/${zip_name})

# CPack's own zip is never the release, and a release that fails leaves no
# zip: CPack's is removed at once, and so is an earlier run's zip and its
# checksum, so that a failure below leaves nothing for CPack to copy and
# nothing in the build folder that looks like this commit's release.
file(REMOVE ${zip} ${released} ${released}.sha256)
function(fail why)
  file(REMOVE ${zip})
  message(FATAL_ERROR "${why} No release zip was made.")
endfunction()

# The date of every file: SOURCE_DATE_EPOCH if the builder gives one, else
# the commit's own time. Only a clone of this project counts: a copy of its
# files unpacked inside some other repository would take that one's commit.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
  execute_process(COMMAND git -C ${CPACK_WYDANIE_ZRODLA} rev-parse --show-toplevel
                  OUTPUT_VARIABLE top_level OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_status)
  file(REAL_PATH "${CPACK_WYDANIE_ZRODLA}" sources)
  if(git_status EQUAL 0)
    file(REAL_PATH "${top_level}" top_level)
  endif()
  if(git_status EQUAL 0 AND top_level STREQUAL sources)
    execute_process(COMMAND git -C ${CPACK_WYDANIE_ZRODLA} log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    fail("No commit to date the release by: build it from a git clone or set SOURCE_DATE_EPOCH.")
  endif()
elseif(NOT epoch MATCHES "^[0-9]+$")
  fail("SOURCE_DATE_EPOCH must be seconds since 1970, not '${epoch}'.")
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
execute_process(COMMAND touch -d @${epoch} ${entries} WORKING_DIRECTORY ${staging} RESULT_VARIABLE touched)
if(NOT touched EQUAL 0)
  fail("Could not date the files at ${epoch}.")
endif()

# -X: no extra fields (user, group, Unix times); -D: no folder entries. A
# zip's times are local times, so the zone is fixed.
find_program(ZIP_PROGRAM zip)
if(NOT ZIP_PROGRAM)
  fail("The release zip needs Info-ZIP's zip (apt-get install zip).")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_PROGRAM} -X -D -9 -q ${zip} ${entries}
                WORKING_DIRECTORY ${staging} RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
  fail("zip failed (${zipped}).")
endif()

file(SHA256 ${zip} zip_sum)
file(WRITE ${released}.sha256 "${zip_sum}  ${zip_name}\n")
message(STATUS "SHA-256 of ${zip_name}: ${zip_sum}")
