# The assets that are copied rather than made. Leaves their paths in `copied_assets`.

set(copied_assets "")

macro(copy_asset source name)
  add_custom_command(
    OUTPUT ${GRIMBLETON_ASSET_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${GRIMBLETON_ASSET_DIR}/${name}
    DEPENDS ${source}
    COMMENT "Copying ${name}"
    VERBATIM)
  list(APPEND copied_assets ${GRIMBLETON_ASSET_DIR}/${name})
endmacro()

# `folder` is where the Debian package keeps the font, below fonts/truetype.
macro(copy_font name folder package)
  find_file(GRIMBLETON_FONT_${name} ${name}.ttf
    PATHS /usr/share /usr/local/share
    PATH_SUFFIXES fonts/truetype/${folder}
    NO_CMAKE_FIND_ROOT_PATH)
  if(NOT GRIMBLETON_FONT_${name})
    message(FATAL_ERROR "The font ${name}.ttf was not found. Install the package ${package}, "
                        "or give its path with -DGRIMBLETON_FONT_${name}=FILE.")
  endif()
  copy_asset(${GRIMBLETON_FONT_${name}} ${name}.ttf)
endmacro()

copy_font(RobotoCondensed-Bold roboto/unhinted fonts-roboto-unhinted)
copy_font(NanumSquareRoundB nanum fonts-nanum)
copy_font(NotoSans-Bold noto fonts-noto-core)

set(source_dir ${PROJECT_SOURCE_DIR}/assets)
# The texts, and the pages that the desktop opens in the browser in place of web pages.
file(GLOB texts CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/text/*.json
     ${source_dir}/pages/*.css ${source_dir}/pages/*/*.html)
foreach(text IN LISTS texts)
  copy_asset(${source_dir}/${text} ${text})
endforeach()
