# The two commands of the project, `make run` and `make test`, and the two that remake
# its documentation, `make pictures` and `make bench`. All first install the Debian
# packages that are missing.
BUILD     := build
BUILD_SAN := build-san
BUILD_BENCH := build-bench
JOBS      := $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps build build-san run test pictures bench clean

deps:
	@sh scripts/instala-dependencias.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-san: deps
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DQUAT_SANITIZE=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)

run: build
	./$(BUILD)/quat

# Every test, once on the normal build and once with the sanitizers; any sanitizer
# report ends the process with an error, so it fails the test that provoked it.
test: build build-san
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

# The README's pictures, taken from the real program under a virtual display.
pictures: build
	python3 scripts/faz_figuras.py --exe $(BUILD)/quat --pasta docs

# Measurements, each printed beside what it is compared against: a playback frame in
# one process, then the whole program on a virtual display, its key latency beside that
# of the floor program bench/piso.
bench: deps
	cmake -S . -B $(BUILD_BENCH) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUAT_BENCH=ON
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	./$(BUILD_BENCH)/bench/bench_quadro
	python3 bench/programa.py --exe $(BUILD_BENCH)/quat --piso $(BUILD_BENCH)/bench/piso

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_BENCH)
