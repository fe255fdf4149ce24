# Entry points: `make play` (install what is missing, build, start the game)
# and `make test` (the same set-up, then every test through CTest).
BUILD     ?= build
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES  := $(shell grep -v '^\#' debian-packages.txt | grep -v '^$$')
BUILDTYPE ?= RelWithDebInfo

.PHONY: all deps configure build play test bench clean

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
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILDTYPE) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "Peta's Relay needs a graphical session (no DISPLAY is set)."; \
	  echo "Without one, run it headless: $(BUILD)/peta-relay --headless --script FILE"; exit 1; fi
	@$(BUILD)/peta-relay

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done
	@bash bench/side_by_side.sh $(BUILD)

clean:
	rm -rf $(BUILD)
