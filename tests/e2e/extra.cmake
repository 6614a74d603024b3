# The install test lays out the product folder with this build's own cmake.
target_compile_definitions(${name} PRIVATE VEXRA_CMAKE_COMMAND="${CMAKE_COMMAND}")
