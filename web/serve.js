// Serves the web build on 127.0.0.1 the way a real server should: the wasm
// as application/wasm (so the browser compiles it while it downloads), every
// file gzipped when the browser accepts it, and nothing outside the site
// folder. `make serve-web` runs it; the browser tests start their own.
//   node web/serve.js SITE_DIR [PORT]   (PORT 0: any free port, printed)
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};

function startServer(site, port, onListening) {
  const root = path.resolve(site);
  const gzipped = new Map();  // path -> {mtime, body}
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    if (name.endsWith("/")) name += "index.html";
    const file = path.resolve(root, "." + name);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        return;
      }
      const headers = {
        "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
        // The service worker and the page decide when to look again.
        "Cache-Control": "no-cache",
      };
      const wantsGzip = /\bgzip\b/.test(request.headers["accept-encoding"] || "");
      if (!wantsGzip) {
        headers["Content-Length"] = stat.size;
        response.writeHead(200, headers);
        fs.createReadStream(file).pipe(response);
        return;
      }
      let cached = gzipped.get(file);
      if (!cached || cached.mtime !== stat.mtimeMs) {
        cached = { mtime: stat.mtimeMs, body: zlib.gzipSync(fs.readFileSync(file), { level: 9 }) };
        gzipped.set(file, cached);
      }
      headers["Content-Encoding"] = "gzip";
      headers["Content-Length"] = cached.body.length;
      headers["Vary"] = "Accept-Encoding";
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : cached.body);
    });
  });
  server.listen(port, "127.0.0.1", () => onListening(server.address().port));
  return server;
}

module.exports = { startServer };

if (require.main === module) {
  const site = process.argv[2];
  if (!site || !fs.existsSync(path.join(site, "index.html"))) {
    console.error("serve: no web build in " + site + " (make web builds it)");
    process.exit(1);
  }
  const port = Number(process.argv[3] || 8080);
  startServer(site, port, (bound) => console.log("Peta's Relay at http://127.0.0.1:" + bound + "/ (Ctrl+C stops)"));
}
