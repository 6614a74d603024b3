# The install test lays out the product folder with this build's own cmake.
target_compile_definitions(${name} PRIVATE VEXRA_CMAKE_COMMAND="${CMAKE_COMMAND}")
# The drive tests run the built vexra against the stand-in feature library and its variants.
add_dependencies(${name} vexra_standin_all)
target_compile_definitions(${name} PRIVATE VEXRA_STANDIN_DIR="${CMAKE_BINARY_DIR}/standin")
