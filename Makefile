# Front door: `make play` plays the game, `make test` builds and runs the tests.
# Both install missing Debian packages first (scripts/install-deps).
#   make asan     the sanitizer build (clang, address and undefined-behaviour
#                 sanitizers, libraries instrumented for the fuzzers) and its tests
#   make fuzz     every fuzz target of that build for FUZZ_SECONDS each
#   make format   formats every C++ file; make check-format says which are not
#   make tidy     clang-tidy (.clang-tidy) over every source while building
#   make web      the game for the browser (build/web/), make web-serve serves
#                 it on localhost:WEB_PORT, make web-test tests it in Chromium
BUILD ?= build/release
ASAN_BUILD ?= build/asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ASAN_FLAGS ?=
FUZZ_SECONDS ?= 30
WEB_PORT ?= 8080

.PHONY: all deps configure build play test bench asan asan-build fuzz format check-format tidy map web web-serve web-test clean

all: build

deps:
	@scripts/install-deps --check >/dev/null 2>&1 || scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/app/murkhold

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/engine_bench
	$(BUILD)/bench/murkhold_bench

asan-build: deps
	cmake --preset asan $(ASAN_FLAGS)
	cmake --build --preset asan -j $(JOBS)

asan: asan-build
	ctest --preset asan -j $(JOBS)

fuzz: asan-build
	scripts/run-fuzzers $(ASAN_BUILD) $(FUZZ_SECONDS)

format: deps
	scripts/check-format --fix

check-format: deps
	scripts/check-format

tidy: deps
	cmake --preset tidy
	cmake --build --preset tidy -j $(JOBS)

# The stage graph read from the stage templates: docs/map.dot (checked by a
# test against the templates) and its drawing docs/map.svg. Graphviz is
# needed only to draw it, so it is installed here rather than by install-deps.
map: build
	$(BUILD)/app/murkhold map > docs/map.dot
	@command -v dot >/dev/null 2>&1 || { \
	  SUDO=""; [ "$$(id -u)" -eq 0 ] || SUDO=sudo; \
	  $$SUDO apt-get install -y -qq --no-install-recommends graphviz; }
	dot -Tsvg docs/map.dot -o docs/map.svg

web: deps
	scripts/web-build $(JOBS)

web-serve: web
	@echo "Murkhold on http://localhost:$(WEB_PORT)/"
	cd build/web && python3 -m http.server --bind 127.0.0.1 $(WEB_PORT)

web-test: web
	scripts/web-test

clean:
	rm -rf build
