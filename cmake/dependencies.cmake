# The outside libraries; packages.txt names the Debian packages that hold them.

find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Widgets DBus Test LinguistTools)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(avcodec REQUIRED IMPORTED_TARGET libavcodec libavutil)
pkg_check_modules(avformat REQUIRED IMPORTED_TARGET libavformat)
pkg_check_modules(pulse REQUIRED IMPORTED_TARGET libpulse)
