# The two commands: `make run` builds and starts the game, `make test` builds
# and runs every test. Both install missing build packages first.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all deps configure build run test test-asan test-tsan bench clean art art-sheet fuzz

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/tofflins $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DTOFFLINS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	# Window journeys play on fixed real-time pauses: they run in the plain build only.
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) -LE window

# The time manager's threads under ThreadSanitizer.
TSAN_BUILD ?= build-tsan
TSAN_TESTS ?= ^(TimeManager|GameTime|ClockSync|SntpClient|SocketUdp|TimeConfig|WorkerTimer|MainThreadQueue|RenderPictureDecode|RenderPicturePrefetch)
test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target framework_tests engine_tests
	cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) -R '$(TSAN_TESTS)'

# The sprites from their generator, and a contact sheet of every family.
ART_SHEET ?= $(BUILD)/art-sheet.png
art: deps
	/usr/bin/python3 tools/gen_sprites.py

art-sheet: deps
	@mkdir -p $(dir $(ART_SHEET))
	/usr/bin/python3 tools/gen_sprites.py --sheet $(ART_SHEET)

# Every fuzz target for FUZZ_SECONDS each, from its seed corpus (fuzz/corpus).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTOFFLINS_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	fuzz/run.sh $(FUZZ_SECONDS) $(FUZZ_BUILD)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
