# The suite loads the built stand-in and its variants, and lists exports with nm.
add_dependencies(${name} vexra_standin_all)
target_compile_definitions(${name} PRIVATE VEXRA_STANDIN_DIR="${CMAKE_BINARY_DIR}/standin" VEXRA_NM="${CMAKE_NM}")
target_link_libraries(${name} PRIVATE Boost::headers)
