# Every outside library comes from Debian's packages (scripts/install-deps).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)   # takes no version
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d 2.4 REQUIRED)  # target box2d::box2d
find_package(Threads REQUIRED)

if(ZS_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(ZS_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(zstd REQUIRED)  # save files are compressed; target zstd::libzstd_shared
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# protobuf 3.21 ships no CMake config: CMake's own FindProtobuf module gives
# protobuf::libprotobuf, protobuf::protoc and protobuf_generate().
find_package(Protobuf REQUIRED)
find_package(SQLite3 REQUIRED)  # the game server's store; target SQLite::SQLite3
