# Tamsel Vellit Lite. `make run` opens the desktop window, `make test` runs every test
# suite; both install what is missing first.
BUILD_DIR := build
WASM_BUILD_DIR := build-wasm
JOBS ?= $(shell nproc)
WASM := $(WASM_BUILD_DIR)/core/vellit-core.wasm

.PHONY: all deps wasm ui build run test test-stress web bench fuzz package install clean

all: build

deps:
	@scripts/install-deps.sh

wasm: deps
	@cmake -S . -B $(WASM_BUILD_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(WASM_BUILD_DIR) --target vellit-core-wasm -j $(JOBS)
	@cmp -s $(WASM) ui/public/vellit-core.wasm || cp $(WASM) ui/public/vellit-core.wasm

ui: wasm
	@npx vite build --config ui/vite.config.ts --logLevel warn

build: ui
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/host/tamsel-vellit-lite

test: build
	@scripts/run-tests.sh

# Every suite three times in a row while stress-ng keeps each processor busy: a test that
# depends on timing shows itself here before it fails on a loaded CI machine.
test-stress: build
	@scripts/run-tests-under-load.sh $${STRESS_RUNS:-3}

web: ui
	npx vite preview --config ui/vite.config.ts --host 127.0.0.1 --port 5173 --strictPort

bench: build
	$(BUILD_DIR)/core/core_bench
	npx vitest run --config ui/vitest.bench.config.ts
	npx playwright test -c ui/playwright.bench.config.ts
	host/tests/e2e/run.sh host/tests/e2e/files.bench.mjs
	host/tests/e2e/run.sh host/tests/e2e/start.bench.mjs

# A Debian package of the programs with their desktop integration, in build/.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# The same files without a package, under PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

fuzz: deps
	scripts/run-fuzzers.sh $${FUZZ_SECONDS:-60}

clean:
	rm -rf $(BUILD_DIR) $(WASM_BUILD_DIR) build-fuzz ui/dist ui/public/vellit-core.wasm ui/test-results
