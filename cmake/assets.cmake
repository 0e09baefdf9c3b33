# Gathers everything the game loads in assets/ beside the executables.
set(asset_dir ${CMAKE_BINARY_DIR}/assets)
set(asset_outputs)

macro(ringfall_copy_asset source name)
  add_custom_command(OUTPUT ${asset_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${asset_dir}/${name}
    DEPENDS ${source} COMMENT "Copying ${name}")
  list(APPEND asset_outputs ${asset_dir}/${name})
endmacro()

file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/*)
list(FILTER asset_names EXCLUDE REGEX "^audio/|README")
foreach(name IN LISTS asset_names)
  ringfall_copy_asset(${CMAKE_SOURCE_DIR}/assets/${name} ${name})
endforeach()

foreach(font Play-Regular.ttf Play-Bold.ttf wqy-microhei.ttc)
  find_file(RINGFALL_FONT_${font} ${font} REQUIRED
    PATHS /usr/share/fonts/truetype PATH_SUFFIXES play wqy)
  ringfall_copy_asset(${RINGFALL_FONT_${font}} fonts/${font})
endforeach()

add_custom_target(ringfall_assets ALL DEPENDS ${asset_outputs})
add_dependencies(ringfall_assets ringfall_sounds)
install(DIRECTORY ${asset_dir} DESTINATION . MESSAGE_NEVER)
