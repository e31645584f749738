# Helpers that keep the layout of the tree and the build in step.
#
# Every unit of the layers' map (engine/, sound/, shell/base/, ...) is one static library of the
# .cpp files below it (cmake/VeskLayers.cmake). The game's libraries see the source root as their
# include path and nothing of SDL, OpenGL, ENet or SQLite: those belong to the platform/ libraries
# alone.

set(VESK_GAME_LIBRARIES "")
set(VESK_PLATFORM_LIBRARIES "")

# vesk_subsystem_library(name): a folder the layers' map does not name yet, as one library.
function(vesk_subsystem_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  # The program's entry point (shell/startup/) belongs to the executable alone.
  list(FILTER srcs EXCLUDE REGEX "/program_entry\\.cpp$")
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set(VESK_GAME_LIBRARIES ${VESK_GAME_LIBRARIES} ${name} PARENT_SCOPE)
endfunction()

# vesk_platform_library(name DEPS <private deps>...): platform/<folder> as library platform_<folder>.
function(vesk_platform_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  # The program's entry point belongs to the executable alone.
  list(FILTER srcs EXCLUDE REGEX "/program_entry\\.cpp$")
  if(NOT srcs)
    return()
  endif()
  add_library(platform_${folder} STATIC ${srcs})
  target_include_directories(platform_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(platform_${folder} PRIVATE ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY VESK_PLATFORM_LIBRARIES platform_${folder})
endfunction()

# The game's libraries as the programs link them (vesk_game): every unit's library in layer order,
# highest first, so that a one-pass link meets each library before the ones it calls (each unit's
# library also links the units below it, and CMake repeats the units of one layer that call one
# another); then a subsystem library of no layer, and the platform libraries as one link group (one
# unit, whose libraries call one another either way).
function(vesk_finish_game_libraries)
  get_property(plat GLOBAL PROPERTY VESK_PLATFORM_LIBRARIES)
  set(units "")
  foreach(target IN LISTS VESK_UNIT_TARGETS)
    if(NOT target STREQUAL "platform")
      list(APPEND units ${target})
    endif()
  endforeach()
  list(REVERSE units)
  set(others ${VESK_GAME_LIBRARIES})
  if(units)
    list(REMOVE_ITEM others ${units})
  endif()
  list(JOIN plat "," joined)
  add_library(vesk_game INTERFACE)
  target_link_libraries(vesk_game INTERFACE ${units} ${others} "$<LINK_GROUP:RESCAN,${joined}>"
                        PkgConfig::PHYSFS ZLIB::ZLIB Threads::Threads ${CMAKE_DL_LIBS})
  foreach(lib IN LISTS VESK_GAME_LIBRARIES)
    target_link_libraries(${lib} PUBLIC PkgConfig::PHYSFS)
  endforeach()
  set(VESK_GAME_LIBRARIES ${VESK_GAME_LIBRARIES} PARENT_SCOPE)
endfunction()

# Every header of the game and platform folders must compile on its own.
function(vesk_header_check)
  set(dirs ${VESK_SUBSYSTEMS} platform)
  set(gen_dir ${CMAKE_BINARY_DIR}/header_check)
  set(gen_srcs "")
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(FILTER hdrs EXCLUDE REGEX "/internal/")
    foreach(h IN LISTS hdrs)
      string(MAKE_C_IDENTIFIER ${h} id)
      set(out ${gen_dir}/${id}.cpp)
      if(NOT EXISTS ${out})
        file(WRITE ${out} "#include \"${h}\"\n")
      endif()
      list(APPEND gen_srcs ${out})
    endforeach()
  endforeach()
  if(gen_srcs)
    add_library(vesk_header_check OBJECT ${gen_srcs})
    target_include_directories(vesk_header_check PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(vesk_header_check PRIVATE PkgConfig::PHYSFS)
  endif()
endfunction()

# vesk_quick_link(<program> [NO_DEBUG | UNCOMPRESSED]): how a test program, benchmark, check or
# build tool links: its debug sections with zstd where the linker can (VESK_ZSTD_DEBUG); with
# NO_DEBUG none at all (a program nobody steps through: each unit linked alone, and the benchmarks
# and the data kit without VESK_FULL_DEBUG_LINKS); with UNCOMPRESSED as they are, for the game,
# which valgrind must read (valgrind 3.19 reads zlib's sections but not zstd's, and the zlib
# compression is most of a link's time) and which the test programs of whole runs wait for. The
# linker still reads the objects' debug sections for its messages, so an undefined symbol is
# still reported with its file and line.
function(vesk_quick_link name)
  cmake_parse_arguments(ARG "NO_DEBUG;UNCOMPRESSED" "" "" ${ARGN})
  if(ARG_NO_DEBUG)
    target_link_options(${name} PRIVATE -Wl,--strip-debug)
  elseif(ARG_UNCOMPRESSED)
    if(VESK_ZSTD_LINK_OPTION)
      target_link_options(${name} PRIVATE -Wl,--compress-debug-sections=none)
    endif()
  elseif(VESK_ZSTD_LINK_OPTION)
    target_link_options(${name} PRIVATE ${VESK_ZSTD_LINK_OPTION})
  endif()
endfunction()
