# How the shipped program is built. Included before Boost is found.

# 32-bit x86 too gets 64-bit file offsets: without them stat and open fail with EOVERFLOW on
# files beyond 2 GiB and on file systems with inode numbers beyond 32 bits.
add_compile_definitions(_FILE_OFFSET_BITS=64)
