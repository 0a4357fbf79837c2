# The two commands of the project, `make run` (its options in ARGS) and `make test`, the two that remake its
# documentation, `make pictures` and `make bench`, and `make package`. Each first
# installs the missing Debian packages of its own groups (scripts/instala-dependencias.sh):
# `make run` asks for none of the test tools. On a system without Debian's package tools, install the
# packages yourself and skip that step: make build QUAT_SEM_PACOTES=1 (any target).
BUILD     := build
BUILD_SAN := build-san
BUILD_BENCH := build-bench
BUILD_WEB := build-web
JOBS      := $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps build build-san run test pictures bench clean web deps-web
.PHONY: deps-test deps-pictures deps-bench deps-package build-test package po

DEPS := @sh scripts/instala-dependencias.sh
deps:
	$(DEPS) programa
deps-test:
	$(DEPS) programa testes navegador
# After deps, which `build` runs as well: two package installations at once (make -j)
# would fight over the package manager's lock.
deps-pictures: deps
	$(DEPS) figuras navegador
deps-bench:
	$(DEPS) programa medidas navegador
deps-package: deps
	$(DEPS) pacote
deps-web: deps
	$(DEPS) web

# build/ serves both the program alone and the tests: every configuration states
# QUAT_TESTS, since CMake keeps the last value given, so that switching between
# `make run` and `make test` always leaves the one asked for.
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUAT_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

build-test: deps-test web
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUAT_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

build-san: deps-test
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DQUAT_SANITIZE=ON -DQUAT_TESTS=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)

# ARGS: the program's options, as in make run ARGS="--lingua en --estudo".
ARGS ?=
run: build
	./$(BUILD)/quat $(ARGS)

# Every test, once on the normal build and once with the sanitizers; any sanitizer
# report ends the process with an error, so it fails the test that provoked it.
# The page is built before build-test (its prerequisite): the page's `build` configures
# build/ without the tests, which build-test then configures with them.
test: build-test build-san
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

# The README's pictures, taken from the real program under a virtual display, in
# Portuguese and in English; and the page (make web) in headless Chromium.
pictures: deps-pictures build web
	python3 scripts/faz_figuras.py --exe $(BUILD)/quat --pasta docs
	python3 scripts/faz_figuras.py --exe $(BUILD)/quat --pasta docs/en --lingua en
	/usr/bin/python3 scripts/foto_pagina.py --site build-web/site --saida docs/pagina.png

# Measurements, each printed beside what it is compared against: a playback frame in
# one process (its copy to the screen also into a window on a private virtual display),
# then the whole program on a virtual display (its start beside that of the minimal
# program bench/inicio_minimo, its key latency beside that of the floor program
# bench/piso, at scale 1 and at scale 3, a study playback's CPU at scales 1, 2 and 3),
# then the export with no display: its GIF beside gifsicle -O3 of it and ImageMagick's,
# its PNG frames beside ImageMagick's, its CSV beside the program's --help; then the
# page in headless Chromium beside its floor pages (bench/pisos_web) and the desktop.
bench: deps-bench web
	cmake -S . -B $(BUILD_BENCH) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUAT_BENCH=ON -DQUAT_TESTS=OFF
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	xvfb-run -a -s "-screen 0 1920x1440x24 -nolisten tcp" ./$(BUILD_BENCH)/bench/bench_quadro --janela
	python3 bench/programa.py --exe $(BUILD_BENCH)/quat --piso $(BUILD_BENCH)/bench/piso
	python3 bench/mede_exporta.py --exe $(BUILD_BENCH)/quat
	/usr/bin/python3 bench/pagina.py --exe $(BUILD_BENCH)/quat --site build-web/site

# The Debian package $(BUILD)/quat_<version>_amd64.deb, then its checks: no error from
# lintian, nothing at all said about the desktop entry (its warnings and hints leave
# desktop-file-validate's status at 0), and neither error nor warning about the AppStream
# metadata (appstreamcli's status is not 0 for either; its infos are advice).
package: deps-package build
	cmake --build $(BUILD) --target package
	lintian --fail-on error $(BUILD)/quat_*_amd64.deb
	@r=$$(desktop-file-validate pacote/quat.desktop 2>&1); [ -z "$$r" ] || { echo "$$r"; exit 1; }
	appstreamcli validate --no-net $(BUILD)/pacote/org.example.quat.metainfo.xml

# The catalogues brought up to date with the sources: every text marked for them
# gathered into $(BUILD)/quat.pot (scripts/extrai_textos.sh), then merged into each
# po/*.po, where a new or changed text shows untranslated or fuzzy until translated.
po: deps
	mkdir -p $(BUILD)
	sh scripts/extrai_textos.sh $(BUILD)/quat.pot
	for po in po/*.po; do msgmerge --quiet --update --backup=none --no-wrap $$po $(BUILD)/quat.pot || exit 1; done

# The page, $(BUILD_WEB)/site/: the program for the browser (README, "In a web browser").
# Its libraries are built once from Debian's source packages, fetched and checked by
# web/fontes.sh, and kept in $(BUILD_WEB)/prefixo; its data are the desktop build's.
# Debian's emcc runs its scripts with the node on PATH, which does not see Debian's node
# modules unless told where they are.
WEB_NODE := NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH}
web: deps-web build
	sh web/fontes.sh $(BUILD_WEB)/fontes
	$(WEB_NODE) sh web/bibliotecas.sh $(BUILD_WEB)
	$(WEB_NODE) emcmake cmake -S web -B $(BUILD_WEB)/programa -DQUAT_PREFIXO=$(abspath $(BUILD_WEB))/prefixo \
	    -DQUAT_DADOS=$(abspath $(BUILD)) -DQUAT_SITE=$(abspath $(BUILD_WEB))/site
	$(WEB_NODE) cmake --build $(BUILD_WEB)/programa -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_BENCH) $(BUILD_WEB)
