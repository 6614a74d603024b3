# Helpers that turn each source folder into one OBJECT library and link all of them.
set(VEXRA_SUBSYSTEMS "" CACHE INTERNAL "")
set(VEXRA_WARNINGS -Wall -Wextra -Werror)

function(vexra_subsystem name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${dir}/${ex})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_library(${name} OBJECT ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE ${VEXRA_WARNINGS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(${name} PUBLIC Boost::log Boost::log_setup Boost::thread Boost::filesystem
                                       Boost::system Boost::regex Boost::date_time Threads::Threads ${CMAKE_DL_LIBS})
  set(VEXRA_SUBSYSTEMS ${VEXRA_SUBSYSTEMS} ${name} CACHE INTERNAL "")
endfunction()

# OBJECT libraries hand their objects only to targets that link them directly, so every
# executable links every subsystem.
function(vexra_link_subsystems target)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(${target} PRIVATE ${VEXRA_WARNINGS})
  target_link_libraries(${target} PRIVATE ${VEXRA_SUBSYSTEMS} Boost::log Boost::log_setup Boost::thread
                        Boost::filesystem Boost::system Boost::regex Boost::date_time Threads::Threads ${CMAKE_DL_LIBS})
endfunction()
