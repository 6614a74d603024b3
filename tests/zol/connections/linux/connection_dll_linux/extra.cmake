# A small shared library that the connection tests open, built next to the suite.
add_library(connection_test_library SHARED ${CMAKE_CURRENT_LIST_DIR}/fixtures/test_library.c)
set_target_properties(connection_test_library PROPERTIES OUTPUT_NAME vexra_connection_test)
add_dependencies(${name} connection_test_library)
target_compile_definitions(${name} PRIVATE CONNECTION_TEST_LIBRARY="$<TARGET_FILE:connection_test_library>")
