# The two commands a newcomer runs: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench fuzz install uninstall clean

all: build

deps:
	scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	scripts/run

test: deps
	cmake -S . -B $(BUILD) -G Ninja -DBLOTWICK_WERROR=$(if $(CI),ON,OFF) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j1 --timeout 300
	JOBS=$(JOBS) scripts/sanitize

bench: build
	scripts/bench

# Each fuzz target for FUZZ_SECONDS (60 by default); never part of `make test`.
fuzz: deps
	JOBS=$(JOBS) scripts/fuzz

install: build
	scripts/install

uninstall:
	scripts/uninstall

clean:
	rm -rf $(BUILD)
