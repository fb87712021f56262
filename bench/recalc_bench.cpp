// Recalculating the largest return (support/largest_return.h): a full recalculation against one
// pass over as many bytes as its records, and the redraw after a keystroke on the main form
// through the terminal backend on a pseudo-terminal.
#include <benchmark/benchmark.h>

#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "frame/form_loop_commands.h"
#include "frame/program.h"
#include "platform/terminal_console.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"
#include "support/largest_return.h"

namespace {

using testing_support::LargestReturn;

// The bytes of the return's records in memory: the main form's, the working area and home
// blocks of the other forms, and the swapped-out copies'.
size_t record_bytes(const Program& p) {
  size_t n = p.forms.main_record.size() + p.forms.working_area.size() + p.forms.swapped_records.size();
  for (const auto& block : p.forms.home_blocks) n += block.size();
  return n;
}

// One pass that reads and writes every byte of as many bytes as the return's records.
double pass_seconds(std::vector<uint8_t>& bytes) {
  auto start = std::chrono::steady_clock::now();
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(b * 3 + 1);
  benchmark::DoNotOptimize(bytes.data());
  benchmark::ClobberMemory();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RecalcAllLargestReturn(benchmark::State& state) {
  LargestReturn r;
  Program& p = r.fx.p();
  std::vector<uint8_t> bytes(record_bytes(p));
  double recalc = 0, pass = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    calc::recalc_all(p);
    recalc += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    pass += pass_seconds(bytes);
    state.ResumeTiming();
  }
  state.counters["copies"] = p.forms.last_copy + 1;
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["ratio_to_pass"] = recalc / pass;
}
BENCHMARK(BM_RecalcAllLargestReturn)->Unit(benchmark::kMicrosecond);

// The page of the main form that shows its federal AGI line.
int agi_page(const Program& p) {
  int page = 1;
  while (forms::page_end_line(p, 1, page) < forms::form540::kFederalAgi) ++page;
  return page;
}

// What the form loop's redraw does when a changed line of the main form is left: recalculate
// from the main form, draw the key bar, the clock and the frame, the page's values (its texts
// stay, as the cursor has not left the page), the form's title and page counter and the tax
// status, and show the changes on the terminal.
void redraw_after_keystroke(Program& p, int32_t agi, platform::TerminalBackend* terminal) {
  constexpr int kFrameScreen = 1;
  uint8_t* agi_place = p.forms.main_record.data() + forms::fixed_binding(1)[forms::form540::kFederalAgi].offset;
  forms::set_amount(agi_place, agi);
  calc::recalc_from(p, 0);
  int page = agi_page(p);
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 24, 1, 24, 80);
  frame::set_form_keys(p);
  p.forms.page_keys = true;
  screen::draw_key_bar(p);
  screen::update_clock(p);
  screen::draw_items(p, p.screen.screen_set, kFrameScreen, false);
  forms::select_tables(p, 1);
  forms::draw_page(p, 1, page, false);
  forms::draw_form_frame(p, 1, page);
  forms::draw_tax_summary(p);
  forms::draw_insert_mode(p);
  p.console.flush();
  if (terminal) terminal->present(p.console.cells(), p.console.cursor());
}

struct Redraws {
  double cpu_seconds = 0;     // for all the keystrokes
  double system_seconds = 0;  // of which in the kernel, writing to the terminal
  size_t bytes = 0;        // all the terminal received, its set-up and ending included
  bool ok = false;
};

double seconds_of(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// The process's CPU time so far, user and system.
std::pair<double, double> cpu_now() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return {seconds_of(u.ru_utime) + seconds_of(u.ru_stime), seconds_of(u.ru_stime)};
}

// The keystrokes in a process of their own on a pseudo-terminal of 80 by 25, shown through the
// terminal backend: the CPU time they took there and the bytes the terminal received.
Redraws redraws_on_pty(int keystrokes) {
  Redraws r;
  int results[2];
  if (pipe(results) != 0) return r;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    close(results[0]);
    setenv("TERM", "xterm", 1);
    LargestReturn largest;
    Program& p = largest.fx.p();
    double cpu[2] = {0, 0};
    {
      platform::TerminalBackend terminal;
      redraw_after_keystroke(p, 5000000, &terminal);
      auto [start, start_system] = cpu_now();
      for (int k = 1; k <= keystrokes; ++k) redraw_after_keystroke(p, 5000000 + 100 * k, &terminal);
      auto [end, end_system] = cpu_now();
      cpu[0] = end - start;
      cpu[1] = end_system - start_system;
    }
    ssize_t wrote = write(results[1], cpu, sizeof cpu);
    _exit(wrote == sizeof cpu ? 0 : 1);
  }
  close(results[1]);
  if (child < 0) return r;
  char buffer[65536];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) r.bytes += static_cast<size_t>(n);
  int status = 0;
  waitpid(child, &status, 0);
  double cpu[2];
  r.ok = read(results[0], cpu, sizeof cpu) == sizeof cpu && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  r.cpu_seconds = cpu[0];
  r.system_seconds = cpu[1];
  close(results[0]);
  close(master);
  return r;
}

// The CPU time per keystroke on the pseudo-terminal as the benchmark's time; bytes_out the
// bytes one keystroke sends, over those of the same run without keystrokes.
void BM_KeystrokeRedrawOnMainForm(benchmark::State& state) {
  constexpr int kKeystrokes = 2000;
  Redraws none = redraws_on_pty(0);
  Redraws run;
  for (auto _ : state) {
    run = redraws_on_pty(kKeystrokes);
    if (!run.ok || !none.ok) state.SkipWithError("the redraws did not run on the pseudo-terminal");
    state.SetIterationTime(run.cpu_seconds / kKeystrokes);
  }
  state.counters["bytes_out"] = static_cast<double>(run.bytes - none.bytes) / kKeystrokes;
  state.counters["system_us"] = run.system_seconds / kKeystrokes * 1e6;
}
BENCHMARK(BM_KeystrokeRedrawOnMainForm)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
