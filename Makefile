# Entry points for people and CI; CMake does the building.
BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
BUILD_CORE ?= build-core
BUILD_WINDOWS ?= build-windows
FUZZ_SECONDS ?= 60
MONKEY_ACTIONS ?= 20000
MONKEY_SEED ?=
JOBS       ?= $(shell nproc)
WERROR     ?= OFF

# Debian packages, by what needs them. `make deps` installs what `make test` and `make app` need
# (everything the default build configures); the extras install their own when they run.
BUILD_PACKAGES := g++ cmake make ninja-build pkg-config nlohmann-json3-dev libcli11-dev \
                  libsimpleini-dev libdtl-dev libpugixml-dev libsimdjson-dev
GUI_PACKAGES   := qt6-base-dev libx11-dev
TEST_PACKAGES  := libgtest-dev libgmock-dev python3 python3-jsonschema xvfb xauth xdotool \
                  openbox x11-utils imagemagick fonts-dejavu-core desktop-file-utils groff-base
BENCH_PACKAGES := libbenchmark-dev time
PACKAGES       := $(BUILD_PACKAGES) $(GUI_PACKAGES) $(TEST_PACKAGES) $(BENCH_PACKAGES)

# The generator of a new build folder, decided when the recipe runs (after deps has installed
# ninja): Ninja when there is one, else CMake's default. A configured folder keeps the one in
# its cache, as CMake ignores CMAKE_GENERATOR there; so every target works in any order.
CMAKE_ENV := CMAKE_GENERATOR="$${CMAKE_GENERATOR:-$$(command -v ninja >/dev/null 2>&1 \
               && echo Ninja || echo 'Unix Makefiles')}"

# What the Windows cross-build and its tests need besides the build's and GoogleTest: the
# cross-compiler, Wine, and the key that apt-get checks pugixml's source package with.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix wine wine64 debian-archive-keyring

.PHONY: deps configure build test configure-asan test-asan test-monkey test-core test-private-clone \
        demo bench bench-large fuzz bench-document bench-project screenshots screenshots-windows bench-gui app \
        bench-startup bench-startup-windows package package-check package-test icons format-check \
        windows test-windows package-windows clean

# Installs the missing packages of PACKAGES: as root with apt-get, otherwise through sudo when
# it needs no password; without either it names them and fails. apt's package lists are fetched
# again only when the ones there cannot serve the install (none yet on a fresh machine, or out
# of date), not by every target that installs packages of its own.
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null \
	  | grep -q 'install ok installed' || echo $$p; done); \
	if [ -z "$$missing" ]; then exit 0; fi; \
	if [ "$$(id -u)" = 0 ]; then sudo=; \
	elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then sudo="sudo -n"; \
	else echo "Missing packages. Run: sudo apt-get install" $$missing; exit 1; fi; \
	install="$$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing"; \
	$$install 2>/dev/null || { $$sudo apt-get update -qq && $$install; }

configure: deps
	$(CMAKE_ENV) cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMARK_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The tests under the sanitizers; the benchmarks and the screenshots tool, which no test runs
# and whose times would mean nothing there, are left out.
configure-asan: deps
	$(CMAKE_ENV) cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DQUILLMARK_SANITIZE=ON \
	  -DQUILLMARK_BENCHMARKS=OFF -DQUILLMARK_SCREENSHOTS=OFF -DQUILLMARK_WERROR=$(WERROR)

test-asan: configure-asan
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && ctest --output-on-failure -j $(JOBS)

# The random-use test under the sanitizers: MONKEY_ACTIONS user actions on the desktop
# program, offscreen, from MONKEY_SEED (a fresh seed when empty; the run prints it).
test-monkey: configure-asan
	cmake --build $(BUILD_ASAN) -j $(JOBS) --target monkey_tests
	QT_QPA_PLATFORM=offscreen QUILLMARK_MONKEY_ACTIONS=$(MONKEY_ACTIONS) \
	  QUILLMARK_MONKEY_SEED=$(MONKEY_SEED) $(BUILD_ASAN)/tests/monkey/monkey_tests

# The core and quillmark-gen with nothing but a compiler and the header-only libraries: no
# desktop program, benchmarks, screenshots or packaging, and CMake may not find Qt.
test-core:
	@$(MAKE) --no-print-directory deps PACKAGES="$(BUILD_PACKAGES) libgtest-dev libgmock-dev python3 python3-jsonschema"
	$(CMAKE_ENV) cmake -S . -B $(BUILD_CORE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMARK_WERROR=$(WERROR) \
	  -DQUILLMARK_GUI=OFF -DQUILLMARK_BENCHMARKS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
	cmake --build $(BUILD_CORE) -j $(JOBS)
	cd $(BUILD_CORE) && ctest --output-on-failure -j $(JOBS)

# The tests that drop to the user nobody, from a clone of HEAD in a folder only root may enter,
# as a clone in root's home is: as nobody they must read nothing of the checkout. As root. Only
# the binaries that hold such tests (tests/support/RunAsNobody.h) are built, for Debug, which
# compiles soonest and keeps the assertions, and they run whole.
NOBODY_TEST_BINARIES := framework/core/framework_core_tests generation/generation_tests \
                        document/document_tests ui/ui_tests
test-private-clone: deps
	@[ "$$(id -u)" = 0 ] || { echo "$@: takes root, which the tests drop"; exit 1; }
	set -e; folder=$$(mktemp -d); trap 'rm -rf "$$folder"' EXIT; \
	git clone -q . "$$folder/quillmark"; cd "$$folder/quillmark"; \
	$(CMAKE_ENV) cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DQUILLMARK_WERROR=$(WERROR) \
	  -DQUILLMARK_BENCHMARKS=OFF -DQUILLMARK_SCREENSHOTS=OFF -DQUILLMARK_PACKAGING=OFF; \
	cmake --build build -j $(JOBS) --target $(notdir $(NOBODY_TEST_BINARIES)); \
	for binary in $(NOBODY_TEST_BINARIES); do build/tests/$$binary --gtest_brief=1; done

# quillmark-gen for class CShape into out/, answering Yes; shows the header it wrote. Builds
# quillmark-gen and what it links, nothing else.
demo: configure
	cmake --build $(BUILD) -j $(JOBS) --target quillmark-gen
	mkdir -p out
	$(BUILD)/src/cli/quillmark-gen --yes -c CShape -b CObject -o out/Shape
	@echo "Wrote out/Shape.h and out/Shape.cpp. out/Shape.h:"
	@cat out/Shape.h

bench: build
	bench/run.sh $(BUILD)

# quillmark-gen on descriptions of up to 400,000 members, 1,000 classes in one run and a project
# of 20,000 items, against C floors that only read and write (bench/cli/large_runs.py).
bench-large: build
	bench/cli/large_runs.py $(BUILD)

# Saving and opening a document with two 50 MB templates, against cp of the same file.
bench-document: build
	bench/document/compare_with_cp.sh $(BUILD)/bench/document/document_bench

# Adding a class to a Visual Studio project of 1,000 and 20,000 files, and to its filters file.
bench-project: build
	$(BUILD)/bench/cli/project_splice_bench

# Fuzz targets with clang's libFuzzer, in their own build, each run for FUZZ_SECONDS from its
# seed corpus in fuzz/corpus/NAME; new inputs go to $(BUILD_FUZZ)/corpus, crashes to
# $(BUILD_FUZZ)/artifacts (and the run fails). The layers' library lookup wants GoogleTest too.
FUZZERS := document description profile project_splice
fuzz:
	@$(MAKE) --no-print-directory deps \
	  PACKAGES="$(BUILD_PACKAGES) libgtest-dev libgmock-dev clang libclang-rt-dev"
	CC=clang CXX=clang++ $(CMAKE_ENV) cmake -S fuzz -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target $(FUZZERS:%=%_fuzzer)
	mkdir -p $(FUZZERS:%=$(BUILD_FUZZ)/corpus/%) $(BUILD_FUZZ)/artifacts
	set -e; for fuzzer in $(FUZZERS); do \
	  $(BUILD_FUZZ)/$${fuzzer}_fuzzer -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 \
	    -malloc_limit_mb=64 -print_final_stats=1 -artifact_prefix=$(BUILD_FUZZ)/artifacts/$$fuzzer- \
	    $(BUILD_FUZZ)/corpus/$$fuzzer fuzz/corpus/$$fuzzer; \
	done

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/screenshots/quillmark-screenshots $(BUILD)/screenshots

# Every dialog as the Win32 backend shows it, under Wine (its null display driver, which draws
# the frames itself), into $(BUILD_WINDOWS)/screenshots/ as PNG.
screenshots-windows: windows
	@$(MAKE) --no-print-directory deps PACKAGES=imagemagick
	rm -rf $(BUILD_WINDOWS)/screenshots && mkdir -p $(BUILD_WINDOWS)/screenshots
	tests/windows/wine-session.sh $(BUILD_WINDOWS) $(BUILD_WINDOWS)/run-under-wine \
	  $(BUILD_WINDOWS)/tools/screenshots/quillmark-screenshots.exe \
	  "Z:$$(echo $(abspath $(BUILD_WINDOWS))/screenshots | tr / '\\')"
	for picture in $(BUILD_WINDOWS)/screenshots/*.bmp; do \
	  convert "$$picture" "$${picture%.bmp}.png" && rm "$$picture"; done

bench-gui: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/gui/quillmark-bench-gui

# The desktop program, built (with what it links, nothing else) and started.
app: configure
	cmake --build $(BUILD) -j $(JOBS) --target quillmark
	$(BUILD)/src/app/quillmark

# Start-up time and peak memory of quillmark against a minimal Qt MDI program, side by side.
bench-startup: build
	python3 bench/startup/run_startup_bench.py --quillmark $(BUILD)/src/app/quillmark \
	  --minimal $(BUILD)/bench/startup/bench_startup_minimal_mdi
	$(BUILD)/src/cli/quillmark-gen --yes --write-templates $(BUILD)/bench-startup-document
	python3 bench/startup/run_startup_bench.py --quillmark $(BUILD)/src/app/quillmark \
	  --minimal $(BUILD)/bench/startup/bench_startup_minimal_mdi \
	  --document $(BUILD)/bench-startup-document

# The same for quillmark.exe under Wine (its null display driver, a fresh prefix) against a
# minimal Win32 MDI program, both stripped as the zip has them: the minimal program with one
# maximised document window, as quillmark opens one, then with its frame and menu alone.
bench-startup-windows: windows
	for exe in src/app/quillmark bench/startup/bench_startup_minimal_mdi; do \
	  x86_64-w64-mingw32-strip -o $(BUILD_WINDOWS)/$$(basename $$exe)-stripped.exe \
	    $(BUILD_WINDOWS)/$$exe.exe; done
	tests/windows/wine-session.sh $(BUILD_WINDOWS) sh -c '\
	  for minimal_arg in "" --frame-only; do \
	    python3 bench/startup/run_startup_bench.py \
	      --launcher $(abspath $(BUILD_WINDOWS))/run-under-wine \
	      --quillmark $(abspath $(BUILD_WINDOWS))/quillmark-stripped.exe \
	      --minimal $(abspath $(BUILD_WINDOWS))/bench_startup_minimal_mdi-stripped.exe \
	      $${minimal_arg:+--minimal-arg=$$minimal_arg} || status=1; \
	  done; exit $${status:-0}'

# The Debian package (debian/), built by dpkg-buildpackage in a copy of the sources in
# $(BUILD)/deb; the .deb and its -dbgsym .deb are copied into $(BUILD)/.
package:
	@$(MAKE) --no-print-directory deps PACKAGES="$(BUILD_PACKAGES) $(GUI_PACKAGES) debhelper dpkg-dev"
	packaging/build-deb.sh $(BUILD)/deb $(JOBS)
	cp $(BUILD)/deb/quillmark_*.deb $(BUILD)/deb/quillmark-dbgsym_*.deb $(BUILD)/

# The package as Debian's checkers see it (packaging/check-package.sh): lintian --pedantic,
# hardening-check, desktop-file-validate, appstreamcli, and a second build from another path
# under umask 0002 with the same bytes.
package-check: package
	@$(MAKE) --no-print-directory deps PACKAGES="lintian devscripts appstream desktop-file-utils"
	packaging/check-package.sh $(BUILD) $(JOBS)

# The package installed on a fresh Debian made with debootstrap, both programs run from it.
# Needs root and the network to apt's mirror; takes a minute or two.
package-test: package
	@$(MAKE) --no-print-directory deps PACKAGES=debootstrap
	packaging/test-fresh-install.sh $$(ls -t $(BUILD)/quillmark_*.deb | head -1)

# The icon's PNG sizes rendered again from its SVG, after a change to it; commit the result.
icons:
	@$(MAKE) --no-print-directory deps PACKAGES=librsvg2-bin
	packaging/render-icons.sh

# Every C++ source in the committed clang-format style, with Debian's clang-format; changes
# nothing (clang-format -i on a file fixes it).
format-check:
	@$(MAKE) --no-print-directory deps PACKAGES=clang-format
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# quillmark-gen.exe and the portable tests, cross-built for 64-bit Windows with MinGW-w64 and
# linked statically, in $(BUILD_WINDOWS)/. pugixml's and simdjson's sources come from Debian's
# source packages.
# RelWithDebInfo, as the Linux build: GCC 12's -O3 (Release) warns of overlapping copies inside
# std::string that cannot happen (-Wrestrict). The zip's copy is stripped.
windows:
	@$(MAKE) --no-print-directory deps \
	  PACKAGES="$(BUILD_PACKAGES) libgtest-dev libgmock-dev python3 $(WINDOWS_PACKAGES)"
	cmake/fetch-debian-source.sh pugixml $(abspath $(BUILD_WINDOWS))/pugixml src/pugixml.cpp
	cmake/fetch-debian-source.sh simdjson $(abspath $(BUILD_WINDOWS))/simdjson \
	  singleheader/simdjson.cpp
	$(CMAKE_ENV) cmake -S . -B $(BUILD_WINDOWS) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DQUILLMARK_GUI=ON -DQUILLMARK_SCREENSHOTS=ON -DQUILLMARK_BENCHMARKS=OFF -DQUILLMARK_PACKAGING=OFF \
	  -DQUILLMARK_PUGIXML_SOURCE=$(abspath $(BUILD_WINDOWS))/pugixml \
	  -DQUILLMARK_SIMDJSON_SOURCE=$(abspath $(BUILD_WINDOWS))/simdjson -DQUILLMARK_WERROR=$(WERROR)
	cmake --build $(BUILD_WINDOWS) -j $(JOBS)

# The Windows tests under Wine, in a fresh Wine prefix of the build's own, then the Windows and
# the Linux quillmark-gen compared on the same inputs, byte for byte. A test that fails is run
# once more: on a busy machine Wine has been seen, once in many runs, to end a test program
# before it printed anything; a real fault fails twice.
test-windows: windows configure
	cmake --build $(BUILD) -j $(JOBS) --target quillmark-gen
	tests/windows/wine-session.sh $(BUILD_WINDOWS) sh -c '\
	  ctest --test-dir $(BUILD_WINDOWS) --output-on-failure -j $(JOBS) --repeat until-pass:2 && \
	  tests/windows/compare-with-linux.sh $(BUILD)/src/cli/quillmark-gen \
	    $(BUILD_WINDOWS)/src/cli/quillmark-gen.exe $(BUILD_WINDOWS)/run-under-wine'

# A zip with quillmark-gen.exe, the description schema, a README for Windows, the licence and
# the changelog, in $(BUILD_WINDOWS)/.
package-windows: windows
	cd $(BUILD_WINDOWS) && cpack -G ZIP

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ) $(BUILD_CORE) $(BUILD_WINDOWS)
