# Puts the page, the program, the asset packs and the icons together in SITE, with the service worker that
# keeps them for a visit with no connection. The page holds its style and its script.
set(page ${CMAKE_CURRENT_LIST_DIR}/page)
file(COPY ${PROGRAM}/cellvane.js ${PROGRAM}/cellvane.wasm ${page}/manifest.json ${DATA}/assets.pack ${DATA}/later.pack
    DESTINATION ${SITE})
file(REMOVE ${SITE}/page.js ${SITE}/page.css ${SITE}/icon.svg)
foreach(size 192 512)
    execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -o ${SITE}/icon-${size}.png ${ICON}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(files)
# Adds the file to the service worker's list. `address` is the name, or with a hash of the content after
# it where the page asks for it so: a browser's cache can then never mix the files of two builds.
function(add_to_build name out_address out_size)
    file(SHA256 ${SITE}/${name} hash)
    file(SIZE ${SITE}/${name} size)
    set(address ${name})
    if(out_address)
        string(SUBSTRING ${hash} 0 16 short)
        set(address "${name}?${short}")
        set(${out_address} ${address} PARENT_SCOPE)
    endif()
    # A server that compresses a file does not tell its real size, which the progress bar needs.
    if(out_size)
        set(${out_size} ${size} PARENT_SCOPE)
    endif()
    set(files ${files} "{\"url\": \"${address}\", \"sha256\": \"${hash}\", \"size\": ${size}}" PARENT_SCOPE)
endfunction()

add_to_build(cellvane.js SCRIPT SCRIPT_SIZE)
add_to_build(cellvane.wasm WASM WASM_SIZE)
add_to_build(assets.pack PACK PACK_SIZE)
add_to_build(later.pack LATER LATER_SIZE)
file(READ ${PROGRAM}/page.js PAGE_SCRIPT)
file(READ ${page}/page.css STYLE)
# The icon too, as a data address: it is small, and would be asked for twice.
file(READ ${ICON} SVG_ICON)
string(REGEX REPLACE "\n *" " " SVG_ICON "${SVG_ICON}")
foreach(pair "%;%25" "#;%23" "<;%3C" ">;%3E" "\";'")
    list(GET pair 0 character)
    list(GET pair 1 escaped)
    string(REPLACE "${character}" "${escaped}" SVG_ICON "${SVG_ICON}")
endforeach()
set(SVG_ICON "data:image/svg+xml,${SVG_ICON}")
configure_file(${page}/index.html ${SITE}/index.html @ONLY)
foreach(name index.html manifest.json icon-192.png icon-512.png)
    add_to_build(${name} "" "")
endforeach()

list(JOIN files ",\n    " FILES)
string(SHA256 BUILD "${FILES}")
configure_file(${page}/service-worker.js ${SITE}/service-worker.js @ONLY)
