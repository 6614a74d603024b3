# Writes the linker's dynamic list for the program: every data object that the objects define
# in the requested namespaces, by its mangled name, and the requested functions by their
# C++ names. Functions in those namespaces stay out, so the table holds the constants and
# switches but not the thousands of descriptor functions beside them.
# Run as: cmake -DNM=nm -DREQUEST=<file> -DOUTPUT=<file> -P DynamicSymbols.cmake
# The request holds lines "namespace a::b", "function a::f(int)" and "object <path>".

file(STRINGS ${REQUEST} requests)
set(prefixes "")
set(functions "")
set(objects "")
foreach(line IN LISTS requests)
  if(line MATCHES "^namespace (.+)$")
    # The Itanium form of a nested name: _ZN, then each part as its length and its text.
    string(REPLACE "::" ";" parts "${CMAKE_MATCH_1}")
    set(prefix "_ZN")
    foreach(part IN LISTS parts)
      string(LENGTH "${part}" length)
      string(APPEND prefix "${length}${part}")
    endforeach()
    list(APPEND prefixes "${prefix}")
  elseif(line MATCHES "^function (.+)$")
    list(APPEND functions "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^object (.+)$")
    list(APPEND objects "${CMAKE_MATCH_1}")
  endif()
endforeach()

execute_process(COMMAND ${NM} --defined-only --extern-only --format=posix ${objects}
                RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed: ${errors}")
endif()

set(names "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # "<name> <type> <value> <size>"; data objects are B, D, R or V (weak).
  if(NOT line MATCHES "^(_ZN[0-9A-Za-z_]+) ([BDRV]) ")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  foreach(prefix IN LISTS prefixes)
    # A digit starts the next part of the nested name, so "zol::featuresX" is no match.
    if(name MATCHES "^${prefix}[0-9]")
      list(APPEND names "${name}")
      break()
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)

set(text "{\n")
foreach(name IN LISTS names)
  string(APPEND text "  ${name};\n")
endforeach()
if(functions)
  string(APPEND text "  extern \"C++\" {\n")
  foreach(fn IN LISTS functions)
    string(APPEND text "    \"${fn}\";\n")
  endforeach()
  string(APPEND text "  };\n")
endif()
string(APPEND text "};\n")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
