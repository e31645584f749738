# The game's libraries follow the layers of tools/layers/layers.txt: one static library per unit,
# read from the map at configure time (editing the map configures again), so that a unit added
# there becomes a library.
#
# - A unit's library is built from every .cpp below its folder but those of the units in its
#   subfolders (shell/ leaves out shell/base/, shell/startup/, shell/screens/). Its name is the
#   folder's with "/" as "_": engine, shell_base, match_state, frontend_ui, ...; platform/ is the
#   interface library `platform` over the platform_* libraries as one link group (the units link
#   that group).
# - Each links PUBLIC the units it may use: every unit of a lower layer and the other units of its
#   own layer. Which way the units of one layer point is the layer check's to say (no circles
#   between units); static libraries may name each other both ways.
# - vesk_layer_links (not built by default unless VESK_LAYERED_LINKS is on) links each unit alone:
#   one small program per unit of every object of the unit, a main that calls nothing, and only the
#   libraries the unit may use, so that every call the unit makes upward is an undefined symbol.
#   scripts/layer_link_gaps.py lists them per unit.

set(VESK_LAYER_MAP ${CMAKE_SOURCE_DIR}/tools/layers/layers.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VESK_LAYER_MAP})

# vesk_unit_target(<folder> <out var>): the library name of a unit folder (without its last "/").
function(vesk_unit_target folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# vesk_read_layers(): VESK_UNITS (unit folders, in the order of the map) and, for each,
# VESK_UNIT_LAYER_<target> (its layer number).
macro(vesk_read_layers)
  set(VESK_UNITS "")
  file(STRINGS ${VESK_LAYER_MAP} _vesk_lines REGEX "^layer[ \t]")
  foreach(_line IN LISTS _vesk_lines)
    string(REGEX REPLACE ":.*$" "" _head "${_line}")
    string(REGEX MATCHALL "[^ \t]+" _words "${_head}")
    list(POP_FRONT _words _keyword _layer)
    foreach(_word IN LISTS _words)
      string(REGEX REPLACE "/+$" "" _folder "${_word}")
      vesk_unit_target(${_folder} _target)
      list(APPEND VESK_UNITS ${_folder})
      set(VESK_UNIT_LAYER_${_target} ${_layer})
    endforeach()
  endforeach()
  if(NOT VESK_UNITS)
    message(FATAL_ERROR "${VESK_LAYER_MAP} names no unit")
  endif()
endmacro()

# The .cpp files of a unit: below its folder, less those of the units in its subfolders.
function(vesk_unit_sources folder out)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  # The program's entry point (shell/startup/) belongs to the executable alone.
  list(FILTER srcs EXCLUDE REGEX "/program_entry\\.cpp$")
  foreach(other IN LISTS VESK_UNITS)
    string(FIND "${other}" "${folder}/" at)
    if(at EQUAL 0)
      set(kept "")
      foreach(src IN LISTS srcs)
        string(FIND "${src}" "${CMAKE_SOURCE_DIR}/${other}/" inside)
        if(NOT inside EQUAL 0)
          list(APPEND kept ${src})
        endif()
      endforeach()
      set(srcs ${kept})
    endif()
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# vesk_unit_libraries(): a library per unit of the map, linked by layer. Sets VESK_GAME_LIBRARIES
# (the static unit libraries) and VESK_UNIT_TARGETS (every unit's target, platform's included).
macro(vesk_unit_libraries)
  vesk_read_layers()
  get_property(_vesk_platform GLOBAL PROPERTY VESK_PLATFORM_LIBRARIES)
  # The platform libraries are one unit, whose libraries call one another either way (the window
  # layer's program options the platform services, the device the window layer): one link group.
  list(JOIN _vesk_platform "," _vesk_platform_joined)
  set(_vesk_platform_group "$<LINK_GROUP:RESCAN,${_vesk_platform_joined}>")
  set(VESK_UNIT_TARGETS "")
  foreach(_folder IN LISTS VESK_UNITS)
    vesk_unit_target(${_folder} _target)
    list(APPEND VESK_UNIT_TARGETS ${_target})
    if(_folder STREQUAL "platform")
      add_library(platform INTERFACE)
      target_link_libraries(platform INTERFACE ${_vesk_platform_group})
      continue()
    endif()
    vesk_unit_sources(${_folder} _srcs)
    if(_srcs)
      add_library(${_target} STATIC ${_srcs})
      target_include_directories(${_target} PUBLIC ${CMAKE_SOURCE_DIR})
      target_link_libraries(${_target} PUBLIC PkgConfig::PHYSFS ZLIB::ZLIB Threads::Threads
                            ${CMAKE_DL_LIBS})
      list(APPEND VESK_GAME_LIBRARIES ${_target})
    else()
      # A unit of headers alone: its users still get the units below it.
      add_library(${_target} INTERFACE)
      target_include_directories(${_target} INTERFACE ${CMAKE_SOURCE_DIR})
    endif()
  endforeach()
  # What each unit may use: the units of lower layers and the others of its own layer.
  foreach(_target IN LISTS VESK_UNIT_TARGETS)
    set(_uses "")
    set(_platform_uses "")
    foreach(_other IN LISTS VESK_UNIT_TARGETS)
      if(NOT _other STREQUAL _target AND
         VESK_UNIT_LAYER_${_other} LESS_EQUAL VESK_UNIT_LAYER_${_target})
        # The platform libraries as their group, as the game's programs link them (vesk_game).
        if(_other STREQUAL "platform")
          set(_platform_uses ${_vesk_platform_group})
        else()
          list(APPEND _uses ${_other})
        endif()
      endif()
    endforeach()
    # Highest first, so that a one-pass link meets a library before the ones it calls; the platform
    # libraries' group last.
    list(REVERSE _uses)
    list(APPEND _uses ${_platform_uses})
    set_property(TARGET ${_target} PROPERTY VESK_UNIT_USES ${_uses})
    get_target_property(_type ${_target} TYPE)
    if(_target STREQUAL "platform")
    elseif(_type STREQUAL "INTERFACE_LIBRARY")
      target_link_libraries(${_target} INTERFACE ${_uses})
    else()
      target_link_libraries(${_target} PUBLIC ${_uses})
    endif()
  endforeach()
  # A subsystem folder of the game that the map does not name yet still builds, on its own.
  foreach(_sub IN LISTS VESK_SUBSYSTEMS)
    list(FIND VESK_UNITS ${_sub} _known)
    if(_known EQUAL -1 AND EXISTS ${CMAKE_SOURCE_DIR}/${_sub})
      message(WARNING "${_sub}/ has no line in ${VESK_LAYER_MAP}: built as a library of no layer")
      vesk_subsystem_library(${_sub})
    endif()
  endforeach()
endmacro()

# The unit of a test folder's name (tests/<name>/): the unit whose target has that name, or "".
function(vesk_unit_of_test name out)
  set(${out} "" PARENT_SCOPE)
  if(TARGET ${name} AND DEFINED VESK_UNIT_LAYER_${name})
    set(${out} ${name} PARENT_SCOPE)
  endif()
endfunction()

# vesk_layer_link_targets(): layer_link_<unit> for every unit, and vesk_layer_links over them all.
function(vesk_layer_link_targets)
  set(main ${CMAKE_BINARY_DIR}/layer_links/layer_link_main.cpp)
  if(NOT EXISTS ${main})
    file(WRITE ${main}
         "// Links a unit of the game alone: nothing here calls it, every object of it is linked.\n"
         "int main() { return 0; }\n")
  endif()
  set(all "")
  foreach(target IN LISTS VESK_UNIT_TARGETS)
    if(target STREQUAL "platform")
      get_property(libs GLOBAL PROPERTY VESK_PLATFORM_LIBRARIES)
    else()
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL "STATIC_LIBRARY")
        continue()
      endif()
      set(libs ${target})
    endif()
    set(objects "")
    foreach(lib IN LISTS libs)
      list(APPEND objects $<TARGET_OBJECTS:${lib}>)
    endforeach()
    set(exe layer_link_${target})
    add_executable(${exe} ${main} ${objects})
    if(target STREQUAL "platform")
      # The platform libraries' own dependencies (SDL, OpenGL, ENet, ...) come with them.
      target_link_libraries(${exe} PRIVATE ${libs})
    else()
      get_target_property(uses ${target} VESK_UNIT_USES)
      target_link_libraries(${exe} PRIVATE ${uses} PkgConfig::PHYSFS ZLIB::ZLIB Threads::Threads
                            ${CMAKE_DL_LIBS})
    endif()
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer_links)
    # Linked for its undefined symbols alone and never run: no debug sections to write.
    vesk_quick_link(${exe} NO_DEBUG)
    if(NOT VESK_LAYERED_LINKS)
      set_target_properties(${exe} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
    list(APPEND all ${exe})
  endforeach()
  if(VESK_LAYERED_LINKS)
    add_custom_target(vesk_layer_links ALL DEPENDS ${all})
  else()
    add_custom_target(vesk_layer_links DEPENDS ${all})
  endif()
endfunction()
