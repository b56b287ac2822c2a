# Run with -P: turns each NAME.png in IMAGE_DIR into the byte array resources::png::NAME, declared
# in OUTPUT.h and defined in OUTPUT.cpp.
file(GLOB images "${IMAGE_DIR}/*.png")
foreach(image IN LISTS images)
  get_filename_component(name "${image}" NAME_WE)
  file(SIZE "${image}" size)
  file(READ "${image}" hex HEX)
  string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
  string(APPEND declarations "extern const unsigned char ${name}[${size}];\n")
  string(APPEND definitions "extern const unsigned char ${name}[${size}] = {${bytes}};\n")
endforeach()
file(WRITE "${OUTPUT}.h" "#pragma once\nnamespace resources::png {\n${declarations}}\n")
file(WRITE "${OUTPUT}.cpp" "namespace resources::png {\n${definitions}}\n")
