# The two commands a newcomer runs: `make run` and `make test`. Both install what is missing first,
# each only the package groups of its job (scripts/install-deps).
BUILD ?= build
JOBS ?= 2
CMAKE_FLAGS ?=

# The program needs the build and run groups; without a display, `make run` shows it on a virtual one.
DEPS ?= build run
run: DEPS = build run $(if $(DISPLAY)$(WAYLAND_DISPLAY),,display)
test: DEPS = build run display test fuzz
# The benchmark's table is drawn by the helper scripts' python3, which comes with the test group.
bench: DEPS = build run display test bench
fuzz: DEPS = build fuzz
# The package is built with the build group and checked with the packaging tools of the test group.
deb: DEPS = build test

.PHONY: all deps configure build run test bench fuzz install uninstall deb clean test-debian13

all: build

deps:
	scripts/install-deps $(DEPS)

# A folder counts as configured once CMake has written its build.ninja: a configure that failed or was
# stopped leaves CMakeCache.txt without it, and runs again. A folder configured here leaves the tests
# out, so that nothing only they need is asked for; `make test` turns them on in the same folder.
$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DBUILD_TESTING=OFF $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Only the program, also where `make test` has configured the folder with everything: a second `make
# run` builds nothing.
run: configure
	cmake --build $(BUILD) -j$(JOBS) --target blotwick
	BUILD=$(BUILD) scripts/run

# A desktop test that fails runs once more before it counts (--repeat): on a loaded machine a virtual
# display's window manager or portal now and then misses a step's deadline. One that fails twice fails.
# In CI, the program is also built once without X11 (the backends that report "not available"). The
# fuzz targets are built with clang and each runs for a few seconds from its seeds and corpus.
test: deps
	scripts/check-format
	cmake -S . -B $(BUILD) -G Ninja -DBUILD_TESTING=ON -DBLOTWICK_WERROR=$(if $(CI),ON,OFF) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS)
	$(if $(CI),cmake -S . -B $(BUILD)-nox11 -G Ninja -DBLOTWICK_WERROR=ON -DBLOTWICK_X11=OFF $(CMAKE_FLAGS))
	$(if $(CI),cmake --build $(BUILD)-nox11 -j$(JOBS) --target blotwick)
	cd $(BUILD) && ctest --output-on-failure -j1 --timeout 300 --repeat until-pass:2
	FUZZ_BUILD=$(abspath $(BUILD))-fuzz JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" scripts/fuzz --check
	$(if $(filter 0,$(SANITIZE)),@echo "make test: the sanitizer pass is left out (SANITIZE=0)",JOBS=$(JOBS) scripts/sanitize)

# The whole `make test` once more on Debian 13 (Qt 6.8, gcc 14), in a chroot kept under
# $XDG_CACHE_HOME/blotwick/ (scripts/test-debian13 says how); needs root or sudo.
test-debian13:
	JOBS=$(JOBS) $(if $(SANITIZE),SANITIZE=$(SANITIZE)) scripts/test-debian13

bench: deps
	cmake -S . -B $(BUILD) -G Ninja -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	BUILD=$(BUILD) scripts/bench

# Each fuzz target for FUZZ_SECONDS (60 by default), growing its working corpus in build-fuzz/.
fuzz: deps
	JOBS=$(JOBS) scripts/fuzz

install: configure
	cmake --build $(BUILD) -j$(JOBS) --target blotwick blotwick_icons
	BUILD=$(BUILD) scripts/install

uninstall:
	scripts/uninstall

# The Debian package, checked by lintian, in DEB_DIR (build-deb/ by default).
deb: deps
	JOBS=$(JOBS) scripts/deb

# The translations' sources (translations/*.ts) brought up to date with the texts of the code and forms.
.PHONY: translations
translations: configure
	cmake --build $(BUILD) --target update_translations

clean:
	rm -rf $(BUILD)
