# Each layer's sources see the headers of the layers it links and no
# others. For each case, a source in the layer's folder that includes the
# header is preprocessed as the layer's sources are (its target's include
# directories); the header must be found, or must be missing from the
# include roots, as the table says. A layer that includes a header of a
# layer above it fails to build in just this way.
#   cmake -DSETTINGS=<build>/tests/layers/layers.cmake -P check_layers.cmake

include(${SETTINGS})

#  layer       folder    header                     seen
set(cases
  "kv_platform platform  search/SearchModule.h      no"
  "kv_platform platform  window/Kelvaron.h          no"
  "kv_platform platform  assets/EmbeddedPictures.h  no"
  "kv_search   search    platform/ListBox.h         yes"
  "kv_search   search    window/Kelvaron.h          no"
  "kv_search   search    assets/EmbeddedPictures.h  no"
  "kv_pictures assets    platform/CodePage.h        no"
  "kv_pictures assets    window/Design.h            no"
  "kv_window   window    search/SearchModule.h      yes"
  "kv_window   window    assets/EmbeddedPictures.h  yes"
)

set(failed 0)
foreach(case IN LISTS cases)
  separate_arguments(fields UNIX_COMMAND "${case}")
  list(GET fields 0 layer)
  list(GET fields 1 folder)
  list(GET fields 2 header)
  list(GET fields 3 seen)
  if(NOT DEFINED ${layer}_includes)
    message(FATAL_ERROR "no include directories for ${layer}")
  endif()
  list(TRANSFORM ${layer}_includes PREPEND -I OUTPUT_VARIABLE flags)
  # -include reads the header as the first line of the source would, and
  # searches the working directory first as that line would the source's.
  execute_process(
    COMMAND ${compiler} -std=c++17 -fPIC -E -o /dev/null ${flags} -include ${header} -x c++ /dev/null
    WORKING_DIRECTORY ${source_dir}/${folder}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  string(FIND "${output}" "${header}: No such file" gcc_missing)
  string(FIND "${output}" "'${header}' file not found" clang_missing)
  if(seen STREQUAL "yes" AND status EQUAL 0)
    message(STATUS "ok: ${layer} sees ${header}")
  elseif(seen STREQUAL "no" AND NOT status EQUAL 0 AND (gcc_missing GREATER -1 OR clang_missing GREATER -1))
    message(STATUS "ok: ${layer} does not see ${header}")
  else()
    message(STATUS "FAILED: ${layer} ${header}: expected seen=${seen}\n${output}")
    math(EXPR failed "${failed} + 1")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed} layering case(s) failed")
endif()
