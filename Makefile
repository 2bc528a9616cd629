# The two commands of the README:
#   make run   builds the program and starts it in this terminal
#   make test  builds everything and runs every test (unit, headless, terminal, sanitizers, fuzzing)
BUILD      ?= build
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 20
CMAKE_FLAGS = -DKAVELORN_WERROR=$(or $(KAVELORN_WERROR),OFF)

.PHONY: run build test test-unit test-sanitizers test-fuzz clean

run: build
	./$(BUILD)/kavelorn

build:
	@scripts/ensure-packages.sh
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

test: test-unit test-sanitizers test-fuzz

test-unit:
	@scripts/ensure-packages.sh --tests
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitizers:
	@scripts/ensure-packages.sh --tests
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKAVELORN_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS) -LE e2e

test-fuzz:
	@scripts/ensure-packages.sh --tests
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKAVELORN_FUZZ=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
