# Turns the sources under assets/ into <build>/assets: PNG art, WAV sounds, voices and music, the font,
# and manifest.txt, written last, which the game checks at start-up. One command per output, so an edit
# rebuilds only what it touches.

set(RS_ASSET_SRC ${PROJECT_SOURCE_DIR}/assets)
set(RS_ASSET_OUT ${PROJECT_BINARY_DIR}/assets)

find_program(RS_RSVG_CONVERT rsvg-convert)
if(NOT RS_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: install the Debian package librsvg2-bin (scripts/install-deps.sh)")
endif()
find_program(RS_OPTIPNG optipng)
if(NOT RS_OPTIPNG)
  message(FATAL_ERROR "optipng not found: install the Debian package optipng (scripts/install-deps.sh)")
endif()
find_file(RS_FONT_FILE DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
if(NOT RS_FONT_FILE)
  message(FATAL_ERROR "DejaVuSans-Bold.ttf not found: install the Debian package fonts-dejavu-core (scripts/install-deps.sh)")
endif()

file(MAKE_DIRECTORY ${RS_ASSET_OUT}/art ${RS_ASSET_OUT}/sounds ${RS_ASSET_OUT}/voice ${RS_ASSET_OUT}/music
     ${RS_ASSET_OUT}/fonts ${PROJECT_BINARY_DIR}/assets-work)

set(RS_ASSET_FILES "")    # every output, for the manifest's dependencies
set(RS_ASSET_LIST "")     # "<kind> <name> <path>" lines, for the manifest tool
set(RS_ART_PNGS "")

# Sample rates, per folder. Speech and the chiptune music hold nothing audible above 8 kHz; an effect whose
# sparkle lies higher asks for more with a `samplerate` line in its recipe (see tools/README.md).
set(RS_SOUND_RATE 16000)
set(RS_MUSIC_RATE 16000)
set(RS_VOICE_RATE 16000)

# --- art -----------------------------------------------------------------------------------------------
# optipng recompresses losslessly; -nc -nb keep the 8-bit RGBA layout rsvg-convert writes, so every PNG
# decodes to the same pixels in the same format as before.
file(GLOB_RECURSE RS_ART_SVGS CONFIGURE_DEPENDS ${RS_ASSET_SRC}/art/*.svg)
list(SORT RS_ART_SVGS)
set(RS_ART_STEMS "")
foreach(svg ${RS_ART_SVGS})
  file(RELATIVE_PATH rel ${RS_ASSET_SRC}/art ${svg})
  if(rel MATCHES "^world/")
    set(kind sprite)
  elseif(rel MATCHES "^ui/")
    set(kind ui)
  else()
    message(FATAL_ERROR "assets/art/${rel}: art belongs under assets/art/world/ or assets/art/ui/")
  endif()
  get_filename_component(stem ${svg} NAME_WE)
  if(NOT stem MATCHES "^[a-z0-9_]+$")
    message(FATAL_ERROR "assets/art/${rel}: stems are snake_case (a-z, 0-9, _)")
  endif()
  list(FIND RS_ART_STEMS ${stem} seen)
  if(NOT seen EQUAL -1)
    message(FATAL_ERROR "Duplicate art stem '${stem}': assets/art/${RS_ART_FROM_${stem}} and assets/art/${rel}")
  endif()
  list(APPEND RS_ART_STEMS ${stem})
  set(RS_ART_FROM_${stem} ${rel})
  set(png ${RS_ASSET_OUT}/art/${stem}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${RS_RSVG_CONVERT} -o ${png} ${svg}
    COMMAND ${RS_OPTIPNG} -quiet -o2 -nc -nb -strip all ${png}
    DEPENDS ${svg}
    COMMENT "Rasterising ${rel}"
    VERBATIM)
  list(APPEND RS_ART_PNGS ${png})
  list(APPEND RS_ASSET_FILES ${png})
  string(APPEND RS_ASSET_LIST "${kind} ${stem} art/${stem}.png\n")
endforeach()

# --- synthesised sounds and music -----------------------------------------------------------------------
function(rs_add_recipes folder kind rate)
  file(GLOB recipes CONFIGURE_DEPENDS ${RS_ASSET_SRC}/${folder}/*.txt)
  list(SORT recipes)
  foreach(recipe ${recipes})
    get_filename_component(name ${recipe} NAME_WE)
    set(wav ${RS_ASSET_OUT}/${folder}/${name}.wav)
    add_custom_command(OUTPUT ${wav}
      COMMAND $<TARGET_FILE:rs_synth> render ${recipe} ${wav} --rate ${rate}
      DEPENDS ${recipe} rs_synth
      COMMENT "Synthesising ${folder}/${name}"
      VERBATIM)
    list(APPEND RS_ASSET_FILES ${wav})
    string(APPEND RS_ASSET_LIST "${kind} ${name} ${folder}/${name}.wav\n")
  endforeach()
  set(RS_ASSET_FILES ${RS_ASSET_FILES} PARENT_SCOPE)
  set(RS_ASSET_LIST "${RS_ASSET_LIST}" PARENT_SCOPE)
endfunction()
rs_add_recipes(sounds sound ${RS_SOUND_RATE})
rs_add_recipes(music music ${RS_MUSIC_RATE})

# --- voice lines ----------------------------------------------------------------------------------------
# One lines file per language: lines.txt is English (clips "<index>"), lines.<code>.txt another language
# (clips "<code>_<index>"); every language holds the same indices as English, 0 to the last without a gap.
# Each file is read here, so each line's text sits in its own command: editing one line re-speaks only it.
# SVOX Pico speaks at 16 kHz; the normalise step trims, shortens Pico's long pauses between sentences,
# resamples to RS_VOICE_RATE and levels every language to the same loudness.
find_program(RS_PICO2WAVE pico2wave)
if(NOT RS_PICO2WAVE)
  message(FATAL_ERROR "pico2wave not found: install SVOX Pico (Debian non-free libttspico-utils and libttspico-data) with scripts/install-deps.sh")
endif()
# The language codes the build knows, and the Pico voice that speaks each.
set(RS_VOICE_PICO_en en-US)
set(RS_VOICE_PICO_de de-DE)
set(RS_VOICE_PICO_es es-ES)
set(RS_VOICE_PICO_fr fr-FR)
set(RS_VOICE_PICO_it it-IT)

# Reads one lines file into rs_voice_<lang>_indices and adds a command per line.
function(rs_add_voice_language lang file prefix)
  file(RELATIVE_PATH rel ${RS_ASSET_SRC} ${file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  if(NOT DEFINED RS_VOICE_PICO_${lang})
    message(FATAL_ERROR "assets/${rel}: no voice speaks the language '${lang}' (cmake/assets.cmake lists them)")
  endif()
  file(STRINGS ${file} raw ENCODING UTF-8)
  set(seen "")
  foreach(entry IN LISTS raw)
    if(entry MATCHES "^[ \t]*$" OR entry MATCHES "^#")
      continue()
    endif()
    if(NOT entry MATCHES "^([0-9]+)\t([^\t]+)$")
      message(FATAL_ERROR "assets/${rel}: expected '<index><TAB><text>', found: ${entry}")
    endif()
    set(index ${CMAKE_MATCH_1})
    set(text "${CMAKE_MATCH_2}")
    list(FIND seen ${index} at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "assets/${rel}: voice ${index} is listed twice")
    endif()
    list(APPEND seen ${index})
    set(raw_wav ${PROJECT_BINARY_DIR}/assets-work/voice_${prefix}${index}.wav)
    set(wav ${RS_ASSET_OUT}/voice/${prefix}${index}.wav)
    add_custom_command(OUTPUT ${wav}
      COMMAND ${RS_PICO2WAVE} -l ${RS_VOICE_PICO_${lang}} -w ${raw_wav} "${text}"
      COMMAND $<TARGET_FILE:rs_synth> normalise ${raw_wav} ${wav} --rate ${RS_VOICE_RATE} --max-pause 0.5
      DEPENDS rs_synth
      COMMENT "Speaking voice ${prefix}${index}"
      VERBATIM)
    list(APPEND RS_ASSET_FILES ${wav})
    string(APPEND RS_ASSET_LIST "voice ${prefix}${index} voice/${prefix}${index}.wav\n")
  endforeach()
  list(LENGTH seen count)
  if(count EQUAL 0)
    message(FATAL_ERROR "assets/${rel} holds no voice lines")
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(FIND seen ${i} at)
    if(at EQUAL -1)
      message(FATAL_ERROR "assets/${rel}: voice indices must run 0 to ${last} without a gap; ${i} is missing")
    endif()
  endforeach()
  set(rs_voice_${lang}_count ${count} PARENT_SCOPE)
  set(RS_ASSET_FILES ${RS_ASSET_FILES} PARENT_SCOPE)
  set(RS_ASSET_LIST "${RS_ASSET_LIST}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS ${RS_ASSET_SRC}/voice/lines.txt)
  message(FATAL_ERROR "assets/voice/lines.txt is missing")
endif()
rs_add_voice_language(en ${RS_ASSET_SRC}/voice/lines.txt "")
file(GLOB rs_voice_translations CONFIGURE_DEPENDS ${RS_ASSET_SRC}/voice/lines.*.txt)
list(SORT rs_voice_translations)
foreach(file ${rs_voice_translations})
  get_filename_component(name ${file} NAME)
  if(NOT name MATCHES "^lines\\.([a-z][a-z])\\.txt$")
    message(FATAL_ERROR "assets/voice/${name}: a translation is named lines.<two-letter code>.txt")
  endif()
  set(lang ${CMAKE_MATCH_1})
  if(lang STREQUAL "en")
    message(FATAL_ERROR "assets/voice/${name}: English is lines.txt")
  endif()
  rs_add_voice_language(${lang} ${file} "${lang}_")
  if(NOT rs_voice_${lang}_count EQUAL rs_voice_en_count)
    message(FATAL_ERROR "assets/voice/${name}: holds ${rs_voice_${lang}_count} lines but lines.txt holds ${rs_voice_en_count}; every language has every line")
  endif()
endforeach()

# --- font -----------------------------------------------------------------------------------------------
set(rs_font ${RS_ASSET_OUT}/fonts/DejaVuSans-Bold.ttf)
add_custom_command(OUTPUT ${rs_font}
  COMMAND ${CMAKE_COMMAND} -E copy ${RS_FONT_FILE} ${rs_font}
  DEPENDS ${RS_FONT_FILE}
  COMMENT "Copying the font"
  VERBATIM)
list(APPEND RS_ASSET_FILES ${rs_font})
string(APPEND RS_ASSET_LIST "font DejaVuSans-Bold fonts/DejaVuSans-Bold.ttf\n")

# --- manifest, last -------------------------------------------------------------------------------------
set(rs_manifest_list ${PROJECT_BINARY_DIR}/assets-work/manifest-list.txt)
file(GENERATE OUTPUT ${rs_manifest_list} CONTENT "${RS_ASSET_LIST}")
add_custom_command(OUTPUT ${RS_ASSET_OUT}/manifest.txt
  COMMAND $<TARGET_FILE:rs_manifest> ${rs_manifest_list} ${RS_ASSET_OUT} ${RS_ASSET_OUT}/manifest.txt
  DEPENDS ${RS_ASSET_FILES} ${rs_manifest_list} rs_manifest
  COMMENT "Writing the asset manifest"
  VERBATIM)
add_custom_target(assets ALL DEPENDS ${RS_ASSET_OUT}/manifest.txt)

# --- contact sheet (on request) -------------------------------------------------------------------------
find_program(RS_MONTAGE montage)
if(RS_MONTAGE)
  if(RS_ART_PNGS)
    add_custom_target(contact_sheet
      COMMAND ${RS_MONTAGE} -label %t ${RS_ART_PNGS} -font ${RS_FONT_FILE} -pointsize 14
              -geometry 192x192>+10+10 -tile 8x -texture pattern:checkerboard -background none -depth 8
              ${PROJECT_BINARY_DIR}/contact-sheet.png
      DEPENDS ${RS_ART_PNGS}
      BYPRODUCTS ${PROJECT_BINARY_DIR}/contact-sheet.png
      COMMENT "Writing contact-sheet.png"
      VERBATIM)
  else()
    add_custom_target(contact_sheet COMMAND ${CMAKE_COMMAND} -E echo "contact_sheet: no art under assets/art yet")
  endif()
else()
  add_custom_target(contact_sheet
    COMMAND ${CMAKE_COMMAND} -E echo "contact_sheet needs ImageMagick's montage: install the Debian package imagemagick"
    COMMAND ${CMAKE_COMMAND} -E false)
endif()
