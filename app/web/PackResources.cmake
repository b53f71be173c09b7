# Packs the show's resources into the page's data file: the manifest and exactly the files it
# names (a scratch file left in resources/ stays out), under /resources. Run as a build step:
#   cmake -DROOT=<resources folder> -DWORK=<folder> -DPACKAGER=<file_packager> -DOUT=<page folder>
#         -P PackResources.cmake
# The files are staged under WORK/resources and the packager runs inside WORK with relative
# names only: it takes sources as SRC@DST and writes the data file's name into the loader, so an
# absolute path would both break on unusual folder names and make the page depend on where the
# checkout lies. The loader's package id (random per run) becomes a hash of the data, so the
# same resources always give the same bytes.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Resources.cmake")
lume_read_resource_manifest("${ROOT}/manifest.txt" types ids paths)
set(names manifest.txt)
foreach(path IN LISTS paths)
  file(RELATIVE_PATH name "${ROOT}" "${path}")
  if(name MATCHES "^\\.\\./")
    message(FATAL_ERROR "${ROOT}/manifest.txt names ${path}, outside its folder")
  endif()
  list(APPEND names "${name}")
endforeach()
list(REMOVE_DUPLICATES names)

file(REMOVE_RECURSE "${WORK}/resources")
set(arguments "")
foreach(name IN LISTS names)
  get_filename_component(folder "${WORK}/resources/${name}" DIRECTORY)
  file(COPY "${ROOT}/${name}" DESTINATION "${folder}")
  # '@' separates source from destination; the packager reads '@@' as a literal one.
  string(REPLACE "@" "@@" escaped "resources/${name}")
  list(APPEND arguments "${escaped}@/${escaped}")
endforeach()

execute_process(COMMAND "${PACKAGER}" fraglume.data --preload ${arguments} --js-output=fraglume.data.js
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "file_packager failed: ${errors}")
endif()

file(SHA256 "${WORK}/fraglume.data" hash)
file(READ "${WORK}/fraglume.data.js" loader)
string(REGEX REPLACE "\"package_uuid\": \"[^\"]*\"" "\"package_uuid\": \"sha256-${hash}\"" loader "${loader}")
file(WRITE "${WORK}/fraglume.data.js" "${loader}")
file(COPY_FILE "${WORK}/fraglume.data" "${OUT}/fraglume.data" ONLY_IF_DIFFERENT)
