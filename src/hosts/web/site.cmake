# Puts the page, the program and the icons together in SITE.
set(page ${CMAKE_CURRENT_LIST_DIR}/page)
set(code ${PROGRAM}/cellvane.js ${PROGRAM}/cellvane.wasm ${page}/page.js ${page}/page.css)
file(COPY ${code} ${page}/manifest.json ${ICON} DESTINATION ${SITE})
foreach(size 192 512)
    execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -o ${SITE}/icon-${size}.png ${ICON}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The version in each address keeps a browser's cache from mixing the files of two builds.
foreach(file ${code})
    file(MD5 ${file} hash)
    string(MD5 VERSION "${VERSION}${hash}")
endforeach()
# A server that compresses the program does not tell its real size, which the progress bar needs.
file(SIZE ${PROGRAM}/cellvane.wasm WASM_SIZE)
configure_file(${page}/index.html ${SITE}/index.html @ONLY)
