# Puts the page, the program, the asset packs and the icons together in SITE, with the service worker that
# keeps them for a visit with no connection.
set(page ${CMAKE_CURRENT_LIST_DIR}/page)
file(COPY ${PROGRAM}/cellvane.js ${PROGRAM}/cellvane.wasm ${PROGRAM}/page.js ${page}/page.css ${page}/manifest.json
    ${DATA}/assets.pack ${DATA}/later.pack ${ICON} DESTINATION ${SITE})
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

add_to_build(cellvane.js SCRIPT "")
add_to_build(cellvane.wasm WASM WASM_SIZE)
add_to_build(assets.pack PACK PACK_SIZE)
add_to_build(later.pack LATER LATER_SIZE)
add_to_build(page.js PAGE_SCRIPT "")
add_to_build(page.css STYLE "")
configure_file(${page}/index.html ${SITE}/index.html @ONLY)
foreach(name index.html manifest.json icon.svg icon-192.png icon-512.png)
    add_to_build(${name} "" "")
endforeach()

list(JOIN files ",\n    " FILES)
string(SHA256 BUILD "${FILES}")
configure_file(${page}/service-worker.js ${SITE}/service-worker.js @ONLY)
