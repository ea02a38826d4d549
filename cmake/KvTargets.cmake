# Helpers for the targets of this project.

# kv_set_warnings(<target>)
# Our warnings on one target of ours; KV_WERROR makes them errors.
function(kv_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${KV_WERROR}>:-Werror>)
endfunction()

# kv_add_layer(<target> <folder> SOURCES <files...> LINKS <targets...>)
# One layer of the program: a static library of the sources in <folder>,
# linked to the layers below it (LINKS). Its sources and whatever links it
# include its headers as "<folder>/X.h". The include root that makes this
# possible is a folder of the build tree that holds only a link named
# <folder>, so a layer's sources find the headers of the layers they link
# and no others: nothing has the whole source tree as an include root.
function(kv_add_layer target folder)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
  qt_add_library(${target} STATIC ${L_SOURCES})
  target_link_libraries(${target} PUBLIC ${L_LINKS})
  set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
  kv_set_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY KV_LAYERS ${target})
endfunction()
