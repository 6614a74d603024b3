# How the shipped program is built and laid out: large-file interfaces, Boost and the C++
# runtime linked in from their static archives, a dynamic symbol table that holds only the
# names the toolkit's users look up, and the install rule. Included before Boost is found.

option(VEXRA_STATIC_BOOST "Link Boost from its static archives" ON)
option(VEXRA_STATIC_RUNTIME "Link libstdc++ and libgcc into the executable" ON)

# 32-bit x86 too gets 64-bit file offsets: without them stat and open fail with EOVERFLOW on
# files beyond 2 GiB and on file systems with inode numbers beyond 32 bits.
add_compile_definitions(_FILE_OFFSET_BITS=64)

# Every shared library costs the loader time and pages at each start, and Boost.Regex alone
# pulls in three ICU libraries. The static archives hand over only the members we use. glibc
# stays shared: the feature library is opened with dlopen.
if(VEXRA_STATIC_BOOST)
  set(Boost_USE_STATIC_LIBS ON)
else()
  add_compile_definitions(BOOST_LOG_DYN_LINK)
endif()

# What the program's dynamic symbol table holds: every data object defined in these
# namespaces, and these functions.
set(VEXRA_EXPORTED_NAMESPACES
    zol::core::xml::tags
    zol::core::xml::categories
    zol::core::xml::identifiers
    zol::interfaces::zoli::jobs
    zol::interfaces::zoli::xml
    zol::features
    zol::core::global_logging)
set(VEXRA_EXPORTED_FUNCTIONS
    "zol::core::AsyncEngine::ioSender(int)"
    "zol::core::AsyncEngine::ioCallback(int)")

# Links `target` as the shipped program and installs it in the product folder.
function(vexra_ship target)
  set(request ${CMAKE_BINARY_DIR}/${target}-exports.txt)
  set(list ${CMAKE_BINARY_DIR}/${target}.dynlist)
  set(lines "")
  foreach(ns IN LISTS VEXRA_EXPORTED_NAMESPACES)
    string(APPEND lines "namespace ${ns}\n")
  endforeach()
  foreach(fn IN LISTS VEXRA_EXPORTED_FUNCTIONS)
    string(APPEND lines "function ${fn}\n")
  endforeach()
  foreach(lib IN LISTS VEXRA_SUBSYSTEMS)
    string(APPEND lines "object $<JOIN:$<TARGET_OBJECTS:${lib}>,\nobject >\n")
  endforeach()
  file(GENERATE OUTPUT ${request} CONTENT "${lines}")
  # The objects are built before the link step, so the list is made anew right before it.
  add_custom_command(TARGET ${target} PRE_LINK
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DREQUEST=${request} -DOUTPUT=${list}
            -P ${CMAKE_SOURCE_DIR}/cmake/DynamicSymbols.cmake
    VERBATIM)
  target_link_options(${target} PRIVATE -Wl,--dynamic-list=${list})
  # The sanitizers' own runtimes expect the shared C++ runtime.
  if(VEXRA_STATIC_RUNTIME AND NOT VEXRA_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  # The configuration file is made by the program at its first run, so the executable is
  # all there is to lay out.
  install(TARGETS ${target} RUNTIME DESTINATION ${VEXRA_INSTALL_DIR})
endfunction()
