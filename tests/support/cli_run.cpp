#include "support/cli_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "calc/record_lines.h"
#include "cli/cli.h"
#include "forms/layouts/main_forms.h"
#include "returns/returns.h"

namespace testing_support {

CliRun run_cli(const Session& session, const std::vector<std::string>& arguments, const std::string& input) {
  std::ostringstream out, err;
  std::istringstream in(input);
  CliRun r;
  r.status = cli::run(arguments, session.dir().string(), "", out, err, false, in);
  r.out = out.str();
  r.err = err.str();
  return r;
}

CliRun run_shell(const std::filesystem::path& dir, const std::string& command) {
  std::random_device rd;
  std::filesystem::path out = std::filesystem::temp_directory_path() / ("ca94-shell-" + std::to_string(rd()));
  std::filesystem::path err = out.string() + ".err";
  std::string line = "cd '" + dir.string() + "' && { " + command + " ; } >'" + out.string() + "' 2>'" + err.string() +
                     "' </dev/null";
  int raw = std::system(line.c_str());
  auto contents = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  CliRun r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contents(out), contents(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return r;
}

void save_as(ReturnFixture& fx, const std::string& name) {
  std::string padded = name;
  padded.resize(returns::kFileNameLength, ' ');
  fx.p().session.return_file_name = padded;
  returns::replace_with_new(fx.p(), "C:\\", name, ".CA4");
}

void save_simple_return(ReturnFixture& fx, const std::string& name, const std::string& first_name, int32_t agi,
                        int32_t withheld, int main_form) {
  fx.new_return(main_form);
  calc::Lines m = calc::Lines::main_form(fx.p());
  m.set_text(forms::form540::kFirstName, first_name);
  m.set_ch(forms::form540::kFilingStatus, '1');
  m.set_amount(forms::form540::kFederalAgi, agi);
  m.set_amount(forms::form540::kWithholding, withheld);
  save_as(fx, name);
}

std::string without_stamp(const std::string& file) {
  constexpr size_t kStampAt = 3, kStampSize = 13;
  return file.size() < kStampAt + kStampSize ? file : file.substr(0, kStampAt) + file.substr(kStampAt + kStampSize);
}

}  // namespace testing_support
