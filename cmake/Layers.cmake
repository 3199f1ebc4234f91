# Layered libraries. Each library sees, besides the system's headers, only
# the folders it owns and those of the libraries it links: its include
# directory in the build tree holds symlinks to its own source folders
# (build/layers/<lib>/game/data/records -> <src>/game/data/records), and
# linking PUBLIC hands a dependency's directory on. An include that points
# the wrong way therefore fails with "No such file or directory".
set(ZS_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)

# zs_layer(<lib> DIRS <folder>... [FILES <header>...] [EXCLUDE <source>...]
#          [SOURCES <source>...] [DEPS <lib>...] [PRIVATE_DEPS <lib>...])
# Builds <lib> from every .cpp under the folders (paths relative to the
# project root), so a new file only has to be created. A folder with no .cpp
# yet (or none at all) gives an interface library that still hands its
# headers and its dependencies on. FILES exposes single headers without
# their folder; SOURCES adds single sources.
function(zs_layer name)
  cmake_parse_arguments(L "" "" "DIRS;FILES;SOURCES;EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  set(include_dir ${ZS_LAYERS_DIR}/${name})
  set(sources)
  foreach(dir ${L_DIRS})
    get_filename_component(parent ${include_dir}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${include_dir}/${dir})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${include_dir}/${dir} SYMBOLIC)
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(header ${L_FILES})
    get_filename_component(parent ${include_dir}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${include_dir}/${header})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${include_dir}/${header} SYMBOLIC)
    endif()
  endforeach()
  foreach(excluded ${L_EXCLUDE})
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${excluded})
  endforeach()
  foreach(source ${L_SOURCES})
    list(APPEND sources ${PROJECT_SOURCE_DIR}/${source})
  endforeach()
  file(MAKE_DIRECTORY ${include_dir})

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_dir})
    target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
    zs_target_options(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_dir})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# Includes are named from the project root; "../" would step around the
# layers, so the engine and the game have none.
function(zs_forbid_parent_includes)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.h ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    foreach(file ${files})
      file(STRINGS ${file} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
      if(hits)
        file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${file})
        message(SEND_ERROR "${shown}: includes with \"../\" are not allowed: ${hits}")
      endif()
    endforeach()
  endforeach()
endfunction()
