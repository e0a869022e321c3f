# Thin wrapper around the CMake presets.
JOBS ?= $(shell nproc)
CTEST_ARGS ?= --output-on-failure -j $(JOBS)

.PHONY: deps build asan release test test-dev test-asan fuzz bench play warm-cache check-data clean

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

# Every scene's first-frame art drawn into the player's raster folder, so no
# scene's opening in the window waits for its drawing. The stamp reruns it
# only when the game or its data changed.
WARM_STAMP := build/release/rasters-warmed.stamp
$(WARM_STAMP): $(wildcard build/release/careday) $(shell find data -type f -not -path 'data/gen/*' 2>/dev/null) | release
	@echo "warming the raster folder (a few seconds, once per change of the data)"
	@./build/release/careday --warm-raster-cache > build/release/rasters-warmed.log 2>&1 || \
	  echo "warm-cache: not all of it; build/release/rasters-warmed.log says why"
	@touch $@
warm-cache: release
	./build/release/careday --warm-raster-cache

# The game in its window; options through ARGS="--scene NAME ...".
ARGS ?=
play: release $(WARM_STAMP)
	./build/release/careday $(ARGS)

clean:
	rm -rf build
