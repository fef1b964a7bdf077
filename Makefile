# The everyday commands. Each installs the packages it lacks, then hands over to CMake.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 300
INSTALL := scripts/install_packages.sh
SOURCES = $(shell find $(wildcard src tests bench fuzz docs) -name '*.cpp' -o -name '*.h')

.PHONY: run test sanitize bench fuzz lint format check-style clean

run:
	$(INSTALL) program
	cmake --preset release -DVANDREL_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target vandrel
	build/release/vandrel

test: PRESET := release
sanitize: PRESET := sanitize
test sanitize:
	$(INSTALL) program test
	cmake --preset $(PRESET)
	cmake --build build/$(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS)

bench:
	$(INSTALL) program test bench
	cmake --preset bench
	cmake --build build/bench -j $(JOBS) --target benchmarks
	scripts/run_benchmarks.sh build/bench build/bench.tsv

fuzz:
	$(INSTALL) program test fuzz
	cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target vandrel_fuzz
	scripts/run_fuzzers.sh build/fuzz/vandrel_fuzz $(FUZZ_SECONDS) $(JOBS) $(FUZZ_TARGETS)

lint: check-style
	$(INSTALL) program test lint
	cmake --preset release
	run-clang-tidy-16 -quiet -j $(JOBS) -p build/release -extra-arg=-Wno-unknown-warning-option '/src/'

format:
	$(INSTALL) style
	@clang-format-16 -i $(SOURCES)

check-style:
	$(INSTALL) style
	@clang-format-16 --dry-run --Werror $(SOURCES)
	scripts/check_includes.py

clean:
	rm -rf build
