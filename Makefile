# The two set-up commands: 'make run' and 'make test'; 'make install' (PREFIX, default /usr/local).
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

.PHONY: all build run test sanitize bench clean setup install

all: build

setup:
	@bash tools/setup.sh

build:
	cmake -S . -B $(BUILD) -G Ninja >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# Only what the example needs: korv and the run-time library of the target.
run: setup
	cmake -S . -B $(BUILD) -G Ninja >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target korv $(if $(filter 1,$(M32)),kvrt32,kvrt)
	@bash tools/run_example.sh $(BUILD)

test: setup build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sanitize:
	cmake -S . -B build-asan -G Ninja -DKORVA_SANITIZE=ON >/dev/null
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# korv, korvcc, the run-time library with its headers, kvproto.h and korv.cfg, kvrt.pc, korv.1.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

bench: build
	@bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) build-asan
