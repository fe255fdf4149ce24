# Writes the site's service worker with a cache name made from the build's
# files, so that a new build replaces what a browser keeps offline.
#   cmake -DSOURCE=sw.js -DSITE=site -P StampServiceWorker.cmake
file(SHA256 ${SITE}/index.wasm wasm_hash)
file(SHA256 ${SITE}/index.data data_hash)
file(SHA256 ${SITE}/index.js js_hash)
string(SHA256 stamp "${wasm_hash}${data_hash}${js_hash}")
string(SUBSTRING "${stamp}" 0 16 stamp)
file(READ ${SOURCE} text)
string(REPLACE "@BUILD_STAMP@" "${stamp}" text "${text}")
file(WRITE ${SITE}/sw.js "${text}")
