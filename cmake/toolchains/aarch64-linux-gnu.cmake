# Debian's arm64 cross compiler (g++-aarch64-linux-gnu).
set(qs_triplet aarch64-linux-gnu)
set(qs_processor aarch64)
set(qs_multiarch aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
