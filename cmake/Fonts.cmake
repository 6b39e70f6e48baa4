# Copies the fonts beside the data, where the programs look for them.
foreach(font OpenSans-Regular OpenSans-Semibold OldStandard-Bold OldStandard-Italic)
  find_file(${font}_FILE ${font}.ttf PATHS /usr/share/fonts/truetype /usr/local/share/fonts
            PATH_SUFFIXES open-sans fonts-oldstandard NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  configure_file(${${font}_FILE} ${PROJECT_BINARY_DIR}/fonts/${font}.ttf COPYONLY)
endforeach()
