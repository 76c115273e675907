# Two entry points for a new machine:
#   make run   installs what is missing, builds and starts the game
#   make test  installs what is missing, builds and runs every test (normal and sanitizer builds)
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
ARGS ?=
# Window tests need a display; without one they use a virtual X server.
XVFB := $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x1600x24")

.PHONY: deps build run test test-normal test-asan bench clean

deps:
	bash scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOVREN_SANITIZE=ON -DTOVREN_BENCH=OFF

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tovrenvale $(ARGS)

test-normal: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	$(XVFB) ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 300

test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(XVFB) ctest --test-dir $(ASAN_BUILD) -j $(JOBS) --output-on-failure --timeout 600

test: test-normal test-asan

bench: build
	./$(BUILD)/tovren_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
