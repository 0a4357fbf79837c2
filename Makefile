# The two commands of the project: `make run` and `make test`.
# Both first install the Debian packages that are missing.
BUILD     := build
BUILD_SAN := build-san
JOBS      := $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps build build-san run test clean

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

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
