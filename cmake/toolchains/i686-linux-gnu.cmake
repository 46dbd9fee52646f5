# Debian's i686 cross compiler (g++-i686-linux-gnu). The floating-point
# flags this processor needs are set by the project itself.
set(qs_triplet i686-linux-gnu)
set(qs_processor i686)
set(qs_multiarch i386-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
