# The whole set-up: `make run` starts zak, `make test` runs every test.
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
# WERROR=ON (CI sets it) makes every compiler warning an error.
WERROR ?= OFF

.PHONY: all deps configure build run mur test bench deb clean

all: build

# What the build and the programs need; `make test`, `bench` and `deb` ask for their tools first.
deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./$(BUILD)/zak

# `make mur FILES="a.txt b.txt"` opens those files.
mur: build
	@./$(BUILD)/mur $(FILES)

# The tests' tools (GoogleTest, tmux, lintian ...) come first: without GoogleTest the build
# has no tests.
test:
	@scripts/install-deps.sh test
	@$(MAKE) --no-print-directory build
	@cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# The benchmarks' peers (nano) come with `install-deps.sh bench`; the tests never need them.
# BASELINE_ZAK and BASELINE_ESCP2PDF name older builds to compare with (see the scripts).
bench:
	@scripts/install-deps.sh bench
	@$(MAKE) --no-print-directory build
	@./$(BUILD)/tests/bench/terminal_bench
	@./$(BUILD)/tests/bench/zak_screen_bench
	@./$(BUILD)/tests/bench/editor_screen_bench
	@./$(BUILD)/tests/bench/escp_bench
	@tests/bench/escp2pdf_bench.sh ./$(BUILD)/escp2pdf ./$(BUILD)/tests/bench/escp_bench_jobs $(BASELINE_ESCP2PDF)
	@./$(BUILD)/tests/bench/sheet_bench
	@./$(BUILD)/tests/bench/preview_bench
	@tests/bench/idle_bench.sh ./$(BUILD)/zak $(BASELINE_ZAK)
	@tests/bench/zak_nano_start_bench.sh ./$(BUILD)/zak
	@tests/bench/screen_bytes_bench.sh ./$(BUILD)/zak
	@./$(BUILD)/tests/bench/editor_bench
	@tests/bench/editor_typing_bench.sh ./$(BUILD)/tests/bench/editor_bench
	@tests/bench/mur_nano_bench.sh ./$(BUILD)/mur
	@tests/bench/mur_large_file_bench.sh ./$(BUILD)/mur
	@tests/bench/key_cpu_bench.sh ./$(BUILD)/mur

# A Debian package of both programs in $(BUILD), installable with apt.
deb:
	@scripts/install-deps.sh deb
	@$(MAKE) --no-print-directory build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
