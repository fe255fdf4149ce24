# Entry points: `make play` (install what is missing, build, start the game)
# and `make test` (the same set-up, then every test through CTest).
BUILD     ?= build
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES  := $(shell cat debian-packages.txt web/packages.txt | grep -v '^\#' | grep -v '^$$')
BUILDTYPE ?= RelWithDebInfo

PREFIX    ?= /usr/local

.PHONY: all deps configure build play test bench bench-deps clean install screenshots deb check-sanitizers soak \
        web serve-web web-test-deps

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else echo "Missing packages. Install them with:"; echo "  sudo apt-get install -y$$missing"; exit 1; fi; \
	fi

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILDTYPE) -DPETA_REQUIRE_JDK=ON > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "Peta's Relay needs a graphical session (no DISPLAY is set)."; \
	  echo "Without one, run it headless: $(BUILD)/peta-relay --headless --script FILE"; exit 1; fi
	@$(BUILD)/peta-relay

test: build web web-test-deps
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The benchmark's own packages (bench/packages.txt) come first, so that the
# configure step finds them.
BENCH_PACKAGES := $(shell grep -v '^\#' bench/packages.txt | grep -v '^$$')
bench-deps: deps
	@$(MAKE) --no-print-directory deps PACKAGES="$(BENCH_PACKAGES)"

bench: bench-deps build web web-test-deps
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done
	@bash bench/side_by_side.sh $(BUILD)
	@node web/bench/web_bench.js $(WEB_SITE)

# `make install PREFIX=DIR` (DESTDIR=... stages it elsewhere, as packagers do).
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The README's pictures, taken with the driver (a test keeps them current).
screenshots: build
	@bash tools/screenshots/take_screenshots.sh $(BUILD)/peta-relay $(BUILD)/tools/solver/solver docs/screenshots

# The Debian source and binary packages, built with debhelper from a copy of
# the tracked sources in $(BUILD)/deb, then both checked with lintian (the
# .changes file lists the .dsc and the .deb). Not part of `make test`.
deb: deps
	@rm -rf $(BUILD)/deb && mkdir -p $(BUILD)/deb/peta-relay
	@git ls-files -co --exclude-standard | tar -cf - -T - | tar -xf - -C $(BUILD)/deb/peta-relay
	@cd $(BUILD)/deb/peta-relay && DEB_BUILD_OPTIONS="parallel=$(JOBS) $$DEB_BUILD_OPTIONS" dpkg-buildpackage -us -uc
	@lintian --info --display-info --fail-on error,warning $(BUILD)/deb/*.changes

# The whole suite under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer: the asan preset of CMakePresets.json, built in build-asan/.
ASAN_BUILD := build-asan
check-sanitizers: deps
	@cmake --preset asan > /dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

# The soak monkey on the sanitizer build: `make soak MINUTES=N [SEED=N]`.
MINUTES ?= 10
SEED    ?= $(shell date +%s)
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp
soak: deps
	@cmake --preset asan > /dev/null
	@cmake --build --preset asan -j $(JOBS) --target peta-relay soak
	@$(SANITIZER_ENV) $(ASAN_BUILD)/tools/soak/soak --game $(ASAN_BUILD)/peta-relay \
	  --minutes $(MINUTES) --seed $(SEED) --out $(ASAN_BUILD)/soak

# The web build (web/): the libraries from Debian's source packages, built
# once into $(BUILD)/web/deps, then the game into $(BUILD)/web/game/site.
WEB_BUILD := $(BUILD)/web
WEB_SITE  := $(WEB_BUILD)/game/site
WEB_ENV   := NODE_PATH=/usr/share/nodejs
web: build
	@$(MAKE) --no-print-directory -f web/deps/Makefile OUT=$(WEB_BUILD)/deps -j $(JOBS)
	@if [ ! -f $(WEB_BUILD)/game/CMakeCache.txt ]; then \
	  $(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD)/game -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_CROSSCOMPILING_EMULATOR="node;--no-experimental-fetch" -DPETA_BUILD_TESTS=OFF \
	    -DPETA_WEB_PREFIX=$(abspath $(WEB_BUILD)/deps/prefix) -DPETA_WEB_ICONS=$(abspath $(BUILD)/icons) \
	    > $(WEB_BUILD)/game-configure.log 2>&1 || { cat $(WEB_BUILD)/game-configure.log; exit 1; }; fi
	@$(WEB_ENV) cmake --build $(WEB_BUILD)/game -j $(JOBS)

# Serves the web build on this machine only: `make serve-web [PORT=8080]`.
PORT ?= 8080
serve-web: web
	@node web/serve.js $(WEB_SITE) $(PORT)

# puppeteer-core for the browser test, as package-lock.json pins it; it
# drives Debian's Chromium and must never download a browser of its own.
web-test-deps: deps
	@if [ ! -f web/test/node_modules/.package-lock.json ] || [ web/test/package-lock.json -nt web/test/node_modules/.package-lock.json ]; then \
	  cd web/test && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error; fi

clean:
	rm -rf $(BUILD)
