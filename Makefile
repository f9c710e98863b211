# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a newcomer needs: `make run` and `make test`.
MAKEFLAGS += --no-print-directory
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
STAGE := build/stage

.PHONY: deps build run test test-asan package bench fuzz screenshots clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build -j$(JOBS)

run: build
	@scripts/run-app $(STAGE)

test: build
	@ctest --test-dir build --output-on-failure -j$(JOBS)

# The interpreter's tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELLBRETT_APP=OFF -DQUELLBRETT_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j$(JOBS)
	@ctest --test-dir build-asan --output-on-failure -j$(JOBS)

# The Debian package build/quellbrett_<version>_<arch>.deb, checked by lintian.
package: build
	@rm -f build/quellbrett_*.deb
	@cmake --build build --target package
	@lintian --fail-on error build/quellbrett_*.deb

bench: build
	@bench/run $(STAGE)

# FUZZ_SECONDS=1800 make fuzz
FUZZ_SECONDS ?= 300
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELLBRETT_APP=OFF -DQUELLBRETT_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j$(JOBS) --target oxlet_fuzz
	@scripts/fuzz build-fuzz $(FUZZ_SECONDS)

screenshots: build
	@scripts/screenshots $(STAGE) docs/screenshots

clean:
	rm -rf build build-asan build-fuzz
