# Thin wrapper around the CMake presets.
JOBS ?= $(shell nproc)
CTEST_ARGS ?= --output-on-failure -j $(JOBS)

.PHONY: deps build asan release test test-dev test-asan fuzz bench play check-data clean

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

# A short bounded run of the scene loader's fuzz target over its corpus (clang
# only). New inputs go to a scratch folder, never into the checked-in corpus;
# a crashing input is kept in build/dev/fuzz/.
FUZZ_SECONDS ?= 5
fuzz: build
	@if command -v clang++ >/dev/null 2>&1; then \
	  cmake --build --preset dev --target fuzz_scene_loader || exit 1; \
	  scratch=$$(mktemp -d); \
	  ./build/dev/fuzz/fuzz_scene_loader -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	    -dict=tests/fuzz/scene.dict -artifact_prefix=build/dev/fuzz/ $$scratch tests/fuzz/corpus; \
	  status=$$?; rm -rf $$scratch; exit $$status; \
	else echo "fuzz: clang++ not found, skipped"; fi

# Every test, the sanitizer build and the fuzz run included.
test: fuzz test-dev test-asan

bench: release
	@for b in build/release/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

check-data: build
	./build/dev/careday --check-data

# The game in its window; options through ARGS="--scene NAME ...".
ARGS ?=
play: release
	./build/release/careday $(ARGS)

clean:
	rm -rf build
