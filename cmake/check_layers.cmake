# Fails when a folder of src/ includes a header of a folder it may not use: each folder may
# include itself and the folders it builds on, nothing above or beside it. Run by the build
# (target quillmere_layers) and by hand with
#   cmake -DSOURCE_DIR=<repo>/src -P cmake/check_layers.cmake
cmake_minimum_required(VERSION 3.25)

# The layers from the bottom up. The file layer knows the operating system's files; the ini
# engine knows text and profile files; the rules model knows the game's keys; the game data
# knows the game's own files; the catalogue names units. The windows stand on ui, the command
# line on the core.
set(uses_files)
set(uses_ini files)
set(uses_rules files ini)
set(uses_gamedata files ini rules)
set(uses_catalogue files ini rules gamedata)
set(uses_cli files ini rules gamedata catalogue)
set(uses_ui files ini rules gamedata catalogue)
set(uses_newunit ${uses_ui} ui)
set(uses_settings ${uses_ui} ui)
set(uses_editor ${uses_ui} ui newunit settings)
set(uses_app ${uses_editor} editor)
set(layers files ini rules gamedata catalogue cli ui newunit settings editor app)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: SOURCE_DIR is not set")
endif()
set(problems "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([a-z]+)/.*$" "\\1" used "${line}")
      if(used STREQUAL layer OR NOT used IN_LIST layers)
        continue()
      endif()
      if(NOT used IN_LIST uses_${layer})
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        string(APPEND problems "  ${shown}: ${line} (${layer} may not use ${used})\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "A folder includes a layer above it or beside it:\n${problems}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
