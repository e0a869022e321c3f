# Thin wrapper around the CMake presets.
JOBS ?= $(shell nproc)
CTEST_ARGS ?= --output-on-failure -j $(JOBS)

.PHONY: deps build asan release test test-dev test-asan bench play check-data clean

deps:
	./scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test-dev: build
	ctest --preset dev $(CTEST_ARGS)

test-asan: asan
	ctest --preset asan $(CTEST_ARGS)

# Every test, the sanitizer build included.
test: test-dev test-asan

bench: release
	@for b in build/release/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

check-data: build
	./build/dev/app/careday --check-data

play: release
	./build/release/app/careday

clean:
	rm -rf build
